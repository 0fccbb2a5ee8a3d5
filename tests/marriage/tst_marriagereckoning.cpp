/*
 * Exercises the marriage reckoning from typed input to laid-out page. Years and parents' entries
 * go through the same exit functions the tab uses, which write codes into a MarriageState. The
 * calculation then reads those codes and fills the clash labels, the marks and the lists of usable
 * branches in that same state. The page tests start from RunMarriageReckoning, which takes the
 * entered state with a print context and returns a finished page, so they make no separate
 * calculation call. Entries must come before the calculation, because a fresh state already holds
 * codes of its own.
 */
#include <QtTest>

#include "marriage/MarriageReckoning.h"
#include "report/PageRenderer.h"

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;
using marriage::MarriageState;
using marriage::Parent;
using marriage::Spouse;
using marriage::UsableList;

namespace {

// The bounds matter to the data rows: 2443 is the first accepted year, while 2700 lies outside and
// 256 only begins such entries as 2560.
QStringList yearItems()
{
    QStringList years;
    for (int y = 2443; y <= 2600; ++y)
        years << QString::number(y);
    return years;
}

// The couple entered as the tab takes them: years, then parents.
MarriageState couple(const QString &groom, const QString &bride, const QString &groomFather = QString(),
                     const QString &brideMother = QString())
{
    MarriageState s;
    // QVERIFY leaves its function with a bare return, which does not compile in one that returns a
    // value, so the checks sit in a void lambda called on the spot. A failed check leaves only the
    // lambda: the state is still returned, but the test is marked as failed.
    [&] {
        QVERIFY(marriage::YearBoxExit(s, Spouse::Groom, groom, yearItems()));
        QVERIFY(marriage::YearBoxExit(s, Spouse::Bride, bride, yearItems()));
        QVERIFY(marriage::ParentBoxExit(s, Parent::GroomFather, groomFather));
        QVERIFY(marriage::ParentBoxExit(s, Parent::GroomMother, QString()));
        QVERIFY(marriage::ParentBoxExit(s, Parent::BrideFather, QString()));
        QVERIFY(marriage::ParentBoxExit(s, Parent::BrideMother, brideMother));
    }();
    return s;
}

QString list(const MarriageState &s, UsableList which)
{
    QStringList codes;
    // Slots count from 1, and ListSlot gives a pointer to the member for that slot. Empty slots
    // are skipped, so nine filled slots come out as nine codes with no trailing commas.
    for (int k = 1; k <= 12; ++k) {
        if (!(s.*marriage::ListSlot(which, k)).isEmpty())
            codes << s.*marriage::ListSlot(which, k);
    }
    return codes.join(u',');
}

report::PrintContext on14December2024()
{
    // The fixed day keeps the expected texts independent of the clock: 2024 + 543 gives the 2567
    // printed as the current year, and 2568 follows as the next.
    return {QDate(2024, 12, 14), u"/"_s, u"TOVANE - Zuvuruv 2.88.0"_s};
}

} // namespace

