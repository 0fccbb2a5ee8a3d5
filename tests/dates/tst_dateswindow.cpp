#include <QtTest>

#include "../TabTestSupport.h"
#include "coin/CoinState.h"
#include "auspice/AuspiceTab.h"
#include "calendar/CalendarData.h"
#include "dates/DatesWindow.h"
#include "dates/Labels.h"
#include "dates/MonthPage.h"
#include "dates/MonthView.h"
#include "marriage/MarriageTab.h"
#include "report/PreviewWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTreeWidget>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

const QString kProgramFolder = QStringLiteral(ZUVURUV_PROGRAM_DIR);

// The wedding example: groom 2510, bride 2513, no parents.
dates::BranchLists weddingLists()
{
    dates::BranchLists lists;
    lists.reckoning = dates::Reckoning::Marriage;
    lists.day = lists.year = dates::BranchSet{1, 3, 4, 6, 7, 8, 9, 10, 12};
    lists.hour = dates::BranchSet{1, 3, 6, 7, 8, 9, 10, 12};
    lists.month = dates::BranchSet{1, 6, 7, 12};
    lists.persons = u"เจ้าบ่าว พ.ศ. 2510, เจ้าสาว พ.ศ. 2513"_s;
    lists.inputsKey = u"test"_s;
    return lists;
}

QPushButton *button(QWidget *w, const QString &name)
{
    return w->findChild<QPushButton *>(name);
}

QString monthLabel(QWidget *w)
{
    return w->findChild<QLabel *>(u"LabelDatesMonth"_s)->text();
}

QString label(QWidget *w, const QString &name)
{
    return w->findChild<QLabel *>(name)->text();
}

// What the range boxes show: day, month index, Buddhist year, months.
QList<int> rangeBoxes(QWidget *w)
{
    return {w->findChild<QSpinBox *>(u"SpinDatesFromDay"_s)->value(),
            w->findChild<QComboBox *>(u"ComboDatesFromMonth"_s)->currentIndex(),
            w->findChild<QSpinBox *>(u"SpinDatesFromYear"_s)->value(),
            w->findChild<QSpinBox *>(u"SpinDatesMonths"_s)->value()};
}

QStringList yearItems()
{
    QStringList years;
    for (int y = 2468; y <= 2599; ++y)
        years << QString::number(y);
    return years;
}

// Types a text into a line edit or list box and leaves it with Tab.
void typeAndLeave(QWidget *input, const QString &text)
{
    auto *box = qobject_cast<QComboBox *>(input);
    QLineEdit *edit = box ? box->lineEdit() : qobject_cast<QLineEdit *>(input);
    input->setFocus();
    edit->selectAll();
    edit->insert(text); // as typed (QTest types ASCII only)
    QTest::keyClick(edit, Qt::Key_Tab);
}

// A wedding or auspice tab after one calculation, on the program's data.
struct CalculatedTab
{
    tabtest::TabScene scene{kProgramFolder};
    report::PreviewWindow preview{u"Report"_s};
    QWidget *tab = nullptr;
    QPushButton *calculate = nullptr;
    QPushButton *dates = nullptr;

    explicit CalculatedTab(const QString &kind)
    {
        if (kind == u"wedding"_s) {
            auto *t = new marriage::MarriageTab(&scene.window);
            t->setReportWindow(&preview);
            t->startUp(yearItems(), QDate(2026, 12, 16));
            tab = t;
            calculate = t->calculateButton();
            dates = t->datesButton();
        } else {
            auto *t = new auspice::AuspiceTab(&scene.window);
            t->setReportWindow(&preview);
            t->startUp(yearItems(), QDate(2026, 12, 16));
            tab = t;
            calculate = t->calculateButton();
            dates = t->datesButton();
        }
        scene.show(tab);
    }
    QWidget *input(const QString &name) { return tab->findChild<QWidget *>(name); }
    void calculateNow()
    {
        QTest::mouseClick(calculate, Qt::LeftButton);
        preview.close();
    }
    dates::DatesWindow *window() { return tab->findChild<dates::DatesWindow *>(); }
};

} // namespace

