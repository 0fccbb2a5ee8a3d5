#include <QtTest>

#include "dates/MonthPage.h"
#include "report/Output.h"

using namespace Qt::StringLiterals;

namespace {

// A month in which every day is listed (the longest page), with every kind
// of mark.
QList<dates::ListedDay> fullMonth()
{
    QList<dates::ListedDay> days;
    for (int d = 1; d <= 31; ++d) {
        dates::ListedDay day;
        day.date = QDate(2025, 1, d);
        day.dayBranch = (d - 1) % 12 + 1;
        day.monthBranch = 1;
        day.yearBranch = 5;
        day.monthUsable = d % 3 != 0;
        day.yearUsable = d % 4 != 0;
        days << day;
    }
    return days;
}

dates::BranchLists allHours()
{
    dates::BranchLists lists;
    lists.reckoning = dates::Reckoning::Marriage;
    lists.day = lists.month = lists.year = lists.hour = dates::BranchSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    lists.persons = u"เจ้าบ่าว พ.ศ. 2510 (ปีมะแม), เจ้าสาว พ.ศ. 2513 (ปีจอ)"_s;
    return lists;
}

} // namespace

class TestMonthPage : public QObject
{
    Q_OBJECT

private slots:
    // Every row of the longest month lies on the sheet inside the margins,
    // and no two texts' boxes overlap (tests/pages measures the ink).
    void longestMonthFitsWithoutOverlap()
    {
        const report::Page page = dates::monthPage(allHours(), fullMonth(), 2025, 1, QDate(2024, 12, 14));
        QVERIFY(page.item(u"Date31"_s));
        QCOMPARE(page.caption(u"Month"_s), u"เดือนมกราคม พ.ศ. 2568"_s);
        QCOMPARE(page.caption(u"Full1"_s), u"ใช้ได้ทั้งหมด"_s);
        QVERIFY(!page.item(u"Full3"_s));
        QCOMPARE(page.caption(u"MonthPillar3"_s), u"ชวด ห้าม"_s);
        const QRectF sheet(10, 10, 190, 277);
        std::vector<QRectF> texts;
        for (const report::Item &item : page.items()) {
            if (item.kind != report::ItemKind::Text)
                continue;
            QVERIFY2(sheet.contains(item.rect), qPrintable(item.name));
            for (const QRectF &other : texts)
                QVERIFY2(!other.intersects(item.rect), qPrintable(item.name));
            texts.push_back(item.rect);
        }
    }
};

QTEST_MAIN(TestMonthPage)
#include "tst_monthpage.moc"
