/*
 * Keeps output buttons enabled only while a usable result still matches the inputs it came from.
 * setResult stores the input texts, and each later text change compares them again, so restoring
 * the old text makes the result current once more.
 */
#include "ResultOutputs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace gui {

ResultOutputs::ResultOutputs(QObject *parent, const QList<QWidget *> &inputs, const QString &staleReason)
    : QObject(parent)
    , m_staleReason(staleReason)
{
    for (QWidget *input : inputs) {
        m_inputs << input;
        if (auto *edit = qobject_cast<QLineEdit *>(input)) {
            connect(edit, &QLineEdit::textChanged, this, [this] { update(); });
        } else if (auto *box = qobject_cast<QComboBox *>(input)) {
            connect(box, &QComboBox::editTextChanged, this, [this] { update(); });
            connect(box, &QComboBox::currentTextChanged, this, [this] { update(); });
        }
    }
}

void ResultOutputs::addButton(QAbstractButton *button)
{
    // The tooltip is remembered now, since update() overwrites it; one set on the button later is
    // lost.
    m_buttons << Button{button, button->toolTip()};
    update();
}

void ResultOutputs::clearResult()
{
    m_hasResult = false;
    m_usable = false;
    m_resultTexts.clear();
    update();
}

void ResultOutputs::setResult(bool usable)
{
    m_hasResult = true;
    m_usable = usable;
    // Taken before update(), which compares against it.
    m_resultTexts = currentTexts();
    update();
}

bool ResultOutputs::isCurrent() const
{
    return m_hasResult && currentTexts() == m_resultTexts;
}

QStringList ResultOutputs::currentTexts() const
{
    // One entry per input, in order: a destroyed input gives an empty text, so "12", "5" becomes
    // "12", "" and the result counts as stale.
    QStringList texts;
    for (const QPointer<QWidget> &input : m_inputs) {
        if (const auto *edit = qobject_cast<const QLineEdit *>(input.data()))
            texts << edit->text();
        else if (const auto *box = qobject_cast<const QComboBox *>(input.data()))
            texts << box->currentText();
        else
            texts << QString();
    }
    return texts;
}

void ResultOutputs::update()
{
    // With "2510" stored, typing "2511" disables the buttons and shows the stale reason. An
    // unusable result with unchanged inputs disables them too, but keeps their own tooltips.
    const bool stale = m_hasResult && !isCurrent();
    for (const Button &b : std::as_const(m_buttons)) {
        if (!b.button)
            continue;
        b.button->setEnabled(m_hasResult && m_usable && !stale);
        b.button->setToolTip(stale ? m_staleReason : b.toolTip);
    }
}

} // namespace gui
