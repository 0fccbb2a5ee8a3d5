/*
 * Builds a tab that shows a fixed note, opens three text documents and runs the companion
 * program's update. Each document click goes through openDocument, which hands the path to
 * m_openDocument when one is set and otherwise shows the file in a DocumentViewer kept in
 * m_viewers by name. Names, titles, captions, handlers and glyphs are parallel lists tied together
 * by position 0 to 2, so a document added or moved must change in all of them. The update writes
 * its outcome to a status label and reports failures in boxes.
 */
#include "ExtraTab.h"

#include "DocumentViewer.h"
#include "gui/Controls.h"
#include "gui/HandlerGuard.h"
#include "gui/Pictures.h"
#include "platform/SystemFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#include <string>
#endif

using namespace Qt::StringLiterals;

namespace shell {

bool openWithNotepad(const QString &path)
{
#ifdef Q_OS_WIN
    // The document is one argument, quoted: its name may hold spaces.
    const std::wstring document = (u'"' + QDir::toNativeSeparators(path) + u'"').toStdWString();
    // Notepad starts with the document's own folder as its working folder.
    const std::wstring folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath()).toStdWString();
    const auto started = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", L"NOTEPAD.EXE", document.c_str(), folder.c_str(), SW_SHOWNORMAL));
    // ShellExecuteW signals success by a value above 32; its handle type is only a carrier for
    // that number.
    return started > 32;
#else
    Q_UNUSED(path);
    return false;
#endif
}

QStringList ExtraTab::memoLines()
{
    return {
        u"การพิมพ์ใส่ซอง"_s,
        QString(),
        u"1. วางซองแนวนอน ชิดซ้าย *ของถาดใส่กระดาษ*"_s,
        u"\t[   ] แนวตั้ง"_s,
        u"\t[   ] กึ่งกลาง"_s,
        u"2. วางซองแนวนอน ตรงกลาง *ของถาดใส่กระดาษ*"_s,
        u"\t[   ] แนวตั้ง"_s,
        u"\t[ / ] กึ่งกลาง"_s,
        u"3. วางซองแนวตั้ง ชิดซ้าย *ของถาดใส่กระดาษ*"_s,
        u"\t[ / ] แนวตั้ง"_s,
        u"\t[   ] กึ่งกลาง"_s,
        u"4. วางซองแนวตั้ง ตรงกลาง *ของถาดใส่กระดาษ*"_s,
        u"\t[ / ] แนวตั้ง"_s,
        u"\t[ / ] กึ่งกลาง"_s,
        u"5. Printer บางรุ่นต้องตั้งค่า Setup เครื่องพิมพ์ต่างหาก"_s,
        u"ที่ปุ่ม Setup"_s,
        u"6. การพิมพ์ซองอาจมีปัญหาการ Feed กับเครื่องพิมพ์"_s,
        u"บางรุ่น"_s,
    };
}

QStringList ExtraTab::documentNames()
{
    return {u"Auspice_Version.txt"_s, u"Ceremony.txt"_s, u"Tovane_Version.txt"_s};
}

QStringList ExtraTab::documentTitles()
{
    return {u"ประวัติรุ่นของโปรแกรม Zuvuruv"_s, u"พิธีเสริมมงคล และพิธีล้างปรับสภาพ"_s,
            u"ประวัติรุ่นของโปรแกรม TOVANE"_s};
}

ExtraTab::ExtraTab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TabSheetHistory"_s);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(u"Memo1"_s);
    m_memo->setReadOnly(true);
    m_memo->setPlainText(memoLines().join(u'\n'));
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setTabStopDistance(24);
    QPalette pale = m_memo->palette();
    // Background and text colour are taken from the tool tip as a pair, since its background with
    // the ordinary text colour could be unreadable in a dark palette.
    pale.setColor(QPalette::Base, pale.color(QPalette::ToolTipBase));
    pale.setColor(QPalette::Text, pale.color(QPalette::ToolTipText));
    m_memo->setPalette(pale);
    m_memo->setGeometry(0, 0, 278, 81);

    const QStringList captions{u"Zuvuruv Version History"_s,
                               u"พิธีเสริมมงคล และพิธีล้างปรับสภาพ"_s,
                               u"โปรแกรมโหราศาสตร์ TOVANE"_s};
    const QList<void (ExtraTab::*)()> handlers{&ExtraTab::BitBtnFile1Click,
                                               &ExtraTab::BitBtnFile2Click,
                                               &ExtraTab::BitBtnFile3Click};
    for (int i = 0; i < 3; ++i) {
        // Rows are 48 pixels apart: tops 92, 140 and 188. The update button below continues the
        // series at 236, so a fourth document would land on it.
        const int top = 92 + i * 48;
        auto *button = new QToolButton(this);
        button->setObjectName(u"BitBtnFile%1"_s.arg(i + 1));
        button->setIconSize(QSize(28, 28));
        button->setToolTip(documentNames().at(i));
        button->setGeometry(8, top, 40, 40);
        gui::addLabel(this, u"LabelFile%1"_s.arg(i + 1), captions.at(i), QPoint(56, top + 12));
        // The member pointer is copied into the lambda, since the list it comes from is gone when
        // a click arrives.
        connect(button, &QToolButton::clicked, this,
                gui::guarded(this, [this, handler = handlers.at(i)] { (this->*handler)(); }));
        m_documentButtons << button;
    }

    // The companion program's update: its button, two captions and the
    // status of its last run.
    m_updateButton = new QToolButton(this);
    m_updateButton->setObjectName(u"BitBtnFile4"_s);
    m_updateButton->setIconSize(QSize(28, 28));
    m_updateButton->setToolTip(u"Update โปรแกรม TOVANE ที่ติดตั้งในฮาร์ดดิสก์ ตั้งแต่รุ่น 2.80 เป็นรุ่นล่าสุด"_s);
    m_updateButton->setGeometry(8, 236, 40, 40);
    gui::addLabel(this, u"LabelFile4"_s, u"Update โปรแกรม TOVANE ในฮาร์ดดิสก์"_s, QPoint(56, 238));
    gui::addLabel(this, u"LabelFile5"_s, u"ตั้งแต่รุ่น 2.80 ขึ้นไป เป็นรุ่นล่าสุด"_s, QPoint(56, 256));
    m_updateStatus = new QLabel(this);
    m_updateStatus->setObjectName(u"LabelUpdateStatus"_s);
    m_updateStatus->setGeometry(56, 280, 216, 18);
    gui::setTextColour(m_updateStatus, Qt::blue);
    connect(m_updateButton, &QToolButton::clicked, this, gui::guarded(this, [this] { BitBtnFile4Click(); }));
}

