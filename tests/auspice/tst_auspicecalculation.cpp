/*
 * Runs the auspice calculation on a plain AuspiceState, with no widgets, and compares the
 * resulting text fields with worked values. A state is filled as the tab's inputs would fill it,
 * the exit handlers run on the year and degree, and only then does CalculateAuspice read it. The
 * results are read back field by field or, for the usable and forbidden branches, through the slot
 * tables. The year and month stars are tested apart, since they need only a year or a branch name
 * and a month.
 */
#include <QtTest>

#include "auspice/AuspiceCalculation.h"
#include "auspice/AuspiceInputs.h"
#include "zodiac/DirectionReckoning.h"

using namespace Qt::StringLiterals;
using auspice::AuspiceState;

namespace {

// Fills the year, degree and persons and runs the year and degree exit handlers, which have to
// come before CalculateAuspice. Person texts may be given as list items such as "01 = ชวด"; they
// are stored bare.
AuspiceState prepared(const QString &year, const QString &degree, const QString &person1,
                      const QString &person2)
{
    AuspiceState s;
    QStringList years;
    for (int y = 2468; y <= 2599; ++y)
        years << QString::number(y);
    s.ComboBoxBudhaYearProcess = year;
    auspice::ComboBoxBudhaYearProcessExit(s, years);
    s.Editaspectbackofhome = degree;
    auspice::EditaspectbackofhomeExit(s);
    s.ComboBoxperson1 = auspice::BarePersonText(person1);
    s.ComboBoxperson2 = auspice::BarePersonText(person2);
    return s;
}

// Reads one of the two result lists in slot order, placeholders included, so callers can check
// positions as well as contents.
QStringList list(const AuspiceState &s, bool usable)
{
    QStringList out;
    for (const auto &slot : usable ? zodiac::CanUsedSlots() : zodiac::CannotUsedSlots())
        out << s.*slot.member;
    return out;
}

} // namespace

class TestAuspiceCalculation : public QObject
{
    Q_OBJECT

private slots:
    void barePersonTexts()
    {
        // The number and equals sign are cut off; a text without them, or an empty one, comes back
        // unchanged.
        QCOMPARE(auspice::BarePersonText(u"01 = ชวด"_s), u"ชวด"_s);
        QCOMPARE(auspice::BarePersonText(u"12 = กุน"_s), u"กุน"_s);
        QCOMPARE(auspice::BarePersonText(u"(ไม่มี)"_s), u"(ไม่มี)"_s);
        QCOMPARE(auspice::BarePersonText(QString()), QString());
    }

    void persons()
    {
        AuspiceState s = prepared(u"2547"_s, u"10"_s, u"01 = ชวด"_s, u"(ไม่มี)"_s);
        // The date is fixed, so the result does not depend on the day of the run; 2004 is the
        // Buddhist year 2547 used above.
        auspice::CalculateAuspice(s, QDate(2004, 3, 5));
        // A clash is the branch six places on, around the twelve: branch 1 gives 7, and the year's
        // branch 9 gives 15 - 12 = 3.
        QCOMPARE(s.Labelcodeperson1, u"1"_s);
        QCOMPARE(s.Labelclashcodeperson1, u"7"_s);
        QCOMPARE(s.labelevilreturntreasurycodeperson1, u"8"_s);
        // The choice "(ไม่มี)" is no branch, so all three of its codes stay empty.
        QCOMPARE(s.Labelcodeperson2, QString());
        QCOMPARE(s.Labelclashcodeperson2, QString());
        QCOMPARE(s.labelevilreturntreasurycodeperson2, QString());
        QCOMPARE(s.LabelcodeYearProcess, u"9"_s);
        QCOMPARE(s.LabelclashcodeYearProcess, u"3"_s);
    }

