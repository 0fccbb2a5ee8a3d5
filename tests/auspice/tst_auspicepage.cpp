/*
 * Checks what the printed auspice page shows for a given state. The helper fill runs the chain in
 * its required order: the year, the three directions, the persons, the calculation and last the
 * page, which takes its texts and pictures from the finished state. The tests then read page items
 * by name and compare captions, picture names and colours. A page holds what the state was when it
 * was filled, so a later change shows only after another FillAuspicePage.
 */
#include <QtTest>

#include "auspice/AuspiceCalculation.h"
#include "auspice/AuspiceInputs.h"
#include "auspice/AuspicePage.h"

using namespace Qt::StringLiterals;
using auspice::AuspiceState;

namespace {

const QDate kToday(2024, 3, 5);

// Start-up, the three directions in the user's order, the persons, the
// calculation and the page.
struct Filled
{
    AuspiceState state;
    report::Page page = auspice::NewAuspicePage();
};

// degrees must hold three texts in the order back of the house, prominent, perform. A step that
// fails ends the run through qFatal, because a function that returns a value cannot use QVERIFY.
Filled fill(const QString &year, const QStringList &degrees, const QString &person1 = u"01 = ชวด"_s,
            const QString &person2 = u"(ไม่มี)"_s, const QString &yearStar = QString())
{
    Filled f;
    AuspiceState &s = f.state;
    QStringList years;
    for (int y = 2468; y <= 2599; ++y)
        years << QString::number(y);
    s.ComboBoxBudhaYearProcess = year;
    if (!auspice::ComboBoxBudhaYearProcessExit(s, years))
        qFatal("year");
    // Order matters, since a leave overwrites the directions after it. With 140, 10, 10 the first
    // leave sets all three to 140 and the second sets the last two to 10; in reverse order all
    // three would end at 140.
    for (zodiac::Direction d : zodiac::kDirections) {
        s.*zodiac::ViewOf(d).edit = degrees.at(static_cast<int>(d));
        if (!auspice::LeaveDirectionEdit(s, d))
            qFatal("degree");
    }
    s.ComboBoxperson1 = auspice::BarePersonText(person1);
    s.ComboBoxperson2 = auspice::BarePersonText(person2);
    auspice::CalculateAuspice(s, kToday);
    // Another year star, as the calculation would have found it with its
    // star-5 palace.
    if (!yearStar.isEmpty()) {
        // Star and palace belong together, so both are replaced, and this happens before the page
        // is filled from them.
        s.Labelyearstar = yearStar;
        s.Labelwarning5 = auspice::Star5Palace(yearStar);
    }
    // The separator shapes the printed date, as in 05/03/2567, and the program caption ends up in
    // QRLabelCredit1.
    auspice::FillAuspicePage(f.page, s, {kToday, u"/"_s, u"TOVANE - Zuvuruv 2.88.0"_s});
    return f;
}

} // namespace

class TestAuspicePage : public QObject
{
    Q_OBJECT

private slots:
    void leanLabels_data()
    {
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("prev");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("slot2Mark");
        // The twelve sectors are 30 degrees wide, with edges at 15, 45, 75 and so on. At 45
        // branches 2 and 3 meet, so slot 2 is marked and the lean labels appear; 10 lies well
        // inside branch 1 and leaves slot 2 blank.
        QTest::newRow("edge at 45") << u"45"_s << u"เอียงถอย"_s << u"เอียงหน้า"_s << u"/"_s;
        QTest::newRow("off the edges") << u"10"_s << QString() << QString() << QString();
    }

    void leanLabels()
    {
        QFETCH(QString, degree);
        QFETCH(QString, prev);
        QFETCH(QString, back);
        QFETCH(QString, slot2Mark);
        const Filled f = fill(u"2567"_s, {degree, degree, degree});
        QCOMPARE(f.page.caption(u"QRLabelPrev1"_s), prev);
        QCOMPARE(f.page.caption(u"QRLabelBack1"_s), back);
        QCOMPARE(f.page.caption(u"QRLabelcodeaspectbackofhome2"_s), slot2Mark);
        QCOMPARE(f.page.caption(u"QRLabelclashcodeaspectbackofhome2"_s), slot2Mark);
        if (slot2Mark.isEmpty())
            QCOMPARE(f.page.picture(u"QRImageaspectbackofhome2"_s), u"os0.bmp"_s);
    }