void ExtraTab::showEvent(QShowEvent *event)
{
    // The buttons' glyphs are read when the tab is first seen, not at the
    // program's start.
    if (!m_glyphsLoaded) {
        // Set before the loading, so that it is tried once and not again on each return to the
        // tab.
        m_glyphsLoaded = true;
        const QStringList glyphs{u"glyph_history.bmp"_s, u"glyph_ceremony.bmp"_s, u"glyph_tovane.bmp"_s};
        for (int i = 0; i < 3; ++i)
            m_documentButtons.at(i)->setIcon(gui::glyphIcon(glyphs.at(i), QStyle::SP_FileDialogContentsView));
        m_updateButton->setIcon(gui::glyphIcon(u"glyph_update.bmp"_s, QStyle::SP_BrowserReload));
    }
    QWidget::showEvent(event);
}

void ExtraTab::BitBtnFile4Click()
{
    const update::CompanionUpdate run = update::UpdateCompanionProgram(m_startScript);
    // Without the companion's settings nothing happens and nothing is said.
    if (!run.attempted)
        return;
    // Written before the boxes, so the outcome already stands in the tab when they appear.
    m_updateStatus->setText(run.program.lastStatus());
    QApplication::beep();
    // The status stays as it was always worded; the box adds why.
    if (!run.program.replaced)
        gui::showError(this, update::notUpdatedMessage(run.program));
    // Tested apart from the replacement, so one run can show both boxes.
    if (run.protectionStepFailed())
        gui::showError(this, u"Falled to execute"_s);
}

void ExtraTab::BitBtnFile1Click()
{
    openDocument(documentNames().at(0));
}

void ExtraTab::BitBtnFile2Click()
{
    openDocument(documentNames().at(1));
}

void ExtraTab::BitBtnFile3Click()
{
    openDocument(documentNames().at(2));
}

void ExtraTab::openDocument(const QString &name)
{
    // A viewer deletes itself on closing and its QPointer then reads null, so a closed document
    // falls through and is opened afresh. One still open is only brought forward; its text is not
    // read again.
    if (DocumentViewer *open = m_viewers.value(name)) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    // The folder is the process's current one at the time of the click, not the executable's.
    const QString path = platform::pathInFolder(QDir::currentPath(), name);
    if (m_openDocument) {
        // Checked before the opener is called, so a missing file and an opener that fails get
        // different messages.
        if (!QFileInfo(path).isFile())
            gui::showError(this, u"Falled to execute\n"_s
                                     + u"ไม่พบเอกสาร \"%1\" ในโฟลเดอร์ของโปรแกรม"_s.arg(QDir::toNativeSeparators(path)));
        else if (!m_openDocument(path))
            gui::showError(this, u"Falled to execute\n"_s
                                     + u"เปิดเอกสาร \"%1\" ด้วย NOTEPAD.EXE ไม่ได้"_s.arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Owned by the tab's top-level window, so it is destroyed with that window if still open.
    auto *viewer = new DocumentViewer(window());
    // A name not in the list gives index -1 and so an empty title; the viewer then shows the file
    // name alone.
    if (!viewer->open(path, documentTitles().value(documentNames().indexOf(name)))) {
        // Never shown, so no closing would delete it; it has to go here.
        delete viewer;
        // The box keeps its usual first line and says which file it was.
        const QString cause = QFileInfo::exists(path)
                                  ? u"อ่านเอกสาร \"%1\" ไม่ได้"_s
                                  : u"ไม่พบเอกสาร \"%1\" ในโฟลเดอร์ของโปรแกรม"_s;
        gui::showError(this, u"Falled to execute\n"_s + cause.arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Entered only after a successful open, replacing the null entry of a viewer closed earlier.
    m_viewers.insert(name, viewer);
    viewer->show();
}

} // namespace shell
