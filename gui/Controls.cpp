#include "Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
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
        const QString text = currentText();
        const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0 && index != currentIndex())
            setCurrentIndex(index);
        QComboBox::showPopup();
    }
};

} // namespace

QComboBox *addListBox(QWidget *parent, const QString &name, const QStringList &items,
                      const QRect &geometry, const QString &hint)
{
    auto *box = new ListBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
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

void useWindowFont()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Tahoma"), QStringLiteral("Loma"), QStringLiteral("Garuda"),
                                QStringLiteral("Noto Sans Thai"), QStringLiteral("DejaVu Sans")});
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

void makeWhite(QWidget *panel)
{
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
}

} // namespace gui
