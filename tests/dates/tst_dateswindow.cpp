#include <QtTest>

#include "../TabTestSupport.h"
#include "coin/CoinState.h"
#include "dates/DatesWindow.h"
#include "marriage/MarriageTab.h"
#include "report/PreviewWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>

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
            QVERIFY(list->topLevelItem(i)->text(4).startsWith(u"23:30-00:30 น., 03:30-04:30 น."_s));
        }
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

        // Print: the month's page in the preview.
        button(&window, u"ButtonDatesPrint"_s)->click();
        auto *preview = window.findChild<report::PreviewWindow *>(u"DatesPreview"_s);
        QVERIFY(preview && preview->isVisible() && preview->page());
        QCOMPARE(preview->page()->caption(u"Month"_s), u"เดือนกรกฎาคม พ.ศ. 2568"_s);
        preview->close();

        // A range past the data's end: the message names the span, the days
        // stay.
        const QList<dates::ListedDay> before = window.days();
        window.findChild<QSpinBox *>(u"SpinDatesFromYear"_s)->setValue(2600);
        window.findChild<QComboBox *>(u"ComboDatesFromMonth"_s)->setCurrentIndex(11);
        button(&window, u"ButtonDatesApply"_s)->click();
        QCOMPARE(scene.errors.size(), 1);
        QVERIFY(scene.errors[0].contains(u"31 ธันวาคม 2600"_s));
        QCOMPARE(window.days(), before);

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

    // The coin tab's button follows the print button (a valid pair).
    void coinButtonFollowsThePair()
    {
        QWidget tab;
        auto *print = new QPushButton(&tab);
        print->setEnabled(false);
        coin::CoinState state;
        QPushButton *ics = dates::addCoinIcsButton(&tab, print, {0, 0, 75, 25},
                                                   [&state]() -> const coin::CoinState & { return state; });
        QVERIFY(!ics->isEnabled());
        print->setEnabled(true);
        QVERIFY(ics->isEnabled());
        print->setEnabled(false);
        QVERIFY(!ics->isEnabled());
    }
};

QTEST_MAIN(TestDatesWindow)
#include "tst_dateswindow.moc"
