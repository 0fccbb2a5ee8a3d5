#include <QtTest>

#include "tests/LinkedCopy.h"

#include "tests/TabTestSupport.h"

#include "calendar/CalendarData.h"
#include "cli/Cli.h"
#include "cli/Command.h"
#include "coin/CoinEnvelope.h"
#include "coin/CoinTab.h"
#include "gui/Controls.h"
#include "gui/HandlerGuard.h"
#include "report/PreviewWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QString kProgramFolder = QStringLiteral(ZUVURUV_PROGRAM_DIR);

// The tab as start-up leaves it on 15 December 2569, in a shown window, on
// the program's data.
struct TabFixture : tabtest::TabScene
{
    calendar::CalendarData calendar;
    coin::CoinTab *tab = new coin::CoinTab(&window);
    report::PreviewWindow preview{u"FormPrintAuspiceCoin"_s};

    explicit TabFixture(const QString &programFolder = kProgramFolder)
        : TabScene(programFolder)
    {
        if (calendar.ReadCalendarIndex())
            tab->comboBoxYY()->addItems(calendar.YearListItems().value());
        tab->comboBoxYY()->setEditText(u"2569"_s);
        tab->comboBoxMM()->setEditText(u"12 = ธันวาคม"_s);
        tab->comboBoxDD()->setEditText(u"15"_s);
        tab->setCalendar(&calendar);
        tab->setReportWindow(&preview);
        tab->setToday([] { return QDate(2026, 12, 15); });
        show(tab);
    }

    QString text(const QString &label) { return tab->findChild<QLabel *>(label)->text(); }
    QStringList slotTexts()
    {
        QStringList texts;
        for (int k = 1; k <= 6; ++k)
            texts << text(u"LabelAuspiceCoin%1"_s.arg(k)) << text(u"LabelAuspiceTimeCoin%1"_s.arg(k));
        return texts;
    }
};

QStringList clearedSlots()
{
    QStringList texts;
    for (int k = 1; k <= 6; ++k)
        texts << u"วันที่"_s << u"เวลา"_s;
    return texts;
}

// A program folder of links to the program's data, but for a calendar
// file whose line of 20 December 2569 has the day stem 11.
struct DamagedFolder
{
    QTemporaryDir dir;
    DamagedFolder()
    {
        for (const QFileInfo &file : QDir(kProgramFolder).entryInfoList(QDir::Files)) {
            if (file.fileName() != u"Calendar2.TXT"_s)
                testsupport::linkOrCopy(file.absoluteFilePath(), dir.filePath(file.fileName()));
        }
        QFile source(QDir(kProgramFolder).filePath(u"Calendar2.TXT"_s));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll();
        const qsizetype at = bytes.indexOf("\n2569 12 20 ");
        QVERIFY(at > 0);
        bytes[at + 22] = '1';
        bytes[at + 23] = '1';
        QFile damaged(dir.filePath(u"Calendar2.TXT"_s));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(bytes);
    }
};

} // namespace

class TestCoinTab : public QObject
{
    Q_OBJECT

private slots:
    void listItemsShowWhole()
    {
        TabFixture f;
        tabtest::verifyListItemsShowWhole(f.tab);
    }

    void startsEmpty()
    {
        TabFixture f;
        QCOMPARE(f.slotTexts(), clearedSlots());
        QVERIFY(!f.tab->printButton()->isEnabled());
        auto *calculate = f.tab->findChild<QPushButton *>(u"ButtonCalAuspiceCoin"_s);
        QVERIFY(calculate && calculate->isHidden() && !calculate->isEnabled());
        for (int n = 1; n <= 12; ++n) {
            QVERIFY(!f.tab->branchButton(n)->isChecked());
            QCOMPARE(f.tab->branchButton(n)->text(), QString::number(n));
        }
        QCOMPARE(f.tab->stemButton(3)->toolTip(), u"เปี้ย"_s);
        QCOMPARE(f.tab->branchButton(12)->toolTip(), u"ไห"_s);
    }

