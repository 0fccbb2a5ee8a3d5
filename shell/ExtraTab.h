#pragma once
// The Extra tab (tab sheet TabSheetHistory): a note on how to put the
// envelope into the printer, the three documents that come with the
// program, and the companion program's update.

#include "update/Updates.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;

namespace shell { class DocumentViewer; }
class QToolButton;

namespace shell {

// Starts a program on a document (the path); true when it started.
using DocumentOpener = std::function<bool(const QString &path)>;

// Opens a text document in NOTEPAD.EXE through the shell's "open" (on
// Windows; elsewhere there is no Notepad and it gives false).
bool openWithNotepad(const QString &path);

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
    // How a document is opened: on Windows in Notepad (openWithNotepad);
    // with no opener (elsewhere) in the program's own viewer.
    void setDocumentOpener(DocumentOpener opener) { m_openDocument = std::move(opener); }

    void BitBtnFile1Click();
    void BitBtnFile2Click();
    void BitBtnFile3Click();
    // The companion program's update.
    void BitBtnFile4Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Opens a document of the program's folder (in Notepad, or in the
    // viewer), or shows "Falled to execute" when it cannot be opened.
    void openDocument(const QString &name);

    QPlainTextEdit *m_memo = nullptr;
    QList<QToolButton *> m_documentButtons;
    // The open viewer of each document: a second click raises it.
    QHash<QString, QPointer<DocumentViewer>> m_viewers;
    QToolButton *m_updateButton = nullptr;
    bool m_glyphsLoaded = false;
    QLabel *m_updateStatus = nullptr;
    update::ScriptStarter m_startScript = update::startScript;
#ifdef Q_OS_WIN
    DocumentOpener m_openDocument = openWithNotepad;
#else
    DocumentOpener m_openDocument;
#endif
};

} // namespace shell