    void directionSlots_data()
    {
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QStringList>("slot1");  // code, clash, master, means, treasury
        QTest::addColumn<QStringList>("slot2");
        // Ten degrees lies inside branch 1, so the second slot stays empty.
        QTest::newRow("off the edges") << u"10"_s
                                       << QStringList{u"1"_s, u"7"_s, u"7"_s, u"3"_s, u"11"_s}
                                       << QStringList(5, QString());
        // Each branch spans 30 degrees, with branch 1 centred on 0, so 45 is the border of
        // branches 2 and 3 and both slots are filled.
        QTest::newRow("edge at 45") << u"45"_s << QStringList{u"2"_s, u"8"_s, u"7"_s, u"3"_s, u"11"_s}
                                    << QStringList{u"3"_s, u"9"_s, u"10"_s, u"6"_s, u"2"_s};
    }

    void directionSlots()
    {
        QFETCH(QString, degree);
        QFETCH(QStringList, slot1);
        QFETCH(QStringList, slot2);
        AuspiceState s = prepared(u"2547"_s, degree, u"01 = ชวด"_s, QString());
        auspice::CalculateAuspice(s, QDate(2004, 3, 5));
        QCOMPARE((QStringList{s.Labelcodeaspectperform1, s.Labelclashcodeaspectperform1,
                              s.Labelevilmastercodeaspectperform1, s.Labelevilmeanscodeaspectperform1,
                              s.Labeleviltreasurycodeaspectperform1}),
                 slot1);
        QCOMPARE((QStringList{s.Labelcodeaspectperform2, s.Labelclashcodeaspectperform2,
                              s.Labelevilmastercodeaspectperform2, s.Labelevilmeanscodeaspectperform2,
                              s.Labeleviltreasurycodeaspectperform2}),
                 slot2);
    }

    // Every branch lands in exactly one list, in rising order, and a second
    // run gives the same fields.
    void listsHoldEveryBranchOnce()
    {
        AuspiceState s = prepared(u"2547"_s, u"10"_s, u"01 = ชวด"_s, u"05 = มะโรง"_s);
        auspice::CalculateAuspice(s, QDate(2004, 3, 5));
        QStringList codes;
        for (bool usable : {true, false}) {
            // Restarts for each list, as the rising order holds within a list and not across the
            // two.
            int last = 0;
            for (const QString &c : list(s, usable)) {
                // Slots without a branch are skipped; a placeholder such as "labelcanused1" would
                // convert to 0 and fail the order check.
                if (zodiac::IsFreeSlot(c, u"x"_s) || c.toLower().startsWith(u'l'))
                    continue;
                QVERIFY(c.toInt() > last);
                last = c.toInt();
                codes << c;
            }
        }
        // Both sides are sorted as text ("10" before "2"), which is enough here: a missing or
        // repeated branch still makes them differ.
        codes.sort();
        QStringList all;
        for (int n = 1; n <= 12; ++n)
            all << QString::number(n);
        all.sort();
        QCOMPARE(codes, all);
        // Back of house 10: branch 1 clash 7, evils 7 3 11; persons' clashes 7, 11;
        // year clash 3.
        QCOMPARE(list(s, false).mid(0, 3), (QStringList{u"3"_s, u"7"_s, u"11"_s}));

        // The second run starts from the filled state, so a field that added to its old value
        // instead of replacing it would show here.
        const AuspiceState first = s;
        auspice::CalculateAuspice(s, QDate(2004, 3, 5));
        for (const auto &f : AuspiceState::fields())
            QCOMPARE(s.*f.member, first.*f.member);
    }

    // Edges at 15, 105 and 195 forbid ten branches; persons whose clashes
    // are 4 and 12 forbid the rest.
    void everyBranchForbidden()
    {
        AuspiceState s = prepared(u"2547"_s, u"15"_s, u"10 = ระกา"_s, u"06 = มะเส็ง"_s);
        // The three edges touch branches 1 and 2, 4 and 5, and 7 and 8.
        s.Editaspectprominent = u"105"_s;
        QVERIFY(auspice::EditaspectprominentExit(s));
        s.Editaspectperform = u"195"_s;
        QVERIFY(auspice::EditaspectperformExit(s));
        auspice::CalculateAuspice(s, QDate(2004, 3, 5));
        // With nothing usable, each usable slot keeps its own numbered placeholder, while the
        // forbidden list runs from 1 to 12 in number order.
        QStringList placeholders, all;
        for (int n = 1; n <= 12; ++n) {
            placeholders << u"labelcanused%1"_s.arg(n);
            all << QString::number(n);
        }
        QCOMPARE(list(s, true), placeholders);
        QCOMPARE(list(s, false), all);
    }