    // 140 lies beyond the ordinary edge zone at 135: no slot-1 branch or
    // clash, no lean labels, but the slot-1 evils and slot 2 stay.
    void exemptZone()
    {
        // 140 lies in branch 6, whose sector starts at 135, so slot 2 shows BS6 and N6 while slot
        // 1 shows the blank os0 pictures.
        const Filled f = fill(u"2567"_s, {u"140"_s, u"10"_s, u"10"_s});
        QCOMPARE(f.page.picture(u"QRImageaspectbackofhome1"_s), u"os0.bmp"_s);
        QCOMPARE(f.page.picture(u"QRImageaspectbackofhomenumber1"_s), u"os0.bmp"_s);
        QCOMPARE(f.page.caption(u"QRLabelcodeaspectbackofhome1"_s), QString());
        QCOMPARE(f.page.picture(u"QRImageclashaspectbackofhome1"_s), u"os0.bmp"_s);
        QCOMPARE(f.page.caption(u"QRLabelPrev1"_s), QString());
        QCOMPARE(f.page.caption(u"QRLabelBack1"_s), QString());
        QCOMPARE(f.page.caption(u"QRLabelevilmeanscodeaspectbackofhome1"_s), u"/"_s);
        QCOMPARE(f.page.picture(u"QRImageaspectbackofhome2"_s), u"BS6.BMP"_s);
        QCOMPARE(f.page.picture(u"QRImageaspectbackofhomeNumber2"_s), u"N6.BMP"_s);
        // The prominent direction keeps its slot-1 branch.
        QCOMPARE(f.page.picture(u"QRImageaspectprominent1"_s), u"BS1.BMP"_s);
    }

    void noUsableBranch()
    {
        // Each degree is an edge where two branches meet: 15, 15 + 90 and 15 + 180. Together with
        // this year and both persons they leave none of the twelve branches usable.
        const Filled f = fill(u"2547"_s, {u"15"_s, u"105"_s, u"195"_s}, u"10 = ระกา"_s, u"06 = มะเส็ง"_s);
        QCOMPARE(f.page.caption(u"QRLabelUseAuspice4Tid"_s),
                 u"ไม่มี   *** ให้ใช้ฤกษ์ 4 ทิศ ( ฤกษ์ปลอดภัย )  แทน ***"_s);
        for (int k = 1; k <= 12; ++k) {
            // Picture names are compared with their case: these items use OS0.BMP for blank, where
            // others use os0.bmp.
            QCOMPARE(f.page.picture(u"QRImageCanuse%1"_s.arg(k)), u"OS0.BMP"_s);
            QCOMPARE(f.page.picture(u"QRImageCannotuse%1"_s.arg(k)), u"BS%1.BMP"_s.arg(k));
            QCOMPARE(f.page.picture(u"QRImageCCyn%1"_s.arg(k)), u"no.BMP"_s);
        }
    }

    void personTwoNone()
    {
        const Filled f = fill(u"2567"_s, {u"10"_s, u"10"_s, u"10"_s});
        QCOMPARE(f.page.caption(u"QRLabelperson2"_s), u"(ไม่มี)"_s);
        QCOMPARE(f.page.picture(u"QRImageperson2"_s), u"os0.bmp"_s);
        QCOMPARE(f.page.caption(u"QRLabelcodeperson2"_s), QString());
        QCOMPARE(f.page.caption(u"QRLabelperson1note"_s), u"อสูรบุคคล - จะเกิดเรื่องวุ่นวาย"_s);
    }

    // Star 5's palace and the warning window around it for the perform
    // direction: 22.4 below, 22.5 above, north 22.4 either way.
    void starFiveWarning_data()
    {
        QTest::addColumn<QString>("yearStar");
        QTest::addColumn<QString>("perform");
        QTest::addColumn<QString>("palace");
        QTest::addColumn<QString>("redItem");
        QTest::addColumn<bool>("warned");
        QTest::newRow("star 5 centre") << u"5"_s << u"0"_s << u"Center"_s << u"QRLabelyearstar1"_s << false;
        // The window around 135 runs from 135 - 22.4 = 112.6 to 135 + 22.5 = 157.5, both included;
        // one tenth beyond either end gives no warning.
        QTest::newRow("star 6, 112.6") << u"6"_s << u"112.6"_s << u"135"_s << u"QRLabelyearstar9"_s << true;
        QTest::newRow("star 6, 157.5") << u"6"_s << u"157.5"_s << u"135"_s << u"QRLabelyearstar9"_s << true;
        QTest::newRow("star 6, 112.5") << u"6"_s << u"112.5"_s << u"135"_s << u"QRLabelyearstar9"_s << false;
        QTest::newRow("star 6, 157.6") << u"6"_s << u"157.6"_s << u"135"_s << u"QRLabelyearstar9"_s << false;
        // Around north the lower end wraps: 360 - 22.4 = 337.6 still warns, 337.5 does not.
        QTest::newRow("star 9, 22.4") << u"9"_s << u"22.4"_s << u"0"_s << u"QRLabelyearstar6"_s << true;
        QTest::newRow("star 9, 337.6") << u"9"_s << u"337.6"_s << u"0"_s << u"QRLabelyearstar6"_s << true;
        QTest::newRow("star 9, 22.5") << u"9"_s << u"22.5"_s << u"0"_s << u"QRLabelyearstar6"_s << false;
        QTest::newRow("star 9, 337.5") << u"9"_s << u"337.5"_s << u"0"_s << u"QRLabelyearstar6"_s << false;
        QTest::newRow("star 1") << u"1"_s << u"180"_s << u"180"_s << u"QRLabelyearstar5"_s << true;
        QTest::newRow("star 2") << u"2"_s << u"45"_s << u"45"_s << u"QRLabelyearstar4"_s << true;
        QTest::newRow("star 3") << u"3"_s << u"10"_s << u"270"_s << u"QRLabelyearstar3"_s << false;
        QTest::newRow("star 4") << u"4"_s << u"315"_s << u"315"_s << u"QRLabelyearstar2"_s << true;
        QTest::newRow("star 8") << u"8"_s << u"202.6"_s << u"225"_s << u"QRLabelyearstar7"_s << true;
    }

