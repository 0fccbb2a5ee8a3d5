#include <QtTest>

#include "ProgramFolderFixture.h"
#include "gui/HandlerGuard.h"
#include "report/Printing.h"
#include "shell/DocumentViewer.h"
#include "shell/ExtraTab.h"
#include "shell/MainWindow.h"
#include "platform/IniFile.h"
#include "platform/SystemFolder.h"
#include "update/Updates.h"
#include "coin/CoinTab.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

using namespace Qt::StringLiterals;

class TestExtraTab : public QObject
{
    Q_OBJECT

private slots:
    void memoHoldsTheEighteenLines()
    {
        shell::ExtraTab tab;
        auto *memo = tab.findChild<QPlainTextEdit *>(u"Memo1"_s);
        QVERIFY(memo);
        QVERIFY(memo->isReadOnly());
        const QStringList lines = memo->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 18);
        QCOMPARE(lines, shell::ExtraTab::memoLines());
        QCOMPARE(lines.at(0), u"การพิมพ์ใส่ซอง"_s);
        QCOMPARE(lines.at(1), QString());
        QCOMPARE(lines.at(7), u"\t[ / ] กึ่งกลาง"_s);
        QCOMPARE(lines.at(17), u"บางรุ่น"_s);
    }

    void documentButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("version history") << 0 << u"Auspice_Version.txt"_s << u"ประวัติรุ่นของโปรแกรม Zuvuruv"_s;
        QTest::newRow("ceremony") << 1 << u"Ceremony.txt"_s << u"พิธีเสริมมงคล และพิธีล้างปรับสภาพ"_s;
        QTest::newRow("companion") << 2 << u"Tovane_Version.txt"_s << u"ประวัติรุ่นของโปรแกรม TOVANE"_s;
    }

    // A document opens in the viewer with its Thai text decoded, under a
    // Thai title; a missing one gives "Falled to execute" and names the file.
    void documentButtons()
    {
        QFETCH(int, button);
        QFETCH(QString, file);
        QFETCH(QString, title);
        ProgramFolderFixture fx;
        shell::ExtraTab tab;
        tab.setDocumentOpener({}); // the program's own viewer, as outside Windows
        tab.show();
        QTest::mouseClick(tab.documentButton(button), Qt::LeftButton);
        QCOMPARE(fx.errors.size(), 1);
        QVERIFY(fx.errors.first().startsWith(u"Falled to execute\nไม่พบเอกสาร"_s));
        QVERIFY2(fx.errors.first().contains(file), qPrintable(fx.errors.first()));
        QVERIFY(!tab.findChild<shell::DocumentViewer *>());

        // The file's name in another letter case is found all the same.
        QVERIFY(platform::writeTextLines(fx.programFile(file.toLower()),
                                         {u"พิธีเสริมมงคล"_s, u"line 2"_s}));
        QTest::mouseClick(tab.documentButton(button), Qt::LeftButton);
        QCOMPARE(fx.errors.size(), 1);
        auto *viewer = tab.findChild<shell::DocumentViewer *>();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->text(), u"พิธีเสริมมงคล\nline 2"_s);
        QCOMPARE(viewer->windowTitle(), u"%1 (%2)"_s.arg(title, file.toLower()));

        // A second click raises the same window; Escape closes it, and the
        // next click opens it anew.
        QTest::mouseClick(tab.documentButton(button), Qt::LeftButton);
        QCOMPARE(tab.findChildren<shell::DocumentViewer *>().size(), 1);
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QTest::keyClick(viewer, Qt::Key_Escape);
        QTRY_VERIFY(tab.findChildren<shell::DocumentViewer *>().isEmpty());
        QTest::mouseClick(tab.documentButton(button), Qt::LeftButton);
        QCOMPARE(tab.findChildren<shell::DocumentViewer *>().size(), 1);
        tab.findChild<shell::DocumentViewer *>()->close();
    }

    // With an opener (Notepad on Windows) the document goes to it by its
    // path; a missing document and an opener that fails both give "Falled
    // to execute" and name the file.
    void documentsGoToTheOpener()
    {
        ProgramFolderFixture fx;
        shell::ExtraTab tab;
        QStringList opened;
        bool starts = true;
        tab.setDocumentOpener([&](const QString &path) {
            opened << path;
            return starts;
        });
        QTest::mouseClick(tab.documentButton(1), Qt::LeftButton);
        QCOMPARE(opened, QStringList());
        QCOMPARE(fx.errors.size(), 1);
        QVERIFY(fx.errors.first().startsWith(u"Falled to execute\nไม่พบเอกสาร"_s));

        QVERIFY(platform::writeTextLines(fx.programFile(u"ceremony.TXT"_s), {u"พิธี"_s}));
        QTest::mouseClick(tab.documentButton(1), Qt::LeftButton);
        QCOMPARE(opened, QStringList{fx.programFile(u"ceremony.TXT"_s)});
        QCOMPARE(fx.errors.size(), 1);
        QVERIFY(!tab.findChild<shell::DocumentViewer *>());

        starts = false;
        QTest::mouseClick(tab.documentButton(1), Qt::LeftButton);
        QCOMPARE(fx.errors.size(), 2);
        QVERIFY2(fx.errors.last().startsWith(u"Falled to execute\n"_s), qPrintable(fx.errors.last()));
        QVERIFY2(fx.errors.last().contains(u"ceremony.TXT"_s), qPrintable(fx.errors.last()));
    }