    void yearStars_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("star");
        // The star falls by one a year and wraps from 1 to 9: 3 in 2567, 2 in 2568, 1 in 2569, 9
        // in 2570. January still takes the star of the year before, hence 4 and 1 in the January
        // rows. 2999 is 432 years after 2567, 48 whole rounds of nine, so it is 3 again.
        QTest::newRow("2567") << u"2567"_s << 3 << u"3"_s;
        QTest::newRow("2567 in January") << u"2567"_s << 1 << u"4"_s;
        QTest::newRow("2568") << u"2568"_s << 6 << u"2"_s;
        QTest::newRow("2570") << u"2570"_s << 12 << u"9"_s;
        QTest::newRow("2570 in January") << u"2570"_s << 1 << u"1"_s;
        QTest::newRow("2999") << u"2999"_s << 5 << u"3"_s;
    }

    void yearStars()
    {
        QFETCH(QString, year);
        QFETCH(int, month);
        QFETCH(QString, star);
        QCOMPARE(auspice::YearStar(year, month), star);
    }

    void monthStars_data()
    {
        QTest::addColumn<QString>("yearBranchName");
        QTest::addColumn<int>("month");
        QTest::addColumn<QStringList>("stars");
        QTest::addColumn<QStringList>("months");
        // Month stars also fall by one and wrap from 1 to 9. The month names wrap from 12 to 01
        // and keep two digits.
        QTest::newRow("f 5 in March") << u"ฉลู"_s << 3 << QStringList{u"4"_s, u"3"_s, u"2"_s, u"1"_s}
                                      << QStringList{u"04"_s, u"05"_s, u"06"_s};
        QTest::newRow("f 2 in December") << u"ขาล"_s << 12 << QStringList{u"1"_s, u"9"_s, u"8"_s, u"7"_s}
                                         << QStringList{u"01"_s, u"02"_s, u"03"_s};
        QTest::newRow("f 8 in January") << u"ชวด"_s << 1 << QStringList{u"9"_s, u"8"_s, u"7"_s, u"6"_s}
                                        << QStringList{u"02"_s, u"03"_s, u"04"_s};
        // Agrees with the January row of the same branch: ten months after 9 is 9 - 10 = -1, which
        // wraps to 8.
        QTest::newRow("November") << u"ชวด"_s << 11 << QStringList{u"8"_s, u"7"_s, u"6"_s, u"5"_s}
                                  << QStringList{u"12"_s, u"01"_s, u"02"_s};
    }

    void monthStars()
    {
        QFETCH(QString, yearBranchName);
        QFETCH(int, month);
        QFETCH(QStringList, stars);
        QFETCH(QStringList, months);
        // Only the branch name is set, as SetMonthStars needs no earlier calculation.
        AuspiceState s;
        s.ComboBoxYearProcess = yearBranchName;
        auspice::SetMonthStars(s, month);
        QCOMPARE((QStringList{s.Labelmonthstar1, s.Labelmonthstar2, s.Labelmonthstar3, s.Labelmonthstar4}),
                 stars);
        // Three month names for four stars: the first star belongs to the given month, which is
        // not listed.
        QCOMPARE((QStringList{s.Labelnextmonthstar1, s.Labelnextmonthstar2, s.Labelnextmonthstar3}), months);
    }
};

// Starts a core application only, so the tests need no display; a test that made a widget could
// not run here.
QTEST_GUILESS_MAIN(TestAuspiceCalculation)
#include "tst_auspicecalculation.moc"
