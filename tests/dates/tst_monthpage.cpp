/*
 * Lays out one 31-day month as a page, then checks a few captions by item name and the geometry of
 * the text items.
 */
#include <QtTest>

#include "dates/MonthPage.h"
#include "tests/dates/MonthPageFixture.h"
#include "report/Output.h"

using namespace Qt::StringLiterals;

using datestest::allHours;
using datestest::fullMonth;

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
        // The caption uses the Buddhist Era: 2025 + 543 = 2568.
        QCOMPARE(page.caption(u"Month"_s), u"เดือนมกราคม พ.ศ. 2568"_s);
        QCOMPARE(page.caption(u"Full1"_s), u"ใช้ได้ทั้งหมด"_s);
        QVERIFY(!page.item(u"Full3"_s));
        QCOMPARE(page.caption(u"MonthPillar3"_s), u"ชวด ห้าม"_s);
        // Left, top, width and height, so the right edge is 200 and the bottom 287. A box that
        // touches an edge still counts as inside.
        const QRectF sheet(10, 10, 190, 277);
        std::vector<QRectF> texts;
        for (const report::Item &item : page.items()) {
            if (item.kind != report::ItemKind::Text)
                continue;
            QVERIFY2(sheet.contains(item.rect), qPrintable(item.name));
            // Comparing with earlier boxes only covers each pair once. Boxes that merely share an
            // edge do not intersect.
            for (const QRectF &other : texts)
                QVERIFY2(!other.intersects(item.rect), qPrintable(item.name));
            texts.push_back(item.rect);
        }
    }
};

QTEST_MAIN(TestMonthPage)
#include "tst_monthpage.moc"
