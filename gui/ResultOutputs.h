#pragma once
// The output buttons of a tab's result (its dates, its calendar file, …):
// enabled only while the result on hand was reckoned from what the tab's
// inputs show. A result records the inputs' texts; the moment one of them
// differs, every button is disabled and its tool tip says why, until the
// next result. Typing the old text back makes the result current again.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QWidget;

namespace gui {

class ResultOutputs : public QObject
{
public:
    // inputs: line edits and combo boxes whose texts the result is made
    // from; staleReason: the tool tip of a button whose result no longer
    // matches them.
    ResultOutputs(QObject *parent, const QList<QWidget *> &inputs, const QString &staleReason);

    // A button that puts the result out; its own tool tip is kept for the
    // times it is usable.
    void addButton(QAbstractButton *button);

    // No result (a calculation started, or ended without one).
    void clearResult();
    // A result made from the inputs as they are now; `usable` false when
    // it holds nothing to put out (the buttons stay disabled, with their
    // own tool tips).
    void setResult(bool usable);

    bool hasResult() const { return m_hasResult; }
    // A result that matches the inputs as they are now.
    bool isCurrent() const;

private:
    QStringList currentTexts() const;
    void update();

    QList<QPointer<QWidget>> m_inputs;
    QString m_staleReason;
    struct Button
    {
        QPointer<QAbstractButton> button;
        QString toolTip;
    };
    QList<Button> m_buttons;
    bool m_hasResult = false;
    bool m_usable = false;
    QStringList m_resultTexts;
};

} // namespace gui