    // A stem alone waits; an invalid pair clears; a valid one searches and
    // the tab then holds what the command line gives for the same choice.
    void choosingThePair()
    {
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::mouseClick(f.tab->stemButton(1), Qt::LeftButton);
        QVERIFY(f.tab->stemButton(1)->isChecked());
        QCOMPARE(f.tab->state().LabelRasibon, u"01"_s);
        QVERIFY(!f.tab->printButton()->isEnabled());
        QVERIFY(!f.tab->findChild<QLabel *>(u"ImageRasibon"_s)->pixmap().isNull());

        QTest::mouseClick(f.tab->branchButton(2), Qt::LeftButton);
        QVERIFY(!f.tab->printButton()->isEnabled());
        QCOMPARE(f.text(u"LabelCoinDetail1"_s), QString());
        QCOMPARE(f.slotTexts(), clearedSlots());

        QTest::mouseClick(f.tab->branchButton(1), Qt::LeftButton);
        QVERIFY(f.tab->branchButton(1)->isChecked() && !f.tab->branchButton(2)->isChecked());
        QVERIFY(f.tab->printButton()->isEnabled());
        QCOMPARE(f.text(u"LabelCoinDetail1"_s), u"ชวด"_s);
        QCOMPARE(f.text(u"LabelCoinDetail2"_s), u"2527"_s);
        QCOMPARE(f.text(u"LabelCoinDetail3"_s), u"43"_s);
        QVERIFY(f.slotTexts() != clearedSlots());
        QCOMPARE(f.errors, QStringList());

        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        cli::Environment env{kProgramFolder, QDir::tempPath(), QDate(2026, 12, 15), u"/"_s};
        const int status = cli::run({u"coin"_s, u"--stem"_s, u"1"_s, u"--branch"_s, u"1"_s, u"--year"_s,
                                     u"2569"_s, u"--month"_s, u"12"_s, u"--day"_s, u"15"_s, u"--json"_s},
                                    env, outStream, errStream);
        QVERIFY2(status == 0, qPrintable(err));
        const QJsonObject json = QJsonDocument::fromJson(out.toUtf8()).object();
        QCOMPARE(json.value(u"fields"_s).toObject(), cli::stateFieldsJson(f.tab->state()));

        // The envelope shows in the preview, with what the tab holds.
        QTest::mouseClick(f.tab->printButton(), Qt::LeftButton);
        QVERIFY(f.preview.isVisible());
        QVERIFY(f.preview.page());
        const QJsonObject report = json.value(u"report"_s).toObject();
        const QJsonObject shown = cli::pageItemsJson(*f.preview.page());
        for (auto it = shown.begin(); it != shown.end(); ++it)
            QCOMPARE(report.value(it.key()), it.value());
        f.preview.close();
    }

    // Leaving a date box: a text that is no item keeps the focus; a new
    // listed year with a valid pair raises the age and searches again.
    void leavingADateBox()
    {
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::mouseClick(f.tab->stemButton(10), Qt::LeftButton);
        QTest::mouseClick(f.tab->branchButton(12), Qt::LeftButton);
        const QString age = f.text(u"LabelCoinDetail3"_s);
        const QStringList before = f.slotTexts();

        QComboBox *day = f.tab->comboBoxDD();
        day->setFocus();
        day->lineEdit()->selectAll();
        QTest::keyClicks(day->lineEdit(), u"1"_s);
        QTest::keyClick(day, Qt::Key_Tab);
        QTRY_VERIFY(day->hasFocus());
        QTest::qWait(20);
        QVERIFY(day->hasFocus());
        QCOMPARE(f.slotTexts(), before);

        day->lineEdit()->selectAll();
        QTest::keyClicks(day->lineEdit(), u"15"_s);
        QComboBox *year = f.tab->comboBoxYY();
        QTest::keyClick(day, Qt::Key_Tab);
        QTRY_VERIFY(!day->hasFocus());
        year->setFocus();
        year->lineEdit()->selectAll();
        QTest::keyClicks(year->lineEdit(), u"2570"_s);
        f.tab->comboBoxDD()->setFocus();
        QTRY_COMPARE(f.text(u"LabelCoinDetail3"_s), QString::number(age.toInt() + 1));
        QVERIFY(f.slotTexts() != before);
        QCOMPARE(f.errors, QStringList());
    }