class TestDatesWindow : public QObject
{
    Q_OBJECT

private slots:
    // Open, move through the months, save the calendar file, print, try a
    // range outside the data, close with Escape.
    void walk()
    {
        tabtest::TabScene scene(kProgramFolder);
        QTemporaryDir dir;
        const QString icsPath = dir.filePath(u"days"_s);
        const auto previousQuestion = dates::setSavePathQuestion([&](QWidget *, const QString &) { return icsPath; });

        dates::DatesWindow window(weddingLists(), QDate(2025, 6, 1));
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.width() <= 1024 && window.height() <= 768);
        QCOMPARE(window.rangeFrom(), QDate(2025, 6, 1));
        QCOMPARE(window.rangeTo(), QDate(2025, 8, 31));
        QCOMPARE(monthLabel(&window), u"มิถุนายน พ.ศ. 2568"_s);

        // The list shows the month's listed days, from the range's first day.
        QTreeWidget *list = window.dayList();
        QVERIFY(list->topLevelItemCount() > 0);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QDate d = list->topLevelItem(i)->data(0, Qt::UserRole).toDate();
            QVERIFY(d >= QDate(2025, 6, 1) && d.month() == 6);
            // The day's own pillar, e.g. "กะจื้อ (ชวด)"; the hours are given
            // once, above.
            QVERIFY2(list->topLevelItem(i)->text(1).endsWith(u')'), qPrintable(list->topLevelItem(i)->text(1)));
        }
        QCOMPARE(list->columnCount(), 4);
        QVERIFY(label(&window, u"LabelDatesHours"_s).contains(u"23:30-00:30 น., 03:30-04:30 น."_s));
        QVERIFY(!button(&window, u"ButtonDatesPrevious"_s)->isEnabled());

        // Through the months, up to the range's last month: Ctrl+Page Down
        // from the range chooser, Page Down in the month view.
        // (A button's shortcut clicks it after a moment.)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QTRY_COMPARE(monthLabel(&window), u"กรกฎาคม พ.ศ. 2568"_s);
        window.monthView()->setFocus();
        for (const QString &month : {u"สิงหาคม พ.ศ. 2568"_s}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            QCOMPARE(monthLabel(&window), month);
        }
        QVERIFY(!button(&window, u"ButtonDatesNext"_s)->isEnabled());
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            QVERIFY(list->topLevelItem(i)->data(0, Qt::UserRole).toDate() <= QDate(2025, 8, 31));
        window.dayList()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QTRY_COMPARE(monthLabel(&window), u"กรกฎาคม พ.ศ. 2568"_s);

        // The marks: a day whose month is forbidden says so.
        bool sawForbiddenMonth = false, sawFull = false;
        for (const dates::ListedDay &d : window.days()) {
            sawForbiddenMonth = sawForbiddenMonth || dates::MonthView::markText(d) == u"ห้ามเดือน"_s;
            sawFull = sawFull || dates::MonthView::markText(d) == u"ใช้ได้"_s;
        }
        QVERIFY(sawForbiddenMonth && sawFull);

        // Save: one event per fully usable day of the whole range.
        button(&window, u"ButtonDatesSaveIcs"_s)->click();
        QVERIFY2(scene.errors.isEmpty(), qPrintable(scene.errors.join(u'\n')));
        QFile ics(icsPath + u".ics"_s);
        QVERIFY(ics.open(QIODevice::ReadOnly));
        qsizetype full = 0;
        for (const dates::ListedDay &d : window.days())
            full += d.fullyUsable();
        QVERIFY(full > 0);
        QCOMPARE(ics.readAll().count("BEGIN:VEVENT"), full);
        // Said where it went.
        QCOMPARE(scene.notices.size(), 1);
        QVERIFY2(scene.notices.first().contains(QDir::toNativeSeparators(icsPath + u".ics"_s)),
                 qPrintable(scene.notices.first()));

        // Print: the month's page in the preview.
        button(&window, u"ButtonDatesPrint"_s)->click();
        auto *preview = window.findChild<report::PreviewWindow *>(u"DatesPreview"_s);
        QVERIFY(preview && preview->isVisible() && preview->page());
        QCOMPARE(preview->page()->caption(u"Month"_s), u"เดือนกรกฎาคม พ.ศ. 2568"_s);
        QCOMPARE(preview->suggestedPdfName(), u"วันที่ใช้ได้.pdf"_s);
        preview->close();

        // A range past the data's end: the message names the span, the days
        // stay, and the boxes show the range in force again.
        const QList<dates::ListedDay> before = window.days();
        const QList<int> boxesBefore = rangeBoxes(&window);
        QCOMPARE(boxesBefore, (QList<int>{1, 5, 2568, 3}));
        window.findChild<QSpinBox *>(u"SpinDatesFromYear"_s)->setValue(2600);
        window.findChild<QComboBox *>(u"ComboDatesFromMonth"_s)->setCurrentIndex(11);
        button(&window, u"ButtonDatesApply"_s)->click();
        QCOMPARE(scene.errors.size(), 1);
        QVERIFY(scene.errors[0].contains(u"31 ธันวาคม 2600"_s));
        QCOMPARE(window.days(), before);
        QCOMPARE(rangeBoxes(&window), boxesBefore);

        // A year before the data, typed and left: refused with the same
        // message, never replaced by a year of the data in silence.
        auto *year = window.findChild<QSpinBox *>(u"SpinDatesFromYear"_s);
        year->setFocus();
        year->selectAll();
        QTest::keyClicks(year, u"2466"_s);
        QTest::keyClick(year, Qt::Key_Return);
        QCOMPARE(scene.errors.size(), 2);
        QVERIFY(scene.errors[1].contains(u"1 มกราคม 2467"_s));
        QCOMPARE(window.days(), before);
        QCOMPARE(rangeBoxes(&window), boxesBefore);

        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        dates::setSavePathQuestion(previousQuestion);
    }

    // The wedding tab's button: enabled by a calculation, opens the window.
    void weddingTabButton()
    {
        tabtest::TabScene scene(kProgramFolder);
        auto *tab = new marriage::MarriageTab(&scene.window);
        report::PreviewWindow preview{u"FormPrintMarryAuspice"_s};
        tab->setReportWindow(&preview);
        QStringList years;
        for (int y = 2468; y <= 2599; ++y)
            years << QString::number(y);
        for (QComboBox *box : {tab->comboBoxYearBoy(), tab->comboBoxYearGirl()}) {
            box->addItems(years);
            box->setEditText(u"2539"_s);
        }
        scene.show(tab);
        QPushButton *dates = button(tab, u"ButtonDates"_s);
        QVERIFY(dates && !dates->isEnabled());
        button(tab, u"ButtonCalcAuspiceMarry"_s)->click();
        QVERIFY2(scene.errors.isEmpty(), qPrintable(scene.errors.join(u'\n')));
        QVERIFY(dates->isEnabled());
        dates->click();
        auto *window = tab->findChild<dates::DatesWindow *>();
        QVERIFY(window && window->isVisible());
        QVERIFY(!window->days().isEmpty());
        preview.close();
        window->close();
    }

    // The window works from the index the program read at start: here the
    // current folder holds no HOROSCOPE.INI, and the index given names the
    // calendar files by their whole paths.
    void theIndexReadAtStartIsUsed()
    {
        calendar::CalendarData index;
        {
            tabtest::TabScene programFolder(kProgramFolder);
            QVERIFY(index.ReadCalendarIndex());
        }
        for (QString &line : index.MemoHoroscopeINI) {
            if (line.size() > 15 && line.at(0).isDigit())
                line = line.left(15) + QDir(kProgramFolder).filePath(line.mid(15).trimmed());
        }
        QTemporaryDir empty;
        tabtest::TabScene scene(empty.path());
        dates::DatesWindow window(weddingLists(), QDate(2025, 6, 1), nullptr, &index);
        QCOMPARE(scene.errors, QStringList());
        QVERIFY(!window.days().isEmpty());
        QCOMPARE(window.rangeTo(), QDate(2025, 8, 31));
    }

    // A day the list lacks says why; the list's selection follows the
    // calendar's, to no row for such a day.
    void aDayExplainsItself()
    {
        tabtest::TabScene scene(kProgramFolder);
        dates::DatesWindow window(weddingLists(), QDate(2025, 6, 1));
        window.show();
        const auto *note = window.findChild<QLabel *>(u"LabelDatesDay"_s);
        QTreeWidget *list = window.dayList();
        // A listed day, then the first day of June that is not listed (its
        // branch is one of 2, 5 and 11).
        const dates::ListedDay listed = window.days().first();
        window.monthView()->setSelectedDate(listed.date);
        QVERIFY(list->currentItem());
        QCOMPARE(list->currentItem()->data(0, Qt::UserRole).toDate(), listed.date);
        QVERIFY2(note->text().contains(dates::thaiDate(listed.date)), qPrintable(note->text()));
        QVERIFY(!note->text().contains(u"ไม่อยู่ในรายการ"_s));
        QDate white = QDate(2025, 6, 1);
        while (window.monthView()->listedDay(white))
            white = white.addDays(1);
        window.monthView()->setSelectedDate(white);
        QVERIFY(!list->currentItem());
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY2(note->text().contains(u"ไม่อยู่ในรายการ"_s), qPrintable(note->text()));
        const bool namesItsBranch = note->text().contains(u"(ฉลู)"_s) || note->text().contains(u"(มะโรง)"_s)
                                    || note->text().contains(u"(จอ)"_s);
        QVERIFY2(namesItsBranch, qPrintable(note->text()));
        // The legend names the four kinds of day.
        QString legend;
        for (const QLabel *l : window.findChild<QWidget *>(u"DatesLegend"_s)->findChildren<QLabel *>())
            legend += l->text() + u'\n';
        for (const QString &kind : {u"ใช้ได้ทั้งวัน"_s, u"ห้ามเดือนหรือปี"_s, u"ไม่อยู่ในราศีที่ใช้ได้"_s, u"นอกช่วง"_s})
            QVERIFY2(legend.contains(kind), qPrintable(kind));
        QCOMPARE(scene.errors, QStringList());
    }

    // Each input changed after a calculation, by typing and leaving it:
    // the dates button is disabled at once and says why, and the window
    // still names the inputs of the result it shows; the next calculation
    // brings the new result under its own heading.
    void aChangedInputDisablesTheDates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("oldHeading");
        QTest::addColumn<QString>("newHeading");
        QTest::newRow("groom") << u"wedding"_s << u"ComboBoxYearBoy"_s << u"2540"_s << u"2530 (ปีเถาะ)"_s
                               << u"2540 (ปีฉลู)"_s;
        QTest::newRow("bride") << u"wedding"_s << u"ComboBoxYearGirl"_s << u"2540"_s << u"2533 (ปีมะเมีย)"_s
                               << u"2540 (ปีฉลู)"_s;
        QTest::newRow("groom's father") << u"wedding"_s << u"ComboBoxPorYearBoy"_s << u"01 = ชวด"_s
                                        << u"พ่อเจ้าบ่าว ปีขาล"_s << u"พ่อเจ้าบ่าว ปีชวด"_s;
        QTest::newRow("bride's mother") << u"wedding"_s << u"ComboBoxMaYearGirl"_s << u"12 = กุน"_s
                                        << u"แม่เจ้าสาว ปีวอก"_s << u"แม่เจ้าสาว ปีกุน"_s;
        QTest::newRow("person 1") << u"auspice"_s << u"ComboBoxperson1"_s << u"01 = ชวด"_s << u"ผู้ที่ 1 ปีมะโรง"_s
                                  << u"ผู้ที่ 1 ปีชวด"_s;
        QTest::newRow("person 2") << u"auspice"_s << u"ComboBoxperson2"_s << u"03 = ขาล"_s << u"ผู้ที่ 2 ปีมะโรง"_s
                                  << u"ผู้ที่ 2 ปีขาล"_s;
        QTest::newRow("year of the work") << u"auspice"_s << u"ComboBoxBudhaYearProcess"_s << u"2570"_s
                                          << u"พ.ศ. 2569"_s << u"พ.ศ. 2570"_s;
        QTest::newRow("back of home") << u"auspice"_s << u"Editaspectbackofhome"_s << u"10"_s
                                      << u"ทิศหลังบ้าน 45 องศา"_s << u"ทิศหลังบ้าน 10 องศา"_s;
        QTest::newRow("prominent") << u"auspice"_s << u"Editaspectprominent"_s << u"100"_s
                                   << u"ทิศประธาน 90 องศา"_s << u"ทิศประธาน 100 องศา"_s;
        QTest::newRow("perform") << u"auspice"_s << u"Editaspectperform"_s << u"200"_s
                                 << u"ทิศกระทำการ 120 องศา"_s << u"ทิศกระทำการ 200 องศา"_s;
    }
    void aChangedInputDisablesTheDates()
    {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(QString, oldHeading);
        QFETCH(QString, newHeading);
        CalculatedTab t(kind);
        QVERIFY(QTest::qWaitForWindowActive(&t.scene.window));
        if (kind == u"wedding"_s) {
            typeAndLeave(t.input(u"ComboBoxYearBoy"_s), u"2530"_s);
            typeAndLeave(t.input(u"ComboBoxYearGirl"_s), u"2533"_s);
            typeAndLeave(t.input(u"ComboBoxPorYearBoy"_s), u"03 = ขาล"_s);
            typeAndLeave(t.input(u"ComboBoxMaYearGirl"_s), u"09 = วอก"_s);
        } else {
            typeAndLeave(t.input(u"Editaspectbackofhome"_s), u"45"_s);
            typeAndLeave(t.input(u"Editaspectprominent"_s), u"90"_s);
            typeAndLeave(t.input(u"Editaspectperform"_s), u"120"_s);
            typeAndLeave(t.input(u"ComboBoxperson1"_s), u"05 = มะโรง"_s);
            typeAndLeave(t.input(u"ComboBoxperson2"_s), u"05 = มะโรง"_s);
            typeAndLeave(t.input(u"ComboBoxBudhaYearProcess"_s), u"2569"_s);
        }
        QVERIFY(!t.dates->isEnabled());
        const QString ownTip = t.dates->toolTip();
        t.calculateNow();
        QVERIFY2(t.scene.errors.isEmpty(), qPrintable(t.scene.errors.join(u'\n')));
        QVERIFY(t.dates->isEnabled());
        QTest::mouseClick(t.dates, Qt::LeftButton);
        QVERIFY(t.window() && t.window()->isVisible());
        const auto heading = [&] {
            return label(t.window(), u"LabelDatesTitle"_s) + u" | "_s + label(t.window(), u"LabelDatesInputs"_s);
        };
        QVERIFY2(heading().contains(oldHeading), qPrintable(heading()));
        const QList<dates::ListedDay> oldDays = t.window()->days();
        QApplication::setActiveWindow(&t.scene.window);
        QVERIFY(QTest::qWaitForWindowActive(&t.scene.window));

        typeAndLeave(t.input(input), text);
        QVERIFY(!t.dates->isEnabled());
        QVERIFY2(t.dates->toolTip().contains(u"คำนวณฤกษ์"_s), qPrintable(t.dates->toolTip()));
        // The open window keeps the result it shows, under that result's
        // heading.
        QVERIFY2(heading().contains(oldHeading), qPrintable(heading()));
        QCOMPARE(t.window()->days(), oldDays);

        t.calculateNow();
        QVERIFY2(t.scene.errors.isEmpty(), qPrintable(t.scene.errors.join(u'\n')));
        QVERIFY(t.dates->isEnabled());
        QCOMPARE(t.dates->toolTip(), ownTip);
        QTest::mouseClick(t.dates, Qt::LeftButton);
        QVERIFY2(heading().contains(newHeading), qPrintable(heading()));
        QVERIFY2(!heading().contains(oldHeading), qPrintable(heading()));
        t.window()->close();
    }

    // A text typed and not yet left disables the button as well; typing
    // the old text back makes the result current again.
    void typingIsAChangeToo()
    {
        CalculatedTab t(u"auspice"_s);
        QVERIFY(QTest::qWaitForWindowActive(&t.scene.window));
        typeAndLeave(t.input(u"Editaspectbackofhome"_s), u"45"_s);
        typeAndLeave(t.input(u"ComboBoxperson1"_s), u"05 = มะโรง"_s);
        typeAndLeave(t.input(u"ComboBoxBudhaYearProcess"_s), u"2569"_s);
        t.calculateNow();
        QVERIFY(t.dates->isEnabled());
        auto *edit = qobject_cast<QLineEdit *>(t.input(u"Editaspectbackofhome"_s));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_1);
        QVERIFY(!t.dates->isEnabled());
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(t.dates->isEnabled());
    }

    // A range without a fully usable day says so where the user looks,
    // names the next one after it, moves there on request, and asks
    // before saving a calendar with no event.
    void aRangeWithoutAFullyUsableDay()
    {
        tabtest::TabScene scene(kProgramFolder);
        QTemporaryDir dir;
        const QString icsPath = dir.filePath(u"none.ics"_s);
        const auto previousQuestion = dates::setSavePathQuestion([&](QWidget *, const QString &) { return icsPath; });
        QStringList asked;
        bool answer = false;
        const auto previousConfirm = gui::setQuestionPresenter([&](QWidget *, const QString &m) {
            asked << m;
            return answer;
        });

        // Only months of the branch มะแม (8) are usable: from 10 August
        // 2026, past that month's end, none is for the next three months.
        dates::BranchLists lists = weddingLists();
        lists.month = dates::BranchSet{8};
        dates::DatesWindow window(lists, QDate(2026, 8, 10));
        window.show();
        QVERIFY(std::none_of(window.days().cbegin(), window.days().cend(),
                             [](const dates::ListedDay &d) { return d.fullyUsable(); }));
        const QDate next = window.nextFullyUsable();
        QVERIFY(next.isValid() && next > window.rangeTo());
        auto *none = window.findChild<QLabel *>(u"LabelDatesNone"_s);
        QVERIFY(none->isVisible());
        QVERIFY2(none->text().contains(dates::thaiDate(next)), qPrintable(none->text()));

        button(&window, u"ButtonDatesSaveIcs"_s)->click();
        QCOMPARE(asked.size(), 1);
        QVERIFY(!QFile::exists(icsPath));
        answer = true;
        button(&window, u"ButtonDatesSaveIcs"_s)->click();
        QCOMPARE(asked.size(), 2);
        QVERIFY(QFile::exists(icsPath));

        QPushButton *go = button(&window, u"ButtonDatesGoNext"_s);
        QVERIFY(go->isVisible());
        go->click();
        QVERIFY(window.rangeFrom() <= next && next <= window.rangeTo());
        QCOMPARE(window.monthView()->selectedDate(), next);
        QVERIFY(!none->isVisible());
        QVERIFY(!go->isVisible());
        QCOMPARE(scene.errors, QStringList());

        gui::setQuestionPresenter(previousConfirm);
        dates::setSavePathQuestion(previousQuestion);
    }

    // Made as small as it goes, with the notice of no fully usable day
    // shown, the window lays nothing over anything else: the wrapped notes
    // take their lines and the month grid keeps its room.
    void theSmallestWindowOverlapsNothing()
    {
        tabtest::TabScene scene(kProgramFolder);
        dates::BranchLists lists = weddingLists();
        lists.month = dates::BranchSet{8};
        lists.inputs = u"ปีที่ดำเนินการ พ.ศ. 2569, ทิศหลังบ้าน 45 องศา, ทิศประธาน 90 องศา, ทิศกระทำการ 120 องศา"_s;
        dates::DatesWindow window(lists, QDate(2026, 8, 10));
        window.show();
        window.resize(1, 1);
        QCoreApplication::processEvents();
        QVERIFY(window.findChild<QLabel *>(u"LabelDatesNone"_s)->isVisible());
        QList<QWidget *> parts{window.monthView(), window.findChild<QWidget *>(u"DatesLegend"_s),
                               window.findChild<QWidget *>(u"ButtonDatesSaveIcs"_s),
                               window.findChild<QWidget *>(u"ButtonDatesApply"_s)};
        for (const QString &name : {u"LabelDatesInputs"_s, u"LabelDatesHours"_s, u"LabelDatesDay"_s, u"LabelDatesNone"_s}) {
            auto *label = window.findChild<QLabel *>(name);
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(name));
            parts << label;
        }
        for (qsizetype i = 0; i < parts.size(); ++i) {
            for (qsizetype j = i + 1; j < parts.size(); ++j) {
                const QRect a(parts[i]->mapTo(&window, QPoint()), parts[i]->size());
                const QRect b(parts[j]->mapTo(&window, QPoint()), parts[j]->size());
                QVERIFY2(!a.intersects(b), qPrintable(parts[i]->objectName() + u" / "_s + parts[j]->objectName()));
            }
        }
    }

    // The month grid's keys move the selection by a day, a week or a
    // month, or to the month's ends, never outside the range; the page
    // follows the selection. Ctrl with a page key is the window's.
    void theMonthGridsKeysStayInTheRange_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("control");
        QTest::addColumn<QDate>("to");
        const QDate mid(2025, 7, 15);
        QTest::newRow("left") << mid << int(Qt::Key_Left) << false << QDate(2025, 7, 14);
        QTest::newRow("right") << mid << int(Qt::Key_Right) << false << QDate(2025, 7, 16);
        QTest::newRow("up") << mid << int(Qt::Key_Up) << false << QDate(2025, 7, 8);
        QTest::newRow("down") << mid << int(Qt::Key_Down) << false << QDate(2025, 7, 22);
        QTest::newRow("page up") << mid << int(Qt::Key_PageUp) << false << QDate(2025, 6, 15);
        QTest::newRow("page down") << mid << int(Qt::Key_PageDown) << false << QDate(2025, 8, 15);
        QTest::newRow("home") << mid << int(Qt::Key_Home) << false << QDate(2025, 7, 1);
        QTest::newRow("end") << mid << int(Qt::Key_End) << false << QDate(2025, 7, 31);
        QTest::newRow("page up to the first day") << QDate(2025, 7, 5) << int(Qt::Key_PageUp) << false
                                                  << QDate(2025, 6, 10);
        QTest::newRow("down to the last day") << QDate(2025, 8, 18) << int(Qt::Key_Down) << false
                                              << QDate(2025, 8, 20);
        QTest::newRow("home of the first month") << QDate(2025, 6, 20) << int(Qt::Key_Home) << false
                                                 << QDate(2025, 6, 10);
        QTest::newRow("ctrl page down is not the grid's") << mid << int(Qt::Key_PageDown) << true << mid;
    }
    void theMonthGridsKeysStayInTheRange()
    {
        QFETCH(QDate, from);
        QFETCH(int, key);
        QFETCH(bool, control);
        QFETCH(QDate, to);
        dates::MonthView view;
        view.resize(420, 320);
        view.setDateRange(QDate(2025, 6, 10), QDate(2025, 8, 20));
        view.setSelectedDate(from);
        QCOMPARE(view.selectedDate(), from);
        QCOMPARE(view.monthShown(), from.month());
        QSignalSpy pages(&view, &dates::MonthView::currentPageChanged);
        QSignalSpy selections(&view, &dates::MonthView::selectionChanged);
        QTest::keyClick(&view, Qt::Key(key), control ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(view.selectedDate(), to);
        QCOMPARE(selections.size(), to == from ? 0 : 1);
        QCOMPARE(view.yearShown(), to.year());
        QCOMPARE(view.monthShown(), to.month());
        QCOMPARE(pages.size(), to.month() == from.month() ? 0 : 1);
        if (!pages.isEmpty())
            QCOMPARE(pages.first(), (QVariantList{to.year(), to.month()}));
    }

    // A click selects the day under it, also one of the next month's
    // first days, which brings its page; a day outside the range is not
    // taken. The wheel turns a month a notch.
    void theMonthGridTakesClicksAndTheWheel()
    {
        dates::MonthView view;
        view.resize(420, 320);
        view.setDateRange(QDate(2025, 6, 10), QDate(2025, 8, 20));
        view.setSelectedDate(QDate(2025, 6, 20));
        view.show();
        const auto pointOf = [&](const QDate &date) {
            for (int y = 0; y < view.height(); y += 4) {
                for (int x = 0; x < view.width(); x += 4) {
                    if (view.dateAt(QPoint(x, y)) == date)
                        return QPoint(x + 4, y + 4);
                }
            }
            return QPoint(-1, -1);
        };
        QTest::mouseClick(&view, Qt::LeftButton, {}, pointOf(QDate(2025, 6, 24)));
        QCOMPARE(view.selectedDate(), QDate(2025, 6, 24));
        QTest::mouseClick(&view, Qt::LeftButton, {}, pointOf(QDate(2025, 6, 3)));
        QCOMPARE(view.selectedDate(), QDate(2025, 6, 24));
        QTest::mouseClick(&view, Qt::LeftButton, {}, pointOf(QDate(2025, 7, 2)));
        QCOMPARE(view.selectedDate(), QDate(2025, 7, 2));
        QCOMPARE(view.monthShown(), 7);
        // The weekdays' heading is no day.
        QVERIFY(!view.dateAt(QPoint(view.width() / 2, 2)).isValid());

        QWheelEvent down(QPointF(50, 100), view.mapToGlobal(QPointF(50, 100)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &down);
        QCOMPARE(view.selectedDate(), QDate(2025, 8, 2));
        QCOMPARE(view.monthShown(), 8);
    }

    // Seeded random keys, clicks and wheel turns on the month grid, the
    // day list and the month buttons: the grid's selection stays in the
    // range and on the page shown, the list's current row is the selected
    // day whenever the list has it, and the heading names the month shown.
    void randomInputKeepsTheViewsInStep()
    {
        tabtest::TabScene scene(kProgramFolder);
        dates::DatesWindow window(weddingLists(), QDate(2025, 6, 14));
        window.show();
        dates::MonthView *view = window.monthView();
        QTreeWidget *list = window.dayList();
        QRandomGenerator random(20261218);
        const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
                                Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        for (int event = 0; event < 1500; ++event) {
            switch (random.bounded(6)) {
            case 0:
            case 1:
                QTest::keyClick(view, keys[random.bounded(int(std::size(keys)))]);
                break;
            case 2:
                QTest::mouseClick(view, Qt::LeftButton, {},
                                  QPoint(random.bounded(view->width()), random.bounded(view->height())));
                break;
            case 3: {
                QWheelEvent wheel(QPointF(10, 50), view->mapToGlobal(QPointF(10, 50)), QPoint(),
                                  QPoint(0, random.bounded(2) ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(view, &wheel);
                break;
            }
            case 4:
                if (list->topLevelItemCount() > 0)
                    list->setCurrentItem(list->topLevelItem(random.bounded(list->topLevelItemCount())));
                break;
            default:
                button(&window, random.bounded(2) ? u"ButtonDatesNext"_s : u"ButtonDatesPrevious"_s)->click();
            }
            const QDate selected = view->selectedDate();
            const QString where = u"event %1: %2"_s.arg(event).arg(selected.toString(Qt::ISODate));
            QVERIFY2(window.rangeFrom() <= selected && selected <= window.rangeTo(), qPrintable(where));
            QVERIFY2(view->yearShown() == selected.year() && view->monthShown() == selected.month(),
                     qPrintable(where));
            QCOMPARE(monthLabel(&window), dates::monthTitle(selected.year(), selected.month()));
            if (view->listedDay(selected)) {
                QVERIFY2(list->currentItem(), qPrintable(where));
                QCOMPARE(list->currentItem()->data(0, Qt::UserRole).toDate(), selected);
            } else {
                QVERIFY2(!list->currentItem(), qPrintable(where));
            }
        }
        QCOMPARE(scene.errors, QStringList());
    }

    // The window's labels measure their texts as a QLabel does, and
    // follow each new text: the one-line labels at their text's width,
    // the wrapped ones at each width they are asked about.
    void theLabelsMeasureAsAQLabel()
    {
        const QString longNote = u"ยามที่ใช้ได้: 23:30-00:30 น., 01:30-02:30 น., 03:30-04:30 น., 05:30-06:30 น., "
                                 "07:30-08:30 น., 09:30-10:30 น. วันพฤหัสบดี 18 ธันวาคม 2569 ราศีของวันใช้ได้ "
                                 "แต่ห้ามเดือน (ราศีมะเมีย) และปี (ราศีมะเมีย)"_s;
        dates::ShapedLabel shaped;
        QLabel plain;
        for (const QString &text : {u"ธันวาคม พ.ศ. 2569"_s, u"กุมภาพันธ์ พ.ศ. 2570 ทั้งเดือน"_s}) {
            shaped.setText(text);
            plain.setText(text);
            QCOMPARE(shaped.sizeHint().width(), plain.sizeHint().width());
            // As tall, or taller by the line's leading (none in Debian's
            // Thai fonts, two pixels in those of Windows): never clipped.
            QTextLayout layout(text, shaped.font());
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(10000);
            const qreal leading = line.leading();
            layout.endLayout();
            QVERIFY2(shaped.sizeHint().height() >= plain.sizeHint().height()
                         && shaped.sizeHint().height() <= plain.sizeHint().height() + qCeil(leading),
                     qPrintable(u"%1 %2 %3"_s.arg(shaped.sizeHint().height()).arg(plain.sizeHint().height()).arg(leading)));
        }

        dates::WrappedLabel wrapped;
        QLabel plainWrapped;
        plainWrapped.setWordWrap(true);
        for (const QString &text : {u"ใช้ได้"_s, longNote, u"เปี๊ยะ\nกะจื้อ"_s, QString()}) {
            wrapped.setText(text);
            plainWrapped.setText(text);
            for (const int width : {900, 400, 200})
                QCOMPARE(wrapped.heightForWidth(width), plainWrapped.heightForWidth(width));
        }
        wrapped.setText(longNote);
        const int oneLine = wrapped.heightForWidth(4000);
        QVERIFY(wrapped.heightForWidth(200) >= 4 * oneLine);
        QVERIFY(wrapped.sizeHint().width() <= wrapped.fontMetrics().averageCharWidth() * 80);
    }
};

QTEST_MAIN(TestDatesWindow)
#include "tst_dateswindow.moc"
