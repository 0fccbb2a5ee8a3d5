/*
 * Runs the update routines against prepared folders and checks both what a run reports and what it
 * leaves on disk. A typical test builds a Scene, changes the medium, the installed folder or an
 * ini file, calls UpdateMainProgram or UpdateCompanionProgram, and then compares statuses, cause,
 * file contents and leftovers. The routines take their target folders from the ini files, so those
 * have to be written before the call. Failures are forced either through setWriteFault, a setting
 * that outlives the test function that made it, or through real obstacles such as a folder
 * standing where a file should go.
 */
#include <QtTest>

#include "UpdateScene.h"
#include "platform/CodePageText.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"

#include <QProcess>
#include <QScopeGuard>

using namespace Qt::StringLiterals;
using namespace updatetest;


class TestUpdates : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after each test function and each data row, also when a check ended it
    // early. Without this reset a write fault set for one row would still be in force for the rows
    // and tests after it.
    void cleanup() { platform::setWriteFault({}); }

    void anUpdateReplacesTheProgramAndAddsThePicture()
    {
        // The checks below rely on what a fresh Scene holds: the medium has "new program" and the
        // picture, the installed folder has a runnable "old program" and no picture yet.
        Scene s;
        const update::MainUpdate run = update::UpdateMainProgram(s.medium);
        // The whole list is compared, so the order counts too: the old program is reported as
        // deleted before the new one is reported as in place.
        QCOMPARE(run.program.statuses, (QStringList{u"Deleted Complete"_s, u"Update Complete"_s}));
        QVERIFY(run.program.replaced);
        QCOMPARE(contents(s.program), QByteArray("new program"));
        // The mask leaves only the bits of kRunnable, so other permission bits may differ between
        // platforms without failing the check.
        QCOMPARE(QFile::permissions(s.program) & kRunnable, kRunnable);
        QVERIFY(run.pictureAdded);
        QCOMPARE(contents(s.installed + u"/OK.BMP"_s), QByteArray("picture"));
        // Nothing else is left beside them.
        QCOMPARE(s.filesUnder(s.installed), (QStringList{s.installed + u"/OK.BMP"_s, s.program}));
    }

    // A later activation replaces the program again and leaves the picture.
    void aSecondActivation()
    {
        Scene s;
        update::UpdateMainProgram(s.medium);
        // Both files on the medium get new contents, so the second run shows which of them it
        // takes: the program changes, the picture keeps its first contents.
        put(s.medium + u'/' + update::mainProgramFileName(), "newer program");
        put(s.medium + u"/OK.BMP"_s, "another picture");
        const update::MainUpdate run = update::UpdateMainProgram(s.medium);
        QCOMPARE(run.program.lastStatus(), u"Update Complete"_s);
        QCOMPARE(contents(s.program), QByteArray("newer program"));
        QVERIFY(!run.pictureAdded);
        QCOMPARE(contents(s.installed + u"/OK.BMP"_s), QByteArray("picture"));
    }

    void aPictureAlreadyThereInAnotherCaseIsKept()
    {
        Scene s;
        // Where file names are case-sensitive, a plain look for "OK.BMP" would miss this file and
        // add a second picture beside it. The update therefore has to compare the name without
        // regard to case.
        put(s.installed + u"/ok.bmp"_s, "shipped picture");
        QVERIFY(!update::UpdateMainProgram(s.medium).pictureAdded);
        // The list is compared in order. The lower-case picture comes after the program here,
        // while "OK.BMP" comes before it in the first test, so filesUnder sorts with regard to
        // case.
        QCOMPARE(s.filesUnder(s.installed), (QStringList{s.program, s.installed + u"/ok.bmp"_s}));
    }

    void withoutThePictureTheProgramIsStillReplaced()
    {
        Scene s;
        // A medium without the picture is a normal case: the program update still completes, and
        // only pictureAdded tells that there was nothing to add.
        QVERIFY(QFile::remove(s.medium + u"/OK.BMP"_s));
        const update::MainUpdate run = update::UpdateMainProgram(s.medium);
        QCOMPARE(run.program.lastStatus(), u"Update Complete"_s);
        QVERIFY(!run.pictureAdded);
        QCOMPARE(contents(s.program), QByteArray("new program"));
    }

    // Whatever stops the update, the installed program is byte for byte
    // what it was and nothing is left beside it.
    void aFailedUpdateLeavesTheOldProgram_data()
    {
        // The fault column is a keyword that the test below turns into a damaged medium or a
        // failing write step. A new keyword needs its own branch there, otherwise the row runs a
        // plain successful update and fails its checks.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("cause"); // what the cause says, beyond the status
        QTest::newRow("no new program") << u"missing source"_s << u"ไม่พบโปรแกรมใหม่"_s;
        QTest::newRow("the new program is a folder") << u"folder source"_s << u"is missing or not a file"_s;
        QTest::newRow("the copy fails half-way: the disk is full") << u"write"_s << kDiskFull;
        QTest::newRow("the copy cannot take its place") << u"rename"_s << u"เขียนโปรแกรมใหม่ลงในโฟลเดอร์"_s;
    }

    void aFailedUpdateLeavesTheOldProgram()
    {
        QFETCH(QString, fault);
        QFETCH(QString, cause);
        Scene s;
        const QString source = s.medium + u'/' + update::mainProgramFileName();
        if (fault == u"missing source"_s)
            QVERIFY(QFile::remove(source));
        if (fault == u"folder source"_s) {
            // The file has to go first, because mkpath cannot create a folder under a name that a
            // file already holds.
            QVERIFY(QFile::remove(source));
            QVERIFY(QDir().mkpath(source));
        }
        // The callback is asked at the steps of a write and returns true for the one that must
        // fail. Failing at Write stops the copy itself; failing at Rename, below, lets the copy
        // finish and stops it only when it should take the program's name.
        if (fault == u"write"_s)
            platform::setWriteFault([](platform::WriteStep step, int) { return step == platform::WriteStep::Write; });
        if (fault == u"rename"_s)
            platform::setWriteFault([](platform::WriteStep step, int) { return step == platform::WriteStep::Rename; });

        const update::MainUpdate run = update::UpdateMainProgram(s.medium);
        // The only status is the refusal. "Deleted Complete" must not appear, since the old
        // program was not given up before the new one was ready.
        QCOMPARE(run.program.statuses, QStringList{u"Application not Update"_s});
        QVERIFY(!run.program.replaced);
        // The cause is checked for a part of its text only, and printed when the check fails,
        // because the rest may hold paths that differ from run to run.
        QVERIFY2(run.program.cause.contains(cause), qPrintable(run.program.cause));
        QCOMPARE(update::notUpdatedMessage(run.program), u"Application not Update\n"_s + run.program.cause);
        QCOMPARE(contents(s.program), QByteArray("old program"));
        QCOMPARE(QFile::permissions(s.program) & kRunnable, kRunnable);
        // No temporary or set-aside file is left (the picture is added all
        // the same).
        QStringList left = QDir(s.installed).entryList(QDir::Files | QDir::Hidden);
        // Hidden files are listed as well, so a temporary file with a leading dot would show up.
        // removeAll does nothing when the picture is absent, so the check works with or without
        // it.
        left.removeAll(u"OK.BMP"_s);
        QCOMPARE(left, QStringList{update::mainProgramFileName()});
    }

    // An installed folder that is not given, not absolute or not there is
    // refused: nothing is written anywhere.
    void anInstalledFolderThatIsNotThereIsRefused_data()
    {
        // The dash is a marker for the test and is not written to the settings. It keeps "no
        // settings file" apart from the row with an empty Current, which has a file and gets a
        // different cause.
        QTest::addColumn<QString>("current"); // "-": no settings file
        QTest::addColumn<QString>("cause");
        QTest::newRow("no settings file") << u"-"_s << u"ไม่พบไฟล์ตั้งค่า"_s;
        QTest::newRow("empty") << QString() << u"[DIR] Current is empty"_s;
        QTest::newRow("blanks") << u"   "_s << u"[DIR] Current is empty"_s;
        QTest::newRow("relative") << u"Zuvuruv"_s << u"names no existing folder: Zuvuruv"_s;
        QTest::newRow("no such folder") << u"/no/such/folder"_s << u"names no existing folder: /no/such/folder"_s;
    }

    void anInstalledFolderThatIsNotThereIsRefused()
    {
        QFETCH(QString, current);
        QFETCH(QString, cause);
        Scene s;
        if (current == u"-"_s)
            QVERIFY(QFile::remove(common::settings::ownFile().path()));
        else
            s.setCurrent(current);
        // The list is taken after the settings were changed or removed, so the test's own
        // preparation does not count as a change made by the update.
        const QStringList before = s.filesUnder(s.root.path());
        const QString cwd = QDir::currentPath();
        // An empty or relative folder would be resolved against the working directory. Moving it
        // to the medium makes that place a known one instead of wherever the test was started.
        QDir::setCurrent(s.medium);
        const update::MainUpdate run = update::UpdateMainProgram(s.medium);
        // The old directory is restored before the first check, because a failing QCOMPARE returns
        // at once and would leave the later tests running in this scene's folder.
        QDir::setCurrent(cwd);
        QCOMPARE(run.program.statuses, QStringList{u"Application not Update"_s});
        QVERIFY2(run.program.cause.contains(cause), qPrintable(run.program.cause));
        QVERIFY(!run.pictureAdded);
        QCOMPARE(s.filesUnder(s.root.path()), before);
    }

    // ---- The companion program, from the Extra tab -------------------------

    void theCompanionIsReplacedAndMadeWritable()
    {
        Scene s;
        const QString folder = s.root.filePath(u"Horo Program"_s);
        // The trailing slash belongs to the value: the medium path is joined to "UpdateTOVANE292/"
        // without a separator. The blanks in both folder names check that paths are not split at
        // them.
        const QString medium = s.root.filePath(u"cd drive/"_s);
        const QString program = folder + u'/' + update::companionProgramFileName();
        // The old companion is created without write permission, the state a file has after being
        // copied from a read-only disc. The update has to replace it all the same.
        put(program, "old companion", QFile::ReadOwner | QFile::ExeOwner);
        // The new companion asks for reading only. Write and execute permission, checked at the
        // end, therefore cannot simply be carried over from the medium.
        put(medium + u"UpdateTOVANE292/"_s + update::companionProgramFileName(), "new companion",
            QFile::ReadOwner | QFile::ReadUser);
        const platform::IniFile ini(s.system + u"/tovane.ini"_s);
        // The folder is stored with the platform's own separators, so on Windows the update must
        // cope with backslashes in the ini file.
        QVERIFY(ini.writeString(u"DIR"_s, u"Current"_s, QDir::toNativeSeparators(folder)));
        QVERIFY(ini.writeString(u"DIR"_s, u"CDDrive"_s, QDir::toNativeSeparators(medium)));

        QStringList started;
        const update::CompanionUpdate run = update::UpdateCompanionProgram(
            [&started](const QString &script, const QString &) { started << script; return true; });
        QVERIFY(run.attempted);
        QCOMPARE(run.program.statuses, (QStringList{u"Deleted Complete"_s, u"Update Complete"_s}));
        QCOMPARE(contents(program), QByteArray("new companion"));
        QVERIFY(run.protectionStepRan);
        QVERIFY(QFile::permissions(program) & QFile::WriteOwner);
        QVERIFY(QFile::permissions(program) & QFile::ExeOwner);
    }

    // The three cases share one scene and build on each other: first no ini file, then one with an
    // empty Current, then a valid folder with a drive that holds nothing. Changing the order would
    // change what each case tests.
    void theCompanionUpdateRefusesWhatItCannotDo()
    {
        Scene s;
        // No "tovane.ini": nothing happens.
        QVERIFY(!update::UpdateCompanionProgram({}).attempted);

        const platform::IniFile ini(s.system + u"/tovane.ini"_s);
        QVERIFY(ini.writeString(u"DIR"_s, u"Current"_s, QString()));
        // Taken after the ini file was written, so the comparison shows only what the update
        // itself did.
        const QStringList before = s.filesUnder(s.root.path());
        update::CompanionUpdate run = update::UpdateCompanionProgram({});
        QVERIFY(run.attempted);
        QCOMPARE(run.program.statuses, QStringList{u"Application not Update"_s});
        QCOMPARE(s.filesUnder(s.root.path()), before);

        // The medium is not in the drive: the old program stays.
        const QString folder = s.root.filePath(u"Horo"_s);
        put(folder + u'/' + update::companionProgramFileName(), "old companion");
        QVERIFY(ini.writeString(u"DIR"_s, u"Current"_s, folder));
        // This folder is not created anywhere, which stands for a drive without its disc.
        QVERIFY(ini.writeString(u"DIR"_s, u"CDDrive"_s, s.root.filePath(u"empty drive/"_s)));
        run = update::UpdateCompanionProgram({});
        QCOMPARE(run.program.statuses, QStringList{u"Application not Update"_s});
        QCOMPARE(contents(folder + u'/' + update::companionProgramFileName()), QByteArray("old companion"));
    }

    // The write protection step through the script (as on Windows), tested
    // through the launcher: a script that cannot be written is never
    // started, and one the shell does not start is reported too.
    void theProtectionScriptIsReported_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("ran");
        QTest::newRow("written and started") << true << true << true;
        QTest::newRow("the shell does not start it") << true << false << false;
        // Here the launcher would return true, yet the step must count as not run: the launcher is
        // not to be reached when there is no script to start.
        QTest::newRow("the script cannot be written") << false << true << false;
    }

    void theProtectionScriptIsReported()
    {
        QFETCH(bool, writable);
        QFETCH(bool, starts);
        QFETCH(bool, ran);
        Scene s;
        const QString folder = s.root.filePath(u"Horo Program"_s);
        const QString medium = s.root.filePath(u"cd drive/"_s);
        const QString program = folder + u'/' + update::companionProgramFileName();
        const QString script = folder + u"/attovane.bat"_s;
        put(program, "old companion");
        put(medium + u"UpdateTOVANE292/"_s + update::companionProgramFileName(), "new companion");
        // A folder named "attovane.bat" blocks the script's file name. The folder inside it keeps
        // it from being empty, so a plain removal of the folder could not clear the way, and the
        // check at the end shows that it was left alone.
        if (!writable)
            QVERIFY(QDir().mkpath(script + u"/kept"_s)); // a folder where the script goes
        const platform::IniFile ini(s.system + u"/tovane.ini"_s);
        QVERIFY(ini.writeString(u"DIR"_s, u"Current"_s, QDir::toNativeSeparators(folder)));
        QVERIFY(ini.writeString(u"DIR"_s, u"CDDrive"_s, QDir::toNativeSeparators(medium)));

        QStringList started;
        const update::CompanionUpdate run = update::UpdateCompanionProgram(
            [&](const QString &path, const QString &in) {
                // Script path and working folder are joined into one text, so a single comparison
                // checks both arguments and the number of calls.
                started << path + u'|' + in;
                return starts;
            },
            update::ProtectionStep::Script);
        // The program itself counts as updated in all three rows. A failed protection step is
        // reported through its own fields and does not turn the update into a failure.
        QCOMPARE(run.program.lastStatus(), u"Update Complete"_s);
        QVERIFY(run.protectionStepTried);
        QCOMPARE(run.protectionStepRan, ran);
        QCOMPARE(run.protectionStepFailed(), !ran);
        if (writable) {
            QCOMPARE(started, QStringList{script + u'|' + folder});
            // An unreadable script yields an empty list here, so the check fails with a readable
            // difference instead of reading a value that is not there.
            QCOMPARE(platform::readTextLines(script).value_or(QStringList()),
                     update::companionScriptLines(program));
        } else {
            QCOMPARE(started, QStringList());
            QVERIFY(QFileInfo(script + u"/kept"_s).isDir());
        }
    }

    // A refused folder attempts nothing, so there is no step to report.
    void aRefusedFolderTriesNoProtectionStep()
    {
        Scene s;
        const platform::IniFile ini(s.system + u"/tovane.ini"_s);
        QVERIFY(ini.writeString(u"DIR"_s, u"Current"_s, s.root.filePath(u"not there"_s)));
        // Both ways of lifting the protection are tried, because a refusal has to come before the
        // choice between them matters.
        for (const auto step : {update::ProtectionStep::Script, update::ProtectionStep::Permissions}) {
            bool called = false;
            const update::CompanionUpdate run = update::UpdateCompanionProgram(
                [&](const QString &, const QString &) { return called = true; }, step);
            QVERIFY(run.attempted);
            QCOMPARE(run.program.statuses, QStringList{u"Application not Update"_s});
            QVERIFY(!run.protectionStepTried);
            QVERIFY(!run.protectionStepFailed());
            QVERIFY(!called);
        }
    }

    // The note shipped about the companion program names the file that this
    // platform's update looks for on the medium.
    void theShippedNoteNamesTheFileLookedFor()
    {
        QFile note(QStringLiteral(ZUVURUV_DOCUMENT_SOURCE_DIR) + u"/Tovane_Version.txt"_s);
        QVERIFY(note.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(note.readAll());
        const QString path = QDir::toNativeSeparators(update::companionSourceFolder() + u'/'
                                                      + update::companionProgramFileName());
        // The path is escaped because dots and backslashes have a meaning in a pattern. The white
        // space required after it stops a longer name from counting: a note that says "TOVANE.EXE"
        // does not satisfy a search for "TOVANE". Letter case is ignored.
        const QRegularExpression named(QRegularExpression::escape(path) + u"\\s"_s,
                                       QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(text.contains(named), qPrintable(path));
    }

    // The settings an earlier version left elsewhere are copied once into
    // the settings folder, and never over a file already there.
    void earlierSettingsAreTakenOverOnce()
    {
        QTemporaryDir root;
        const QString target = root.filePath(u"Roaming/TOVANE/TovaneAuspice.ini"_s);
        const QString windows = root.filePath(u"Windows/TovaneAuspice.ini"_s);
        const QString store = root.filePath(u"VirtualStore/Windows/TovaneAuspice.ini"_s);
        // The return value names the file that was copied, and is empty when nothing was. With
        // neither source present the target must not be created either.
        QCOMPARE(common::settings::adoptEarlierSettings(target, {windows, store}), QString());
        QVERIFY(!QFileInfo::exists(target));

        // Only the second source exists now, so the search has to go on past the missing first
        // one. No step of the test creates the target's folder; the routine has to do that.
        put(store, "[DIR]\r\nCurrent=C:\\Horo\r\n");
        QCOMPARE(common::settings::adoptEarlierSettings(target, {windows, store}), store);
        QCOMPARE(contents(target), QByteArray("[DIR]\r\nCurrent=C:\\Horo\r\n"));

        put(windows, "[DIR]\r\nCurrent=D:\\Old\r\n");
        // The target exists by now, so even the source listed first is ignored and the settings
        // taken over earlier stay.
        QCOMPARE(common::settings::adoptEarlierSettings(target, {windows, store}), QString());
        QCOMPARE(contents(target), QByteArray("[DIR]\r\nCurrent=C:\\Horo\r\n"));
        QVERIFY(QFile::remove(target));
        // With the target gone and both sources present, the order of the list decides: the
        // Windows folder wins over the VirtualStore.
        QCOMPARE(common::settings::adoptEarlierSettings(target, {windows, store}), windows);
        QCOMPARE(contents(target), QByteArray("[DIR]\r\nCurrent=D:\\Old\r\n"));
        QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"TovaneAuspice.ini"_s});
    }

