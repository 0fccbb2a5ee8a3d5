#include "Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QAbstractItemView>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

namespace gui {

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QPoint &at)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(at);
    label->adjustSize();
    return label;
}

QLabel *addPicture(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *image = new QLabel(parent);
    image->setObjectName(name);
    image->setGeometry(geometry);
    image->setScaledContents(true);
    return image;
}

namespace {

// An editable list whose text is exactly what the user typed (no item is
// filled in while typing) and whose drop-down opens on the item that equals
// its text, so Enter there keeps the value shown.
class ListBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        startAtText();
        // Every item readable whole: the drop-down at least as wide as the
        // widest item (the list itself is built on its first opening).
        int widest = 0;
        const QFontMetrics metrics(view()->font());
        for (int i = 0; i < count(); ++i)
            widest = qMax(widest, metrics.horizontalAdvance(itemText(i)));
        const int frame = 2 * view()->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        view()->setMinimumWidth(widest + frame + 16);
        view()->setTextElideMode(Qt::ElideNone);
        QComboBox::showPopup();
    }

protected:
    // Up and Down (and the wheel) step from the item the text names, not
    // from whatever item was current before the text was typed or set.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_PageUp
            || event->key() == Qt::Key_PageDown)
            startAtText();
        QComboBox::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent *event) override
    {
        startAtText();
        QComboBox::wheelEvent(event);
    }

private:
    void startAtText()
    {
        const int index = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0 && index != currentIndex())
            setCurrentIndex(index);
    }
};

// A completer that is never used: it only stands in while a list gets its
// line edit. It belongs to the parent, so it lives no longer than the lists.
QCompleter *placeholderCompleter(QWidget *parent)
{
    static const QString name = QStringLiteral("gui_placeholderCompleter");
    if (auto *found = parent->findChild<QCompleter *>(name, Qt::FindDirectChildrenOnly))
        return found;
    auto *completer = new QCompleter(parent);
    completer->setObjectName(name);
    return completer;
}

} // namespace

QComboBox *addListBox(QWidget *parent, const QString &name, const QStringList &items,
                      const QRect &geometry, const QString &hint)
{
    auto *box = new ListBox(parent);
    box->setObjectName(name);
    // Made editable through its own line edit, which already holds a
    // completer (one placeholder shared by the parent's lists) and then
    // loses it: the list neither builds a completer of its own only to
    // drop it, nor its drop-down before it first opens. Building both for
    // each of the window's lists was most of the start-up time.
    auto *edit = new QLineEdit(box);
    edit->setPalette(box->palette());
    edit->setCompleter(placeholderCompleter(parent));
    box->setLineEdit(edit);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setToolTip(hint);
    box->setGeometry(geometry);
    return box;
}

QStringList listItems(const QComboBox *box)
{
    QStringList items;
    items.reserve(box->count());
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setFittedText(QLabel *label, const QString &text)
{
    QFont font = label->parentWidget() ? label->parentWidget()->font() : QApplication::font();
    const auto fits = [label, &text](const QFont &f) {
        const QRect needed =
            QFontMetrics(f).boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, text);
        return needed.width() <= label->width() && needed.height() <= label->height();
    };
    for (qreal size = font.pointSizeF(); size > 6 && !fits(font);) {
        size = qMax<qreal>(6, size - 0.5);
        font.setPointSizeF(size);
    }
    label->setFont(font);
    label->setText(text);
}

void useWindowFont()
{
    const QStringList wanted{QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"), QStringLiteral("Loma"),
                             QStringLiteral("Garuda"), QStringLiteral("Noto Sans Thai"),
                             QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(wanted.first(), wanted.mid(1));
    // The installed ones, in that order, named to the font directly: the
    // same font and the same glyph fallbacks (a minus sign from Garuda where
    // Loma has none) as the substitution gives, without its cost. Each
    // family on the way that is not installed costs a question to the
    // system's font configuration at the first text (a tenth of the time to
    // the first window on Debian).
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QString &family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive))
            families << family;
    }
    QFont font(wanted.first(), 8);
    if (!families.isEmpty())
        font.setFamilies(families);
    QApplication::setFont(font);
}

void makeWhite(QWidget *panel)
{
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
}

} // namespace gui