    // A stem or branch click first checks the date boxes: a text a box
    // would refuse on leaving keeps the focus there, and nothing searches
    // with it (no box opens, no slot, no printing).
    void aClickChecksTheDateBoxesFirst_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("year 25") << u"ComboBoxYY"_s << u"25"_s;
        QTest::newRow("year outside the list") << u"ComboBoxYY"_s << u"2700"_s;
        QTest::newRow("day 1") << u"ComboBoxDD"_s << u"1"_s;
        QTest::newRow("day abc") << u"ComboBoxDD"_s << u"abc"_s;
        QTest::newRow("day blank") << u"ComboBoxDD"_s << QString();
        QTest::newRow("month 12") << u"ComboBoxMM"_s << u"12"_s;
    }

    void aClickChecksTheDateBoxesFirst()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // Any box that opens is recorded and closed, so a fault cannot hang the test.
        QStringList opened;
        QTimer closer;
        connect(&closer, &QTimer::timeout, &closer, [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened << modal->objectName();
                modal->close();
            }
        });
        closer.start(50);
        auto *input = f.tab->findChild<QComboBox *>(box);
        input->setFocus();
        input->lineEdit()->setText(text);
        QTest::mouseClick(f.tab->stemButton(2), Qt::LeftButton);
        QTest::mouseClick(f.tab->branchButton(2), Qt::LeftButton);
        QTest::qWait(100);
        QVERIFY(input->hasFocus());
        QCOMPARE(input->currentText(), text);
        QCOMPARE(opened, QStringList());
        QCOMPARE(f.errors, QStringList());
        QVERIFY(!f.tab->printButton()->isEnabled());
        QVERIFY(!f.tab->stemButton(2)->isChecked() && !f.tab->branchButton(2)->isChecked());
        QCOMPARE(f.slotTexts(), clearedSlots());
        QCOMPARE(f.text(u"LabelCoinDetail2"_s), QString());

        // Corrected, the same clicks search from the date shown.
        input->lineEdit()->setText(box == u"ComboBoxYY"_s ? u"2569"_s
                                   : box == u"ComboBoxDD"_s ? u"15"_s : u"12 = ธันวาคม"_s);
        QTest::mouseClick(f.tab->stemButton(2), Qt::LeftButton);
        QTest::mouseClick(f.tab->branchButton(2), Qt::LeftButton);
        QVERIFY(f.tab->printButton()->isEnabled());
        QVERIFY(f.slotTexts() != clearedSlots());
        QCOMPARE(f.text(u"LabelCoinDataEnd"_s), QString());
        QCOMPARE(opened, QStringList());
    }

    // Every note the search can end with shows whole under the slots.
    void theSearchsNoteShowsWhole()
    {
        TabFixture f;
        const coin::StartDate start{2569, 11, 30};
        coin::CoinRun run;
        QStringList notes;
        for (const coin::SearchEnd end : {coin::SearchEnd::DataEnded, coin::SearchEnd::StartNotInData,
                                          coin::SearchEnd::NoDataFile}) {
            run.end = end;
            run.fileName = u"Calendar2.TXT"_s;
            notes << coin::SearchEndMessage(run, start);
            run.fileName.clear();
            notes << coin::SearchEndMessage(run, start);
        }
        notes << coin::SearchFailedMessage() << coin::ImpossiblePairMessage();
        auto *label = f.tab->findChild<QLabel *>(u"LabelCoinDataEnd"_s);
        QVERIFY(label->wordWrap());
        for (const QString &note : notes) {
            // As the tab shows it: in a smaller size where the system
            // breaks the Thai words only at spaces, never below 6 points.
            gui::setFittedText(label, note);
            QCOMPARE(label->text(), note);
            QVERIFY(label->font().pointSizeF() >= 6);
            const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000),
                                                                   Qt::TextWordWrap, note);
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(note + u": %1x%2 in %3x%4"_s.arg(needed.width()).arg(needed.height())
                                           .arg(label->width()).arg(label->height())));
        }
        // Nothing of the tab lies under the note, and all of it lies on a
        // page of the main window's height (468 less the page control's
        // tabs and frame).
        for (QWidget *child : f.tab->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(child->geometry().bottom() < 468 - 34, qPrintable(child->objectName()));
        // Nothing of the tab lies under the note.
        for (QWidget *child : f.tab->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child != label && child->isVisibleTo(f.tab))
                QVERIFY2(!child->geometry().intersects(label->geometry()), qPrintable(child->objectName()));
        }
    }

    // A search that meets a damaged day line shows no time at all, and
    // neither the envelope nor the calendar file can be put out; a search
    // that runs whole again brings both back.
    void aDataErrorLeavesNoHalfResult()
    {
        DamagedFolder folder;
        TabFixture f(folder.dir.path());
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::mouseClick(f.tab->stemButton(1), Qt::LeftButton);
        QTest::mouseClick(f.tab->branchButton(1), Qt::LeftButton);
        QCOMPARE(f.errors.size(), 1);
        QVERIFY2(f.errors.first().contains(u"Calendar2.TXT"_s), qPrintable(f.errors.first()));
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(f.text(u"LabelAuspiceTimeCoin%1"_s.arg(k)), u"เวลา"_s);
        QCOMPARE(f.text(u"LabelCoinDataEnd"_s), coin::SearchFailedMessage());
        QVERIFY(!f.tab->printButton()->isEnabled());
        QVERIFY(!f.tab->icsButton()->isEnabled());

        // From a start date after the damaged line the search runs whole.
        QComboBox *day = f.tab->comboBoxDD();
        day->setFocus();
        day->lineEdit()->selectAll();
        QTest::keyClicks(day->lineEdit(), u"21"_s);
        QTest::keyClick(day, Qt::Key_Tab);
        QTRY_VERIFY(f.tab->printButton()->isEnabled());
        QVERIFY(f.tab->icsButton()->isEnabled());
        QCOMPARE(f.errors.size(), 1);
        QVERIFY(f.text(u"LabelAuspiceTimeCoin6"_s) != u"เวลา"_s);
    }

    // The calendar file holds the times of the last search: a start date
    // typed and not yet left disables it, saying why, until leaving the box
    // runs the search for the new date.
    void theCalendarFileWaitsForTheNewSearch()
    {
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QPushButton *ics = f.tab->icsButton();
        QVERIFY(!ics->isEnabled());
        QTest::mouseClick(f.tab->stemButton(1), Qt::LeftButton);
        QTest::mouseClick(f.tab->branchButton(1), Qt::LeftButton);
        QVERIFY(ics->isEnabled());
        const QString ownTip = ics->toolTip();
        const QStringList before = f.slotTexts();

        QComboBox *month = f.tab->comboBoxMM();
        month->setFocus();
        month->lineEdit()->selectAll();
        month->lineEdit()->insert(u"01 = มกราคม"_s); // as typed (QTest types ASCII only)
        QVERIFY(!ics->isEnabled());
        QVERIFY(ics->toolTip() != ownTip);
        QCOMPARE(f.slotTexts(), before);
        QTest::keyClick(month, Qt::Key_Tab);
        QTRY_VERIFY(ics->isEnabled());
        QCOMPARE(ics->toolTip(), ownTip);
        QVERIFY(f.slotTexts() != before);

        // An impossible pair leaves nothing to save, and the note says why.
        QTest::mouseClick(f.tab->branchButton(2), Qt::LeftButton);
        QVERIFY(!ics->isEnabled());
        QCOMPARE(f.text(u"LabelCoinDataEnd"_s), coin::ImpossiblePairMessage());
        QCOMPARE(f.errors, QStringList());
    }

    // A missing picture stops the click with a message naming the file;
    // the number is recorded all the same.
    void aMissingPictureStopsTheClick()
    {
        QTemporaryDir empty;
        TabFixture f(empty.path());
        // The start year is one of its list's, though no calendar lies here.
        f.tab->comboBoxYY()->addItem(u"2569"_s);
        QTest::mouseClick(f.tab->stemButton(2), Qt::LeftButton);
        QCOMPARE(f.tab->state().LabelRasibon, u"02"_s);
        QCOMPARE(f.errors.size(), 1);
        QVERIFY2(f.errors.first().contains(u"O2.BMP"_s, Qt::CaseInsensitive), qPrintable(f.errors.first()));
        QVERIFY(!f.tab->printButton()->isEnabled());
    }
};

QTEST_MAIN(TestCoinTab)
#include "tst_cointab.moc"
