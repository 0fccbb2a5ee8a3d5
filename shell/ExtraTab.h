#pragma once
// The Extra tab (tab sheet TabSheetHistory): a note on how to put the
// envelope into the printer, the three documents that come with the
// program, and the companion program's update.

#include "update/Updates.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace shell { class DocumentViewer; }
class QToolButton;

namespace shell {

class ExtraTab : public QWidget
{
    Q_OBJECT

public:
    explicit ExtraTab(QWidget *parent = nullptr);

    static QStringList memoLines();
    // The documents opened by BitBtnFile1 … BitBtnFile3, and what their
    // windows are called in Thai.
    static QStringList documentNames();
    static QStringList documentTitles();

    QToolButton *documentButton(int index) const { return m_documentButtons.at(index); }
    QToolButton *updateButton() const { return m_updateButton; }
    QLabel *updateStatus() const { return m_updateStatus; }

    // How the companion's script is started (tests record it instead).
    void setScriptStarter(update::ScriptStarter starter) { m_startScript = std::move(starter); }

    void BitBtnFile1Click();
    void BitBtnFile2Click();
    void BitBtnFile3Click();
    // The companion program's update.
    void BitBtnFile4Click();

private:
    // Opens a document of the program's folder in the viewer, or shows
    // "Falled to execute" when it cannot be opened.
    void openDocument(const QString &name);

    QPlainTextEdit *m_memo = nullptr;
    QList<QToolButton *> m_documentButtons;
    // The open viewer of each document: a second click raises it.
    QHash<QString, QPointer<DocumentViewer>> m_viewers;
    QToolButton *m_updateButton = nullptr;
    QLabel *m_updateStatus = nullptr;
    update::ScriptStarter m_startScript = update::startScript;
};

} // namespace shell
