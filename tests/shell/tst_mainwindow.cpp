/*
 * Drives the shell's main window with simulated clicks and keys in a temporary program folder, and
 * reads the result back from widgets found by object name. Tests of start-up, focus and closing
 * build a ProgramFolderFixture, then a shell::Program, call start() and let the event loop run
 * until the state they need is there. Tests of plain layout build a bare shell::MainWindow, which
 * has its tabs in place without start(). Error messages land in the fixture's list instead of a
 * box, so a test can require that none came.
 */
#include <QtTest>

#include "ProgramFolderFixture.h"
#include "shell/Program.h"
#include "auspice/AuspiceTab.h"
#include "coin/CoinTab.h"
#include "marriage/MarriageTab.h"
#include "gui/LeaveValidation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include "platform/IniFile.h"

using namespace Qt::StringLiterals;

// The tests share nothing but the QApplication; each builds its own window. Where both are used,
// the fixture is declared before the Program, so it is destroyed after it: the temporary current
// directory and system folder stay in force until the program object is gone.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots. The application set-up has to be done here
    // because QTEST_MAIN, not the program's own entry point, creates the QApplication.
    void initTestCase()
    {
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        shell::configureApplication(*app);
    }

    void startShowsOnlyTheMainWindow()
    {
        ProgramFolderFixture fx;
        // Checked before a Program exists, so the name can only come from the set-up in
        // initTestCase.
        QCOMPARE(QApplication::applicationName(), u"TOVANE - Zuvuruv"_s);
        shell::Program program;
        program.start();
        auto &main = program.mainWindow();
        QVERIFY(main.isVisible());
        QCOMPARE(main.objectName(), u"Formauspice"_s);
        QCOMPARE(main.windowTitle(), u"TOVANE - Zuvuruv 2.88.0"_s);
        QCOMPARE(main.size(), QSize(286, 468));

        // The report windows already exist as objects at this point; the loop below requires them
        // to stay hidden. This order must match the names list, since the two are compared by
        // index.
        const QList<report::PreviewWindow *> reports{&program.printAuspice(),
                                                   &program.printMarryAuspice(),
                                                   &program.printAuspiceCoin()};
        const QStringList names{u"FormPrintAuspice"_s, u"FormPrintMarryAuspice"_s,
                                u"FormPrintAuspiceCoin"_s};
        for (int i = 0; i < reports.size(); ++i) {
            QCOMPARE(reports[i]->objectName(), names[i]);
            QCOMPARE(reports[i]->windowTitle(), u"Page Preview"_s);
            QVERIFY(!reports[i]->isVisible());
        }
    }

    // The program shows its window before it builds the tabs behind the
    // first: until then each is an empty page under its caption. They are
    // in place, on the page they belong to and with their report windows,
    // when the start-up work fills them.
    void theTabsBehindTheFirstComeAfterTheWindow()
    {
        ProgramFolderFixture fx;
        shell::Program program;
        auto &main = program.mainWindow();
        QTabWidget *pages = main.pageControl();
        const QStringList captions{u" ฤกษ์ยาม "_s, u" ฤกษ์แต่งงาน "_s, u" ฤกษ์รับเหรียญ "_s, u" Extra"_s};
        QCOMPARE(pages->count(), captions.size());
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(pages->tabText(i), captions[i]);
        // The captions are right already, but the coin page cannot be found by name yet, which
        // shows that an empty page is standing in for it.
        QVERIFY(!main.findChild<QWidget *>(u"TabSheetAuspiceCoin"_s));

        program.start();
        // start() may return before the tabs are built. This keeps the event loop turning until
        // the start-up work sets the flag to No; reading the pages earlier could still meet the
        // empty ones.
        QTRY_COMPARE(main.shellState().LabelFirstStart, u"No"_s);
        const QStringList names{u"TabSheetAuspice1"_s, u"TabSheetMarryAuspice"_s, u"TabSheetAuspiceCoin"_s,
                                u"TabSheetHistory"_s};
        const QStringList hints{QString(), u"ฤกษ์แต่งงาน"_s, u"ฤกษ์รับเหรียญ"_s, u"Extra"_s};
        QCOMPARE(pages->count(), names.size());
        // One index ties name, caption and hint together, so a real page put in at the wrong place
        // fails here even if the number of pages is right.
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(pages->widget(i)->objectName(), names[i]);
            QCOMPARE(pages->tabText(i), captions[i]);
            QCOMPARE(pages->tabToolTip(i), hints[i]);
        }
        // Replacing pages in a QTabWidget can move the current index, so the first tab must still
        // be the one shown.
        QCOMPARE(pages->currentIndex(), 0);
        // Compares addresses: each tab must hold the program's own report window, not another of
        // the same kind.
        QCOMPARE(main.coinTab()->reportWindow(), &program.printAuspiceCoin());
        QCOMPARE(main.marriageTab()->reportWindow(), &program.printMarryAuspice());
        // The start-up filled the coin tab's year list.
        QVERIFY(main.findChild<QComboBox *>(u"ComboBoxYY"_s)->count() > 0);
        QCOMPARE(fx.errors, QStringList());
    }

    // The first input has the focus at start; a tab switch out of an
    // invalid direction is refused like any other leave.
    void focusAtStartAndARefusedTabSwitch()
    {
        ProgramFolderFixture fx;
        shell::Program program;
        program.start();
        auto &main = program.mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // focusWidget() is null while no widget has the focus, so that case is turned into an
        // empty string and the comparison is tried again instead of following a null pointer.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                     u"Editaspectbackofhome"_s);

        auto *pages = main.findChild<QTabWidget *>(u"PageControlAuspice"_s);
        auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        // 400 lies outside the accepted range of 0 to 359.9, so the box must not let go of the
        // focus.
        QTest::keyClicks(edit, u"400"_s);
        QTabBar *bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        // Gives queued events time to run, so that a page switch arriving late would be caught by
        // the index check.
        QTest::qWait(20);
        QCOMPARE(pages->currentIndex(), 0);
        QTRY_VERIFY(edit->hasFocus());
        // Ctrl+Tab is the keyboard way to change pages in a QTabWidget and does not pass through
        // the tab bar's mouse handling, so the refusal is checked for it separately.
        QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
        QTest::qWait(20);
        QCOMPARE(pages->currentIndex(), 0);
        QTRY_VERIFY(edit->hasFocus());

        // The refused text is still in the box. Selecting it makes 40 replace it; without this the
        // keys would be added to it and give 40040, which is out of range too.
        edit->selectAll();
        QTest::keyClicks(edit, u"40"_s);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCOMPARE(pages->currentIndex(), 2);
    }

    // Without a window manager the window may never be active: leaving a
    // degree box with Tab still checks it, and three valid degrees enable
    // the calculation.
    void degreesLeftWithTabInAWindowThatIsNotActive()
    {
        ProgramFolderFixture fx;
        shell::Program program;
        program.start();
        auto &main = program.mainWindow();
        // Waits for exposure rather than activation, because activation may never come in the
        // situation tested here.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTRY_COMPARE(main.shellState().LabelFirstStart, u"No"_s);
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!main.isActiveWindow());
        for (const QString &name : {u"Editaspectbackofhome"_s, u"Editaspectprominent"_s, u"Editaspectperform"_s}) {
            auto *edit = main.findChild<QLineEdit *>(name);
            edit->setFocus();
            // Asks the window for its own focus child, which it remembers even while inactive.
            // QApplication::focusWidget() would be no use here, as it follows the active window.
            QCOMPARE(main.focusWidget(), edit);
            QTest::keyClicks(edit, u"45"_s);
            QTest::keyClick(edit, Qt::Key_Tab);
            QVERIFY(main.focusWidget() != edit);
        }
        QVERIFY(main.auspiceTab()->calculateButton()->isEnabled());
        QCOMPARE(fx.errors, QStringList());
    }

    // No Program and no start() here: a MainWindow built on its own has the named pages at once,
    // unlike the one a Program makes.
    void tabsCaptionsAndHints()
    {
        shell::MainWindow main;
        auto *pages = main.findChild<QTabWidget *>(u"PageControlAuspice"_s);
        QVERIFY(pages);
        QVERIFY(main.findChild<QFrame *>(u"Panelmainauspice"_s));
        struct Tab { QString name, caption, hint; };
        const QList<Tab> tabs{
            {u"TabSheetAuspice1"_s, u" ฤกษ์ยาม "_s, QString()},
            {u"TabSheetMarryAuspice"_s, u" ฤกษ์แต่งงาน "_s, u"ฤกษ์แต่งงาน"_s},
            {u"TabSheetAuspiceCoin"_s, u" ฤกษ์รับเหรียญ "_s, u"ฤกษ์รับเหรียญ"_s},
            {u"TabSheetHistory"_s, u" Extra"_s, u"Extra"_s},
        };
        QCOMPARE(pages->count(), tabs.size());
        for (int i = 0; i < tabs.size(); ++i) {
            QCOMPARE(pages->widget(i)->objectName(), tabs[i].name);
            QCOMPARE(pages->tabText(i), tabs[i].caption);
            QCOMPARE(pages->tabToolTip(i), tabs[i].hint);
        }
        QCOMPARE(pages->currentIndex(), 0);
        // The first tab has no hint of its own; the matching text sits on this panel inside the
        // page.
        auto *information = main.findChild<QFrame *>(u"Panelinformation"_s);
        QVERIFY(information);
        QCOMPARE(information->toolTip(), u"ฤกษ์ยาม"_s);
    }

    void sharedControls_data()
    {
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("notice");
        QTest::newRow("auspice") << u"CheckBoxPagePreview1"_s << u"ButtonClose"_s
                                 << u"LabelCopyright1"_s;
        QTest::newRow("marriage") << u"CheckBoxPagePreview2"_s << u"ButtonAuspiceMarryClose"_s
                                  << u"LabelCopyright2"_s;
        QTest::newRow("coin") << u"CheckBoxPagePreview3"_s << u"ButtonAuspiceCoinClose"_s
                              << u"LabelCopyright3"_s;
    }

    // Runs once for each data row. findChild searches the whole tree, so controls on pages that
    // are not showing are found without switching to them.
    void sharedControls()
    {
        QFETCH(QString, preview);
        QFETCH(QString, close);
        QFETCH(QString, notice);
        shell::MainWindow main;
        auto *box = main.findChild<QCheckBox *>(preview);
        QVERIFY(box);
        QCOMPARE(box->text(), u"Page Preview"_s);
        QCOMPARE(box->toolTip(), u"ภาพก่อนพิมพ์"_s);
        QVERIFY(box->isChecked());
        auto *button = main.findChild<QPushButton *>(close);
        QVERIFY(button);
        QCOMPARE(button->text(), u"ออก"_s);
        QCOMPARE(button->toolTip(), u"Exit"_s);
        QVERIFY(main.findChild<QLabel *>(notice));
    }

    void titlePanelsCarryLogoAndMaker()
    {
        shell::MainWindow main;
        // The logo is looked up inside its panel rather than in the window, so a logo placed on
        // the wrong panel fails.
        for (const auto &[panel, logo] : {std::pair{u"PanelTitle1"_s, u"ImageLogo1"_s},
                                          std::pair{u"PanelTitle2"_s, u"ImageLogo2"_s}}) {
            auto *frame = main.findChild<QFrame *>(panel);
            QVERIFY(frame);
            QCOMPARE(frame->height(), 81);
            auto *image = frame->findChild<QLabel *>(logo);
            QVERIFY(image);
            QVERIFY(!image->pixmap().isNull());
        }
        auto *notice = main.findChild<QLabel *>(u"LabelCopyright1"_s);
        QVERIFY(!notice->text().isEmpty());
    }

    void everyCloseButtonEndsTheProgram_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("auspice") << u"ButtonClose"_s;
        QTest::newRow("marriage") << u"ButtonAuspiceMarryClose"_s;
        QTest::newRow("coin") << u"ButtonAuspiceCoinClose"_s;
    }

    void everyCloseButtonEndsTheProgram()
    {
        QFETCH(QString, button);
        ProgramFolderFixture fx;
        shell::Program program;
        program.start();
        auto &main = program.mainWindow();
        // Connected before the loop runs so that no closing is missed; the count must end at
        // exactly one, which also catches a signal sent twice.
        QSignalSpy closed(&main, &shell::MainWindow::closed);
        // The event loop ends when the main window closes.
        QTimer::singleShot(0, this, [&] {
            auto *tabs = main.findChild<QTabWidget *>(u"PageControlAuspice"_s);
            auto *b = main.findChild<QPushButton *>(button);
            // A click needs a visible button, so its page is brought forward first. This relies on
            // the button being a direct child of the page, because setCurrentWidget ignores a
            // widget that is not one.
            tabs->setCurrentWidget(b->parentWidget());
            QTest::mouseClick(b, Qt::LeftButton);
        });
        // If the click does not end the loop, this ends it after five seconds with code 1, so the
        // test fails on the code instead of hanging.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
        guard.start(5000);
        const int code = QCoreApplication::exec();
        QCOMPARE(code, 0);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!main.isVisible());
        QCOMPARE(fx.errors, QStringList());
        // The start-up work ran before the click, the end-of-run work after.
        QCOMPARE(main.shellState().LabelFirstStart, u"No"_s);
        // The fixture has redirected the system folder, so this value comes from the temporary
        // folder and was written during this run.
        QCOMPARE(platform::IniFile::inSystemFolder(u"TovaneAuspice.ini"_s)
                     .readString(u"Application"_s, u"Run"_s),
                 u"False"_s);
    }

    // A text a box refuses keeps the focus there, as always, and a note
    // beside the box says what it accepts, until a text it accepts is left.
    void aRefusalSaysWhatTheBoxAccepts_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("degree 400") << 0 << u"Editaspectbackofhome"_s << u"400"_s << u"0 ถึง 359.9"_s << u"45"_s;
        QTest::newRow("year of the work 25") << 0 << u"ComboBoxBudhaYearProcess"_s << u"25"_s
                                             << u"ปี พ.ศ. 2468 ถึง 2599"_s << u"2569"_s;
        QTest::newRow("person 1 abc") << 0 << u"ComboBoxperson1"_s << u"abc"_s << u"\"01 = ชวด\""_s
                                      << u"01 = ชวด"_s;
        QTest::newRow("groom 25") << 1 << u"ComboBoxYearBoy"_s << u"25"_s << u"ปี พ.ศ. 2468 ถึง 2599"_s
                                  << u"2539"_s;
        // This year may be left empty: the row's accepted text is a null string, so the second
        // half of the test leaves the box blank and must get away. The blank coin year below is
        // refused.
        QTest::newRow("groom's father 1") << 1 << u"ComboBoxPorYearBoy"_s << u"1"_s << u"หรือเว้นว่าง"_s
                                          << QString();
        QTest::newRow("coin day 1") << 2 << u"ComboBoxDD"_s << u"1"_s << u"01 ถึง 31"_s << u"15"_s;
        // The number alone is refused although the month exists; the accepted text is the whole
        // entry, number and name.
        QTest::newRow("coin month 02") << 2 << u"ComboBoxMM"_s << u"02"_s << u"\"01 = มกราคม\""_s
                                       << u"02 = กุมภาพันธ์"_s;
        QTest::newRow("coin year 2466") << 2 << u"ComboBoxYY"_s << u"2466"_s << u"ปี พ.ศ. 2468 ถึง 2599"_s
                                        << u"2569"_s;
        QTest::newRow("coin year blank") << 2 << u"ComboBoxYY"_s << QString() << u"ปี พ.ศ. 2468 ถึง 2599"_s
                                         << u"2570"_s;
    }
    void aRefusalSaysWhatTheBoxAccepts()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, hint);
        QFETCH(QString, accepted);
        ProgramFolderFixture fx;
        shell::Program program;
        program.start();
        auto &main = program.mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // The page must be showing before setFocus, since a widget on a hidden page cannot take
        // the focus.
        main.findChild<QTabWidget *>(u"PageControlAuspice"_s)->setCurrentIndex(page);
        QWidget *control = main.findChild<QWidget *>(box);
        auto *combo = qobject_cast<QComboBox *>(control);
        // In a combo box the keys go to its inner line edit, while focus and note are checked on
        // the combo box itself. A plain box plays both parts.
        QLineEdit *edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(control);
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        // Real keys: the text typed over what the box held, then Tab.
        edit->selectAll();
        // Empties the box first, so the row with nothing typed really leaves it blank.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(control->hasFocus());
        // Looked up by the control that refused, so a note belonging to another box does not
        // count.
        QWidget *note = gui::shownLeaveHint(control);
        QVERIFY(note);
        const QString text = qobject_cast<QLabel *>(note)->text();
        QVERIFY2(text.contains(hint), qPrintable(text));
        // Whole inside the window, beside or below the box, on top.
        QVERIFY(main.rect().contains(QRect(note->mapTo(&main, QPoint(0, 0)), note->size())));
        // childAt returns the topmost widget at a point, so anything covering the middle of the
        // note would be returned in its place.
        QCOMPARE(main.childAt(note->mapTo(&main, note->rect().center())), note);
        QCOMPARE(fx.errors, QStringList());

        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        edit->insert(accepted); // as typed (QTest types ASCII only)
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(!control->hasFocus());
        // Leaving with an accepted text must take the note away as well as release the focus.
        QVERIFY(!gui::shownLeaveHint(control));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