    void starFiveWarning()
    {
        QFETCH(QString, yearStar);
        QFETCH(QString, perform);
        QFETCH(QString, palace);
        QFETCH(QString, redItem);
        QFETCH(bool, warned);
        const Filled f = fill(u"2567"_s, {u"10"_s, u"10"_s, perform}, u"01 = ชวด"_s, u"(ไม่มี)"_s, yearStar);
        QCOMPARE(f.state.Labelwarning5, palace);
        // Goes through all the cells, so the test also fails if a second one turns red beside the
        // right one.
        for (const auspice::YearStarCell &cell : auspice::YearStarCells())
            QCOMPARE(f.page.item(cell.item)->colour == QColor(Qt::red), cell.item == redItem);
        QCOMPARE(f.page.caption(redItem), u"5"_s);
        QCOMPARE(!f.page.caption(u"QRLabelwarning5"_s).isEmpty(), warned);
    }

    void directionSummary()
    {
        // 2547: clash 3, evils 7 6 8; decline degree 0. Back of the house at
        // 60 (branch 3, broken); the others at 100 (branch 4, no status).
        AuspiceState s;
        QStringList years{u"2547"_s};
        s.ComboBoxBudhaYearProcess = u"2547"_s;
        QVERIFY(auspice::ComboBoxBudhaYearProcessExit(s, years));
        s.Editaspectbackofhome = u"60"_s;
        QVERIFY(auspice::EditaspectbackofhomeExit(s));
        // The first leave put 60 on all three directions. This one moves the prominent and the
        // perform direction to 100, so only the back of the house is still broken.
        s.Editaspectprominent = u"100"_s;
        QVERIFY(auspice::EditaspectprominentExit(s));
        s.ComboBoxperson1 = u"ชวด"_s;
        auspice::CalculateAuspice(s, kToday);
        report::Page page = auspice::NewAuspicePage();
        auspice::FillAuspicePage(page, s, {kToday, u"/"_s, u"x"_s});
        QCOMPARE(page.caption(u"QRLabelTidTodToy"_s), u"*** ทิศหลังบ้านเป็นทิศแตกสลาย ***"_s);

        // A perform direction at 10 declines (decline degree 0) and comes first.
        s.Editaspectperform = u"10"_s;
        QVERIFY(auspice::EditaspectperformExit(s));
        // Set by hand after the leave, which writes this status itself, because 10 lies in branch
        // 1 and is not one of the evils. The calculation is not run again; the page builds the
        // summary from the state.
        s.Labelaspectperformstatus = u"เป็นทิศอสูร"_s;
        // The back of the house is still broken at 60, but its message gives way to those of the
        // perform direction.
        auspice::FillAuspicePage(page, s, {kToday, u"/"_s, u"x"_s});
        QCOMPARE(page.caption(u"QRLabelTidTodToy"_s),
                 u"*** ทิศกระทำการเป็นทิศอสูร, ทิศกระทำการเป็นทิศถดถอย ***"_s);
    }

    void datesAndNobleman()
    {
        const Filled f = fill(u"2567"_s, {u"10"_s, u"10"_s, u"10"_s});
        // The page prints years of the Buddhist Era: 2024 + 543 = 2567.
        QCOMPARE(f.page.caption(u"QRLabelcurrentdate"_s), u"วันที่ 05/03/2567"_s);
        QCOMPARE(f.page.caption(u"QRLabelnumberyearstar"_s), u"ดาวปีจร 2567"_s);
        QCOMPARE(f.page.caption(u"QRLabelmonthnamestarcurrent"_s), u"มีนาคม"_s);
        QCOMPARE(f.page.caption(u"QRLabelmonthnamestarcurrentnext3"_s), u"มิถุนายน"_s);
        // Stem 1: nobleman branches 2 and 8.
        QCOMPARE(f.page.picture(u"QRImagetangeigjueninglang1"_s), u"BS2.BMP"_s);
        QCOMPARE(f.page.picture(u"QRImagetangeigjueninglang2"_s), u"BS8.BMP"_s);
        QVERIFY(f.page.caption(u"QRLabelCredit1"_s).contains(u"TOVANE - Zuvuruv 2.88.0"_s));
    }
};

QTEST_GUILESS_MAIN(TestAuspicePage)
#include "tst_auspicepage.moc"
