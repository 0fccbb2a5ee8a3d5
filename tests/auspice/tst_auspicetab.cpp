/*
 * Drives the auspice tab with simulated key presses and mouse clicks and checks what the user
 * would see. TabFixture puts the tab into a shown window with a year list, a fixed day and a
 * preview window. Leaving a field triggers its check: an accepted degree moves into the state and
 * on to the later edits, while a refused one brings the focus back and stops the button that was
 * clicked. One test feeds the same inputs to the command line and compares state and page. Focus
 * needs an active window, so tests that type or click wait for that first.
 */
#include <QtTest>

#include "tests/TabTestSupport.h"
#include <QAbstractItemView>
#include <QComboBox>

#include "auspice/AuspiceInputs.h"
#include "auspice/AuspicePage.h"
#include "auspice/AuspiceTab.h"
#include "cli/Cli.h"
#include "common/ProgramInfo.h"
#include "gui/HandlerGuard.h"
#include "platform/SystemLocale.h"
#include "report/PreviewWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QString kProgramFolder = QStringLiteral(ZUVURUV_PROGRAM_DIR);

// The tab as start-up leaves it, in a shown window, on the program's data.
struct TabFixture : tabtest::TabScene
{
    // The window belongs to the base class and so exists before this member is set. As the parent
    // it deletes the tab; the fixture must not.
    auspice::AuspiceTab *tab = new auspice::AuspiceTab(&window);
    report::PreviewWindow preview{u"FormPrintAuspice"_s};

    explicit TabFixture(const QString &programFolder = kProgramFolder)
        : TabScene(programFolder)
    {
        QStringList years;
        for (int y = 2468; y <= 2599; ++y)
            years << QString::number(y);
        tab->comboBoxBudhaYearProcess()->addItems(years);
        tab->setYearOfWorkText(u"2567"_s);
        // No focus moves here, so the exit is called by hand. It fills the fields that depend on
        // the year before the first direction is rated.
        auspice::ComboBoxBudhaYearProcessExit(tab->state(), years);
        // A fixed day keeps the results repeatable; the comparison with the command line passes
        // the same date.
        tab->setToday([] { return QDate(2024, 3, 5); });
        tab->setReportWindow(&preview);
        show(tab);
    }

    // findChild gives null for an unknown name and the callers do not check, so names must match
    // the tab's object names exactly.
    QLineEdit *edit(const char *name) { return tab->findChild<QLineEdit *>(QLatin1StringView(name)); }
    QToolButton *button(const char *name) { return tab->findChild<QToolButton *>(QLatin1StringView(name)); }

    void typeAndLeave(const char *name, const QString &text)
    {
        QLineEdit *e = edit(name);
        e->setFocus();
        // Typed keys replace the selected text. An empty text sends no keys and therefore clears
        // nothing.
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
    }
};

QStringList editTexts(TabFixture &f)
{
    return {f.edit("Editaspectbackofhome")->text(), f.edit("Editaspectprominent")->text(),
            f.edit("Editaspectperform")->text()};
}

} // namespace

class TestAuspiceTab : public QObject
{
    Q_OBJECT

private slots:
    void listItemsShowWhole()
    {
        TabFixture f;
        tabtest::verifyListItemsShowWhole(f.tab);
    }

    void leavingAnEmptyBackOfHomeEnablesTheCalculation()
    {
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QVERIFY(!f.tab->calculateButton()->isEnabled());
        f.typeAndLeave("Editaspectbackofhome", QString());
        QCOMPARE(editTexts(f), QStringList(3, u"0"_s));
        QVERIFY(f.tab->calculateButton()->isEnabled());
        QCOMPARE(f.tab->state().ComboBoxaspectperform, u"0"_s);
    }

    void anInvalidDegreeKeepsTheFocus()
    {
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.typeAndLeave("Editaspectbackofhome", u"10"_s);
        f.typeAndLeave("Editaspectprominent", u"45.0"_s);
        // The focus may come back only once pending events are processed, so this polls instead of
        // checking once.
        QTRY_VERIFY(f.edit("Editaspectprominent")->hasFocus());
        QCOMPARE(f.tab->state().ComboBoxaspectprominent, u"10"_s);
        QCOMPARE(f.edit("Editaspectperform")->text(), u"10"_s);
        QVERIFY(f.errors.isEmpty());
    }

    // Clicking "คำนวณฤกษ์" out of an invalid edit does nothing but put the
    // focus back.
    void aRefusedLeaveCancelsTheCalculation()
    {
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.typeAndLeave("Editaspectbackofhome", u"20"_s);
        QLineEdit *perform = f.edit("Editaspectperform");
        perform->setFocus();
        perform->selectAll();
        // typeAndLeave would leave by Tab; here the click on the button itself has to take the
        // focus away. 400 is beyond 359.9 and is refused.
        QTest::keyClicks(perform, u"400"_s);
        QTest::mouseClick(f.tab->calculateButton(), Qt::LeftButton);
        QTRY_VERIFY(perform->hasFocus());
        // A calculation would have set this code, so the empty text shows that none ran.
        QCOMPARE(f.tab->state().Labelcodeperson1, QString());
        QVERIFY(!f.preview.isVisible());
    }