class TestMarriageReckoning : public QObject
{
    Q_OBJECT

private slots:
    // A year box takes only a listed year, exactly, then its stem and
    // branch; a parent's box its entries, as "0" or the bare number.
    void entryChecks_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("branch");
        // Codes count from 2467, which is stem 1 and branch 1. 2510 lies 43 years later: 43 mod 10
        // is 3, giving stem 4, and 43 mod 12 is 7, giving branch 8.
        QTest::newRow("2510") << u"2510"_s << true << u"4"_s << u"8"_s;
        QTest::newRow("2567") << u"2567"_s << true << u"1"_s << u"5"_s;
        // This year lies 24 before 2467, so the remainders must wrap upwards: -24 becomes 6 mod 10
        // and 0 mod 12, giving stem 7 and branch 1.
        QTest::newRow("2443") << u"2443"_s << true << u"7"_s << u"1"_s;
        // A refused year leaves the holders as a new state has them, 1 and 1, which is what this
        // row and the two after it expect.
        QTest::newRow("not listed") << u"2700"_s << false << u"1"_s << u"1"_s;
        QTest::newRow("a prefix") << u"256"_s << false << u"1"_s << u"1"_s;
        QTest::newRow("with a blank") << u" 2510"_s << false << u"1"_s << u"1"_s;
    }

    void entryChecks()
    {
        QFETCH(QString, year);
        QFETCH(bool, accepted);
        QFETCH(QString, stem);
        QFETCH(QString, branch);
        MarriageState s;
        QCOMPARE(marriage::YearBoxExit(s, Spouse::Bride, year, yearItems()), accepted);
        QCOMPARE(s.ComboBoxYearGirl1, stem);
        QCOMPARE(s.ComboBoxYearGirl2, branch);
    }

    void parentBoxes()
    {
        MarriageState s;
        QVERIFY(marriage::ParentBoxExit(s, Parent::GroomMother, u"05 = มะโรง"_s));
        QCOMPARE(s.ComboBoxMaYearBoy2, u"5"_s);
        // The leading blank makes the text differ from the entry accepted above. The call reports
        // false and the holder keeps the 5 from before.
        QVERIFY(!marriage::ParentBoxExit(s, Parent::GroomMother, u" 05 = มะโรง"_s));
        QCOMPARE(s.ComboBoxMaYearBoy2, u"5"_s);
        // An empty box is valid input, not an error: it stands for no parent and stores 0,
        // replacing the earlier 5.
        QVERIFY(marriage::ParentBoxExit(s, Parent::GroomMother, QString()));
        QCOMPARE(s.ComboBoxMaYearBoy2, u"0"_s);
        QCOMPARE(s.ComboBoxMaYearBoy1, u"1"_s);
    }

    // The compatibility of the three couples: clashes, marks and lists.
    void compatibility_data()
    {
        QTest::addColumn<MarriageState>("state");
        QTest::addColumn<QString>("clashes"); // groom, bride, four parents
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("month");
        // The branches 8 and 11 clash with those six places on, 2 and 5. The base list loses these
        // and also 11, the value of Label_numnengkengchong for this couple. Hours further lose 4,
        // from Label_yarmzingbud. Months drop from the base list 3, 4, 8, 9 and 10, which stand in
        // the marks tested by IsRaseeDeangUsable.
        QTest::newRow("2510 and 2513") << couple(u"2510"_s, u"2513"_s) << u"2,5,0,0,0,0"_s
                                       << u"1,3,4,6,7,8,9,10,12"_s << u"1,3,6,7,8,9,10,12"_s << u"1,6,7,12"_s;
        // The parents' branches 3 and 12 add the clashes 9 and 6, so exactly these two codes
        // disappear from the base and hour lists of the row above. The month list loses only 6, as
        // 9 was already out. Parents left empty keep a clash of 0, which strikes no branch.
        QTest::newRow("with two parents")
            << couple(u"2510"_s, u"2513"_s, u"03 = ขาล"_s, u"12 = กุน"_s) << u"2,5,9,0,0,6"_s
            << u"1,3,4,7,8,10,12"_s << u"1,3,7,8,10,12"_s << u"1,7,12"_s;
        // Both years give branch 11, so the two clashes coincide at 5 and strike a single branch.
        // That leaves eleven codes, the longest base list among these rows.
        QTest::newRow("eleven usable") << couple(u"2489"_s, u"2477"_s) << u"5,5,0,0,0,0"_s
                                       << u"1,2,3,4,6,7,8,9,10,11,12"_s << u"1,2,3,6,7,8,9,10,11,12"_s
                                       << u"1,7,12"_s;
    }

    void compatibility()
    {
        QFETCH(MarriageState, state);
        QFETCH(QString, clashes);
        QFETCH(QString, base);
        QFETCH(QString, hour);
        QFETCH(QString, month);
        // The calculation writes its results into the state it reads from. QFETCH made a local
        // copy, so the data row itself stays unchanged.
        marriage::ButtonCalcAuspiceMarryClick(state);
        QCOMPARE(QStringList({state.LabelRSLchildchong, state.LabelRSLchong, state.LabelRSLporchildchong,
                              state.LabelRSLmachildchong, state.LabelRSLporchong, state.LabelRSLmachong})
                     .join(u','),
                 clashes);
        QCOMPARE(list(state, UsableList::Base), base);
        // Days and years are expected to equal the base list in every row; only hours and months
        // have expectations of their own.
        QCOMPARE(list(state, UsableList::Day), base);
        QCOMPARE(list(state, UsableList::Year), base);
        QCOMPARE(list(state, UsableList::Hour), hour);
        QCOMPARE(list(state, UsableList::Month), month);
    }

    void theMarksOf2510And2513()
    {
        MarriageState s = couple(u"2510"_s, u"2513"_s);
        marriage::ButtonCalcAuspiceMarryClick(s);
        // The order here must match the string compared below, since a mismatch shows only as a
        // position among 23 values. The first twelve form six pairs whose codes stand six apart,
        // such as 5 and 11 or 12 and 6.
        const QStringList marks{s.Label_asonejorsol1, s.Label_asonejorsol2, s.Label_asonejorbol1,
                                s.Label_asonejorbol2, s.Label_kordpormajorsol1, s.Label_kordpormajorsol2,
                                s.Label_kordpormajorbol1, s.Label_kordpormajorbol2, s.Label_dornlarp1,
                                s.Label_dornlarp2, s.Label_dornchok1, s.Label_dornchok2,
                                s.Label_numnengkeng, s.Label_numnengkengchong, s.Label_gozingchild,
                                s.Label_gozinghing, s.Label_dernhorrang, s.Label_yarmzingbud,
                                s.Label_tigereatson, s.Labelpoyovjorbol, s.Labelpoyovjorsol,
                                s.Labeltisolsiljorbol, s.Labeltisolsiljorsol};
        QCOMPARE(marks.join(u','), u"5,11,4,10,3,9,2,8,1,7,12,6,5,11,9,8,4,4,5,11,5,4,9"_s);
        // Stem and branch of the bride come first, 7 and 11 from 2513, then those of the groom, 4
        // and 8 from 2510.
        QCOMPARE(QStringList({s.LabelRSB, s.LabelRSL, s.LabelRSBchild, s.LabelRSLchild}).join(u','),
                 u"7,11,4,8"_s);
    }

    // A second press starts from empty lists.
    void aSecondPressLeavesNothingOfTheFirst()
    {
        MarriageState s = couple(u"2489"_s, u"2477"_s);
        marriage::ButtonCalcAuspiceMarryClick(s);
        // Slots fill from the front without gaps: with only branch 5 struck out, the eleventh slot
        // holds 12. This shows that the first press really filled the slots checked for leftovers
        // below.
        QCOMPARE(s.labelusedrasee11, u"12"_s);
        QVERIFY(marriage::YearBoxExit(s, Spouse::Groom, u"2510"_s, yearItems()));
        QVERIFY(marriage::YearBoxExit(s, Spouse::Bride, u"2513"_s, yearItems()));
        marriage::ButtonCalcAuspiceMarryClick(s);
        QCOMPARE(list(s, UsableList::Base), u"1,3,4,6,7,8,9,10,12"_s);
        // The second couple has nine usable branches, so slots 10 and 11 would still show the
        // first couple's codes if the calculation did not empty them.
        QCOMPARE(s.labelusedrasee10, QString());
        QCOMPARE(s.Labelusedraseeone11, QString());
    }

    // The filled page, item by item.
    void thePageOf2510And2513()
    {
        MarriageState s = couple(u"2510"_s, u"2513"_s);
        const report::Page page = marriage::RunMarriageReckoning(s, on14December2024());
        // File names are a prefix and a code: O4 for the groom's stem, B8 for his branch. A parent
        // not entered and a list slot past the end take the pictures ending in 0, BS0 and OS0.
        const QList<std::pair<QString, QString>> pictures{
            {u"QRImageRSBchild"_s, u"O4.BMP"_s},  {u"QRImageRSB"_s, u"O7.BMP"_s},
            {u"QRImageRSLchild"_s, u"B8.BMP"_s},  {u"QRImageRSL"_s, u"B11.BMP"_s},
            {u"QRImage_numnengkeng"_s, u"B5.BMP"_s}, {u"QRImageRSLpor"_s, u"BS0.BMP"_s},
            {u"QRImageRSLmachildchong"_s, u"BS0.BMP"_s}, {u"QRImageraseeyam9"_s, u"OS0.BMP"_s},
            {u"QRImagetangeigjueninglang1"_s, u"B2.BMP"_s}, {u"QRImagetangeigjueninglang2"_s, u"B8.BMP"_s},
            {u"QRImagetangeigjueninglangnext1"_s, u"B1.BMP"_s},
            {u"QRImagetangeigjueninglangnext2"_s, u"B9.BMP"_s},
        };
        for (const auto &[item, file] : pictures)
            QCOMPARE(page.picture(item), file);
        // A caption is a slash and the code, or empty where there is none. The hour list of this
        // couple has eight entries, so slot 8 reads /12 and slot 9 is empty; the month list ends
        // with 12 in slot 4.
        const QList<std::pair<QString, QString>> captions{
            {u"QRLabelRSBchild"_s, u"/4"_s}, {u"QRLabelRSL"_s, u"/11"_s},
            {u"QRLabelRSLchildchong"_s, u"/2"_s}, {u"QRLabelRSLchong"_s, u"/5"_s},
            {u"QRLabel_numnengkengchong"_s, u"/11"_s}, {u"QRLabelRSLpor"_s, QString()},
            {u"QRLabelRSLporchong"_s, QString()}, {u"QRLabelraseeyam8"_s, u"/12"_s},
            {u"QRLabelraseeyam9"_s, QString()}, {u"QRLabelraseedeang4"_s, u"/12"_s},
            {u"QRLabelcurrentdate2"_s, u"วันที่ 14/12/2567"_s}, {u"QRLabelYearNow"_s, u"2567"_s},
            {u"QRLabelYearNext"_s, u"2568"_s},
        };
        for (const auto &[item, text] : captions)
            QCOMPARE(page.caption(item), text);
        // Only the ending is compared here, and its case counts: this name ends in lower case,
        // unlike those in the table above.
        QCOMPARE(page.picture(u"QRImagekozing"_s).right(4), u".bmp"_s);
        QVERIFY(page.caption(u"QRLabelCredit1"_s).startsWith(u"TOVANE - Zuvuruv 2.88.0"_s));
    }

    // The eleventh usable branch shows in a sixth row of its column,
    // covering no other text or picture of the page.
    void theEleventhBranchReachesThePage()
    {
        MarriageState s = couple(u"2489"_s, u"2477"_s);
        const report::Page page = marriage::RunMarriageReckoning(s, on14December2024());
        // 794 by 1123 pixels is an A4 sheet at 96 dots per inch. The resolution is set explicitly
        // because the renderer takes its scale from the painter's device; 0.0254 is the length of
        // an inch in metres.
        QImage image(794, 1123, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(96 / 0.0254));
        image.setDotsPerMeterY(qRound(96 / 0.0254));
        QPainter painter(&image);
        const report::PageRenderer renderer = report::PageRenderer::forPainter(page, painter);
        // Only these two columns reach an eleventh entry for this couple; its hour list has ten
        // codes and its month list three.
        for (const UsableList list : {UsableList::Day, UsableList::Year}) {
            const QString pictureItem = marriage::ListPictureItem(list, 11);
            const QString captionItem = marriage::ListCaptionItem(list, 11);
            QCOMPARE(page.picture(pictureItem), u"B12.BMP"_s);
            QCOMPARE(page.caption(captionItem), u"/12"_s);
            // The reference box is that of slot 9, so the eleventh entry has to begin below the
            // bottom edge of the ninth.
            const QRectF ten = renderer.itemBounds(*page.item(marriage::ListPictureItem(list, 9)), painter);
            for (const QString &name : {pictureItem, captionItem}) {
                const QRectF bounds = renderer.itemBounds(*page.item(name), painter);
                QVERIFY2(bounds.top() > ten.bottom(), qPrintable(name));
                for (const report::Item &other : page.items()) {
                    // Items placed exactly at the origin count as hidden and are left out. The
                    // picture and caption of the entry may meet each other, and lines and frames
                    // are not compared.
                    const bool hidden = other.rect.topLeft() == QPointF(0, 0);
                    if (other.name == name || hidden || other.name == pictureItem || other.name == captionItem
                        || (other.kind != report::ItemKind::Text && other.kind != report::ItemKind::Picture))
                        continue;
                    QVERIFY2(!bounds.intersects(renderer.itemBounds(other, painter)),
                             qPrintable(name + u" covers "_s + other.name));
                }
            }
        }
    }

    // The slots of the four columns stand where the page's grid has them,
    // the lonely stars' texts are maroon, and the logo is drawn over every
    // item stacked beneath it.
    void columnsColoursAndTheLogo()
    {
        MarriageState s = couple(u"2489"_s, u"2477"_s);
        const report::Page page = marriage::RunMarriageReckoning(s, on14December2024());
        const std::pair<UsableList, QPointF> secondSlots[] = {
            {UsableList::Hour, {77.0, 128.3}},
            {UsableList::Day, {110.3, 128.3}},
            {UsableList::Month, {143.7, 128.3}},
            {UsableList::Year, {177.0, 128.3}},
        };
        for (const auto &[list, at] : secondSlots) {
            // Positions are compared with a tolerance because they are floating-point values,
            // which need not match the written decimals exactly.
            const QPointF place = page.item(marriage::ListPictureItem(list, 2))->rect.topLeft();
            QVERIFY2(qAbs(place.x() - at.x()) < 1e-9 && qAbs(place.y() - at.y()) < 1e-9,
                     qPrintable(marriage::ListPictureItem(list, 2)));
        }
        for (const QString &name : {u"QRLabel49"_s, u"QRLabel50"_s, u"QRLabel51"_s, u"QRLabel52"_s, u"QRLabel53"_s})
            QCOMPARE(page.item(name)->colour, QColor(128, 0, 0));

        const std::vector<report::Item> &items = page.items();
        // The position in the vector is the drawing order, so the iterator found here also tells
        // which items are painted before the logo.
        const auto logo = std::find_if(items.begin(), items.end(),
                                       [](const report::Item &i) { return i.name == u"QRImageLogo"_s; });
        QVERIFY(logo != items.end());
        int beneath = 0;
        for (auto it = items.begin(); it != items.end(); ++it) {
            // An item counts as stacked when its top-left corner lies within the logo's rectangle.
            // Invisible items are passed over, as they cannot be drawn over anything.
            if (it != logo && it->visible && logo->rect.contains(it->rect.topLeft())) {
                ++beneath;
                QVERIFY2(it < logo, qPrintable(it->name + u" is drawn over the logo"_s));
            }
        }
        // Without this count the loop would also pass if no item lay beneath the logo at all.
        QVERIFY(beneath > 0);
    }
};

// The class is declared in a source file, so its generated meta-object code has to be included
// below; the test would not link without it.
QTEST_MAIN(TestMarriageReckoning)
#include "tst_marriagereckoning.moc"
