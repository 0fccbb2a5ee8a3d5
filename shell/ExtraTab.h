#pragma once
// The Extra tab (tab sheet TabSheetHistory): a note on how to put the
// envelope into the printer, the three documents that come with the
// program, and the companion program's update.

#include <QWidget>

class QPlainTextEdit;
class QToolButton;

namespace shell {

class ExtraTab : public QWidget
{
    Q_OBJECT

public:
    explicit ExtraTab(QWidget *parent = nullptr);

    static QStringList memoLines();
    // The documents opened by BitBtnFile1 … BitBtnFile3.
    static QStringList documentNames();

    QToolButton *documentButton(int index) const { return m_documentButtons.at(index); }

    void BitBtnFile1Click();
    void BitBtnFile2Click();
    void BitBtnFile3Click();

private:
    // Opens a document of the program's folder in the viewer, or shows
    // "Falled to execute" when it cannot be opened.
    void openDocument(const QString &name);

    QPlainTextEdit *m_memo = nullptr;
    QList<QToolButton *> m_documentButtons;
};

} // namespace shell