#ifdef Q_OS_WIN
    // On Windows the system folder is the Windows folder, the settings live
    // in %APPDATA%/TOVANE, and what Windows redirected into the user's
    // VirtualStore is read: the companion's file when the Windows folder has
    // none, and the program's own settings taken over on first use.
    void theWindowsFolders()
    {
        QTemporaryDir root;
        const QString roaming = root.filePath(u"Roaming user"_s), local = root.filePath(u"Local"_s);
        // The real values are kept because these variables belong to the whole test process. The
        // scope guard puts them back on every way out, including the early return of a failing
        // check.
        const QByteArray oldRoaming = qgetenv("APPDATA"), oldLocal = qgetenv("LOCALAPPDATA");
        qputenv("APPDATA", QDir::toNativeSeparators(roaming).toLocal8Bit());
        qputenv("LOCALAPPDATA", QDir::toNativeSeparators(local).toLocal8Bit());
        // An empty name selects the real Windows folder instead of a test folder, as the
        // comparison with WINDIR shows.
        platform::setSystemFolder(QString());
        const auto restore = qScopeGuard([&] {
            qputenv("APPDATA", oldRoaming);
            qputenv("LOCALAPPDATA", oldLocal);
        });

        const QString windows = platform::systemFolder();
        QCOMPARE(windows.toLower(), QDir::fromNativeSeparators(qEnvironmentVariable("WINDIR")).toLower());
        QCOMPARE(platform::settingsFolder(), roaming + u"/TOVANE"_s);
        // mid(2) drops the drive letter and colon: "C:/Windows" becomes "/Windows", which gives
        // ".../Local/VirtualStore/Windows".
        const QString store = local + u"/VirtualStore"_s + windows.mid(2);
        QCOMPARE(platform::virtualStoreCopy(windows + u"/tovane.ini"_s), store + u"/tovane.ini"_s);

        // A precondition on the machine: a real "tovane.ini" in the Windows folder would be used
        // before the VirtualStore copy, and the checks below would read that one.
        QVERIFY(!QFileInfo::exists(windows + u"/tovane.ini"_s));
        // The name is put in upper case on purpose. The file has to be found although it is asked
        // for in lower case, and the path returned has the spelling found on disk.
        put(store + u"/TOVANE.INI"_s, "[DIR]\r\nCurrent=C:\\Horo\r\n");
        QCOMPARE(common::settings::companionFile().path(), store + u"/TOVANE.INI"_s);
        QCOMPARE(common::settings::companionFolder(), u"C:\\Horo"_s);

        put(store + u"/TovaneAuspice.ini"_s, "[Options]\r\nLandscape=True\r\n");
        QCOMPARE(common::settings::ownFile().path(), roaming + u"/TOVANE/TovaneAuspice.ini"_s);
        QCOMPARE(common::settings::readLandscape(), u"True"_s);
        QVERIFY(common::settings::writeRun(true));
        // Writing goes to the adopted copy in the roaming folder. The file it came from keeps its
        // exact bytes.
        QCOMPARE(contents(store + u"/TovaneAuspice.ini"_s), QByteArray("[Options]\r\nLandscape=True\r\n"));
        QCOMPARE(platform::IniFile(roaming + u"/TOVANE/TovaneAuspice.ini"_s).readString(u"Application"_s, u"Run"_s),
                 u"True"_s);
    }

    // A running program is not replaced: the update says so and the old
    // program stays whole.
    void aRunningProgramIsNotReplaced()
    {
        Scene s;
        QVERIFY(QFile::remove(s.program));
        // cmd.exe is a program that is present on Windows, and without arguments it waits for
        // input, so it keeps its file in use until it is killed.
        QVERIFY(QFile::copy(qEnvironmentVariable("WINDIR") + u"/system32/cmd.exe"_s, s.program));
        const QByteArray old = contents(s.program);
        QProcess running;
        running.start(s.program, {});
        QVERIFY(running.waitForStarted());
        const update::MainUpdate run = update::UpdateMainProgram(s.medium);
        // The process is ended before the checks, because a failing check returns at once. Waiting
        // for its end matters too: until then the copied file stays in use and the scene could not
        // be cleared away.
        running.kill();
        running.waitForFinished();
        QVERIFY(!run.program.replaced);
        QCOMPARE(run.program.lastStatus(), u"Application not Update"_s);
        QVERIFY2(run.program.cause.contains(u"in use"_s), qPrintable(run.program.cause));
        QCOMPARE(contents(s.program), old);
        // The picture is added as in every update; nothing else is left.
        const QStringList left{s.installed + u"/OK.BMP"_s, s.program};
        QVERIFY2(s.filesUnder(s.installed) == left, qPrintable(s.filesUnder(s.installed).join(u' ')));
    }
#endif

    // The folder has a blank in its name, so without the quotation marks attrib would take it as
    // two arguments. The path is expected with native separators, as a batch file needs them on
    // Windows.
    void theScriptQuotesThePath()
    {
        QCOMPARE(update::companionScriptLines(u"/Horo Program/TOVANE"_s),
                 (QStringList{u"@Echo off"_s,
                              u"attrib \""_s + QDir::toNativeSeparators(u"/Horo Program/TOVANE"_s) + u"\" -r"_s,
                              u"Exit"_s}));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestUpdates)
#include "tst_updates.moc"