#ifdef Q_OS_WIN
    // Notepad is started through the shell on a document whose path has
    // Thai letters and spaces.
    void notepadStartsOnAThaiPath()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(u"เอกสาร ของ ผู้ใช้"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString document = folder + u"/พิธี เสริมมงคล.txt"_s;
        QVERIFY(platform::writeTextLines(document, {u"พิธีเสริมมงคล"_s}));
        QVERIFY(shell::openWithNotepad(document));
    }
#endif

    // The companion's update from the tab: the label ends on the last
    // status; a script that cannot start says "Falled to execute"; without
    // the companion's settings nothing is shown.
    void companionUpdateButton()
    {
        ProgramFolderFixture fx;
        QTemporaryDir root;
        const QString system = root.filePath(u"system"_s), horo = root.filePath(u"Horo"_s),
                      medium = root.filePath(u"cd"_s);
        for (const QString &folder : {system, horo, medium + u"/UpdateTOVANE292"_s})
            QVERIFY(QDir().mkpath(folder));
        platform::setSystemFolder(system);
        const auto put = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        const QString program = horo + u'/' + update::companionProgramFileName();
        put(program, "old companion");
        put(medium + u"/UpdateTOVANE292/"_s + update::companionProgramFileName(), "new companion");

        shell::ExtraTab tab;
        QCOMPARE(tab.updateStatus()->text(), QString());
        QTest::mouseClick(tab.updateButton(), Qt::LeftButton);
        QCOMPARE(tab.updateStatus()->text(), QString());
        QCOMPARE(fx.errors, QStringList());

        // A folder that is refused: its status, and a box that says why,
        // whatever the launcher would say.
        const platform::IniFile ini(system + u"/tovane.ini"_s);
        QVERIFY(ini.writeString(u"DIR"_s, u"Current"_s, root.filePath(u"not there"_s)));
        tab.setScriptStarter([](const QString &, const QString &) { return false; });
        QTest::mouseClick(tab.updateButton(), Qt::LeftButton);
        QCOMPARE(tab.updateStatus()->text(), u"Application not Update"_s);
        QCOMPARE(fx.errors.size(), 1);
        QVERIFY2(fx.errors.first().startsWith(u"Application not Update\n"_s), qPrintable(fx.errors.first()));
        QVERIFY2(fx.errors.first().contains(root.filePath(u"not there"_s)), qPrintable(fx.errors.first()));
        fx.errors.clear();

        QVERIFY(ini.writeString(u"DIR"_s, u"Current"_s, QDir::toNativeSeparators(horo)));
        QVERIFY(ini.writeString(u"DIR"_s, u"CDDrive"_s, QDir::toNativeSeparators(medium + u'/')));
        tab.setScriptStarter([](const QString &, const QString &) { return false; });
        QTest::mouseClick(tab.updateButton(), Qt::LeftButton);
        QCOMPARE(tab.updateStatus()->text(), u"Update Complete"_s);
        QFile file(program);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new companion"));
#ifdef Q_OS_WIN
        QCOMPARE(fx.errors, QStringList{u"Falled to execute"_s});
#else
        QCOMPARE(fx.errors, QStringList());
#endif
        platform::setSystemFolder(QString());
    }

    void printerSetupOpensOnTheApplicationsPrinter()
    {
        ProgramFolderFixture fx;
        shell::MainWindow w;
        w.show();
        QPrinter probe(QPrinter::HighResolution);
        probe.setOutputFormat(QPrinter::PdfFormat);
        if (!report::readyForPrintDialog(probe)) {
            // No printer for the system's dialog (Windows without one): the
            // set-up says so and, agreed, points the program's printer at
            // the PDF file chosen.
            const QString chosen = QDir(QDir::tempPath()).filePath(u"ทดสอบ Setup.pdf"_s);
            QString asked;
            const auto previousQuestion = gui::setQuestionPresenter([&asked](QWidget *, const QString &message) {
                asked = message;
                return true;
            });
            const auto previousPath = report::setPdfPathQuestion([&chosen](QWidget *, const QString &) { return chosen; });
            QTest::mouseClick(w.coinTab()->printerDialogButton(), Qt::LeftButton);
            report::setPdfPathQuestion(previousPath);
            gui::setQuestionPresenter(previousQuestion);
            QVERIFY2(asked.startsWith(u"ไม่พบเครื่องพิมพ์ในเครื่องนี้"_s), qPrintable(asked));
            QCOMPARE(report::applicationPrinter().outputFileName(), chosen);
            return;
        }
        QPrinter *seen = nullptr;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (dialog) {
                seen = dialog->printer();
                dialog->reject();
            }
        });
        QTest::mouseClick(w.coinTab()->printerDialogButton(), Qt::LeftButton);
        QCOMPARE(seen, &report::applicationPrinter());
    }
};

QTEST_MAIN(TestExtraTab)
#include "tst_extratab.moc"
