/*
 * Shows a text file in a window that deletes itself on closing, so whoever keeps a pointer to it
 * must allow for that. The constructor builds it hidden and empty; open fills it but does not show
 * it. The caller shows it, or deletes it when open gives false.
 */
#include "DocumentViewer.h"

#include "platform/CodePageText.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shell {

DocumentViewer::DocumentViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"DocumentViewer"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont font = m_text->font();
    font.setPointSize(11);
    m_text->setFont(font);
    layout->addWidget(m_text);
    resize(640, 520);
    // Escape (and Ctrl+W) close it, as they close the report windows.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Escape), QKeySequence(u"Ctrl+W"_s)}) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

bool DocumentViewer::open(const QString &path, const QString &title)
{
    // Read before the widget is touched, so a failure leaves text and title alone.
    const auto lines = platform::readTextLines(path, platform::kDocumentFileLimit);
    if (!lines)
        return false;
    m_text->setPlainText(lines->join(u'\n'));
    const QString name = QFileInfo(path).fileName();
    // Title "Notes" and file "a/notes.txt" give "Notes (notes.txt)".
    setWindowTitle(title.isEmpty() ? name : u"%1 (%2)"_s.arg(title, name));
    return true;
}

QString DocumentViewer::text() const
{
    return m_text->toPlainText();
}

} // namespace shell