    // What was typed is what is checked: a prefix of an item is refused,
    // not completed; a list opens on the item its text equals.
    void listsTakeExactlyWhatWasTyped_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        // A combo box that completes would turn 1 into the item for 10, and 256 into 2560; both
        // are valid items and would hide the refusal.
        QTest::newRow("person, prefix of 10 = ระกา") << u"ComboBoxperson1"_s << u"1"_s;
        QTest::newRow("year, prefix of 2560") << u"ComboBoxBudhaYearProcess"_s << u"256"_s;
    }

    void listsTakeExactlyWhatWasTyped()
    {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        auto *box = f.tab->findChild<QComboBox *>(list);
        QVERIFY(box);
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), typed);
        QCOMPARE(box->currentText(), typed);
        QTest::keyClick(box, Qt::Key_Tab);
        QTRY_VERIFY(box->hasFocus());
        // Checked again after a short wait, so a focus that comes back only for a moment does not
        // pass.
        QTest::qWait(20);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->currentText(), typed);
    }

    void aListOpensOnItsCurrentItem()
    {
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QComboBox *year = f.tab->comboBoxBudhaYearProcess();
        QCOMPARE(year->currentText(), u"2567"_s);
        year->showPopup();
        QCOMPARE(year->view()->currentIndex().data().toString(), u"2567"_s);
        // Return picks the marked item, so opening the list and confirming must leave the year
        // unchanged.
        QTest::keyClick(year->view(), Qt::Key_Return);
        QCOMPARE(year->currentText(), u"2567"_s);
    }

    void stepButtons()
    {
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // setText triggers no leave, so the step works on the raw text: 350 + 45 = 395 wraps to 35
        // and goes to all three edits.
        f.edit("Editaspectbackofhome")->setText(u"350"_s);
        QTest::mouseClick(f.button("SpeedButtonIaspectbackofhome"), Qt::LeftButton);
        QCOMPARE(editTexts(f), QStringList(3, u"35"_s));
        QVERIFY(f.edit("Editaspectbackofhome")->hasFocus());
        QVERIFY(f.tab->calculateButton()->isEnabled());

        QToolButton *step = f.button("SpeedButtonDeffaspectperform");
        for (const QString &expected : {u"90"_s, u"180"_s, u"1"_s, u"45"_s}) {
            QTest::mouseClick(step, Qt::LeftButton);
            QCOMPARE(step->text(), expected);
        }
        // The back of the house keeps its own step of 45 while the perform step is cycled.
        QCOMPARE(f.button("SpeedButtonDeffaspectbackofhome")->text(), u"45"_s);
    }

    // A step button of another direction moves the focus first; an invalid
    // edit refuses and the step does nothing.
    void aStepOutOfAnInvalidEditDoesNothing()
    {
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.typeAndLeave("Editaspectbackofhome", u"10"_s);
        QLineEdit *prominent = f.edit("Editaspectprominent");
        prominent->setFocus();
        prominent->selectAll();
        QTest::keyClicks(prominent, u"045"_s);
        QTest::mouseClick(f.button("SpeedButtonlaspectperform"), Qt::LeftButton);
        QTRY_VERIFY(prominent->hasFocus());
        // With a step of 45, a step that ran would have given 55 or 325.
        QCOMPARE(f.edit("Editaspectperform")->text(), u"10"_s);
    }

    void calculationShowsTheReportAndRestoresThePersons()
    {
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        auto *person1 = f.tab->findChild<QComboBox *>(u"ComboBoxperson1"_s);
        person1->setEditText(u"01 = ชวด"_s);
        f.typeAndLeave("Editaspectbackofhome", u"45"_s);
        QTest::mouseClick(f.tab->calculateButton(), Qt::LeftButton);
        QCOMPARE(f.errors, QStringList());
        QVERIFY(f.preview.isVisible());
        QVERIFY(f.preview.page());
        QCOMPARE(f.preview.page()->caption(u"QRLabelperson1"_s), u"ชวด"_s);
        QCOMPARE(f.preview.page()->caption(u"QRLabelperson2"_s), u"(ไม่มี)"_s);
        QCOMPARE(f.preview.page()->caption(u"QRLabelPrev1"_s), u"เอียงถอย"_s);
        // The report shows the bare name, yet box and state hold the numbered item again: the text
        // is shortened for the calculation and put back afterwards.
        QCOMPARE(person1->currentText(), u"01 = ชวด"_s);
        QCOMPARE(f.tab->state().ComboBoxperson1, u"01 = ชวด"_s);
        QCOMPARE(f.tab->state().Labelcodeperson1, u"1"_s);
        // overrideCursor returns null only when no override cursor is left on the application's
        // stack.
        QVERIFY(!QApplication::overrideCursor());
        f.preview.close();
    }

    // The tab and zuvuruv-cli run the same reckoning: after the same inputs
    // the CLI's fields are the tab's state and its report items the page
    // the tab previews.
    void theTabAndTheCommandLineEndInTheSameState_data()
    {
        QTest::addColumn<QStringList>("degrees");
        QTest::addColumn<QString>("person1");
        QTest::addColumn<QString>("person2");
        QTest::newRow("edge zone, one person") << QStringList{u"45"_s, u"45"_s, u"45"_s} << u"01"_s << u"none"_s;
        QTest::newRow("two persons") << QStringList{u"10"_s, u"200.5"_s, u"315"_s} << u"03"_s << u"05"_s;
        QTest::newRow("exempt zone") << QStringList{u"140"_s, u"0"_s, u"359.9"_s} << u"12"_s << u"07"_s;
    }

    void theTabAndTheCommandLineEndInTheSameState()
    {
        QFETCH(QStringList, degrees);
        QFETCH(QString, person1);
        QFETCH(QString, person2);
        const auto item = [](const QString &nn) {
            // The word none has to be caught first: toInt gives 0 for it and the index would be
            // -1. For 03 the index is 2.
            if (nn == u"none"_s)
                return auspice::NoPersonText();
            return auspice::Person1Items().at(nn.toInt() - 1);
        };

        TabFixture f;
        // The page prints the program caption, so the window carries it before the two reports are
        // compared.
        f.window.setWindowTitle(common::programCaption());
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.typeAndLeave("Editaspectbackofhome", degrees[0]);
        f.typeAndLeave("Editaspectprominent", degrees[1]);
        f.typeAndLeave("Editaspectperform", degrees[2]);
        f.tab->findChild<QComboBox *>(u"ComboBoxperson1"_s)->setEditText(item(person1));
        f.tab->findChild<QComboBox *>(u"ComboBoxperson2"_s)->setEditText(item(person2));
        QTest::mouseClick(f.tab->calculateButton(), Qt::LeftButton);
        QCOMPARE(f.errors, QStringList());
        QVERIFY(f.preview.page());

        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        // Date and separator have to match those the tab works with, since both show in the
        // printed date.
        cli::Environment env{kProgramFolder, QDir::tempPath(), QDate(2024, 3, 5),
                             platform::systemDateSeparator()};
        const int status = cli::run({u"auspice"_s, u"--back"_s, degrees[0], u"--prominent"_s, degrees[1],
                                     u"--perform"_s, degrees[2], u"--person1"_s, person1,
                                     u"--person2"_s, person2, u"--year"_s, u"2567"_s, u"--json"_s},
                                    env, outStream, errStream);
        QVERIFY2(status == 0, qPrintable(err));
        const QJsonObject json = QJsonDocument::fromJson(out.toUtf8()).object();

        QCOMPARE(json.value(u"fields"_s).toObject(), cli::stateFieldsJson(f.tab->state()));
        const QJsonObject report = json.value(u"report"_s).toObject();
        const QJsonObject shown = cli::pageItemsJson(*f.preview.page());
        // A JSON object keeps one value per name, so equal sizes show that no item was lost to a
        // shared name. The loop then compares one way: the report may hold more items than these.
        QCOMPARE(shown.size(), f.preview.page()->dynamicItemNames().size());
        for (auto it = shown.begin(); it != shown.end(); ++it)
            QCOMPARE(report.value(it.key()), it.value());
        f.preview.close();
    }

    void aMissingPictureStopsTheReportOnly()
    {
        QTemporaryDir program;
        // The pictures are copied so that one can be removed without touching the program folder
        // itself.
        for (const QFileInfo &file : QDir(kProgramFolder).entryInfoList({u"*.bmp"_s}, QDir::Files))
            QFile::copy(file.filePath(), program.filePath(file.fileName()));
        QFile::remove(program.filePath(u"ok.bmp"_s));
        // Declared after the temporary folder, so the fixture is destroyed before the folder is
        // deleted.
        TabFixture f(program.path());
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.typeAndLeave("Editaspectbackofhome", u"10"_s);
        QTest::mouseClick(f.tab->calculateButton(), Qt::LeftButton);
        QCOMPARE(f.errors.size(), 1);
        QVERIFY(f.errors.first().contains(u"ok.BMP"_s, Qt::CaseInsensitive));
        QVERIFY(!f.preview.isVisible());
        QCOMPARE(f.tab->state().ComboBoxperson1, u"01 = ชวด"_s);
        // The cursor has to be restored on the error path too.
        QVERIFY(!QApplication::overrideCursor());
        // The results are there all the same; the window stays usable.
        QCOMPARE(f.tab->state().Labelcodeperson1, u"1"_s);
        QVERIFY(f.tab->calculateButton()->isEnabled());
    }
};

// Widgets need a QApplication, which this macro creates; a core application would not do.
QTEST_MAIN(TestAuspiceTab)
#include "tst_auspicetab.moc"
