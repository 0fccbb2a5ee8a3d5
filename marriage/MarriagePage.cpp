/*
 * Lays out the printed wedding sheet and fills it from a result. NewMarriagePage places the fixed
 * texts and frames, then the changing items with blank pictures and empty texts, and the logo
 * last. FillMarriagePage then finds the changing items by name and gives them pictures and
 * captions from the state, the date and the window's caption. The item names are the bond between
 * the two steps, so a name changed in the layout must be changed in the filling as well. Positions
 * and sizes are in millimetres.
 */
#include "MarriagePage.h"

#include "common/ProgramInfo.h"
#include "report/BranchColumn.h"
#include "zodiac/RelationTables.h"
#include "zodiac/ZodiacVocabulary.h"

#include <QColor>

using namespace Qt::StringLiterals;
using report::Page;

namespace marriage {

namespace {

const QSizeF kSignBox(4.5, 4.2);
const QSizeF kMarkBox(4.5, 4.5);
// One inch is 25.4 mm, and 25.4 / 96 is about 0.26.
constexpr qreal kPen = 0.26;  // a hairline, as 1 pixel at 96 per inch
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kMaroon(128, 0, 0);
// Fetched while the program's statics are set up, before main runs, so blankPicture must not
// depend on a global of another source file being constructed already.
const QString kBlank = report::blankPicture();

// Code "7" gives "B7.BMP". The code is not checked, and an empty one would give "B.BMP"; that is
// why the lists test for an empty code, and the parents for "0", before they call this.
QString branchPicture(const QString &code)
{
    return u"B"_s + code + u".BMP"_s;
}

// Same scheme as branchPicture with the letter O: code "3" gives "O3.BMP".
QString stemPicture(const QString &code)
{
    return u"O"_s + code + u".BMP"_s;
}

// A sign: its picture and, right of it, its caption "/n".
void addSign(Page &page, const QString &picture, QPointF at, const QString &caption, QPointF captionAt)
{
    // The first argument is the item's name, by which FillMarriagePage finds it later, and not a
    // file. The blank picture and the empty text hold the two places until then.
    page.addPicture(picture, QRectF(at, kSignBox), kBlank);
    page.addText(caption, captionAt, QString(), 12);
}

// Marks have their final picture from the start, so the filling never touches them.
void addMark(Page &page, const QString &name, QPointF at, bool tick)
{
    page.addPicture(name, QRectF(at, kMarkBox), tick ? u"tick.bmp"_s : u"cross.bmp"_s);
}

// The list columns: picture and caption item stems of each list.
struct ListItems
{
    // The stems become item names when the slot's number, 1 to 12, is appended, as in
    // QRImageraseeone7.
    const char *picture;
    const char *caption;
    qreal left;  // the left slot's picture
    qreal right; // the right slot's picture
};
// The list's enum value is the index, unchecked, so the rows must stay in the order of UsableList
// and number as many as its values. The base list has zeros for its columns because its items all
// lie at the corner beneath the logo and addDynamicItems does not read them.
const ListItems &listItems(UsableList list)
{
    static const ListItems items[5] = {
        {"QRImageusedrasee", "QRLabelusedrasee", 0, 0},
        {"QRImageraseeyam", "QRLabelraseeyam", 60.1, 77.0},
        {"QRImageraseeone", "QRLabelraseeone", 93.4, 110.3},
        {"QRImageraseedeang", "QRLabelraseedeang", 126.7, 143.7},
        {"QRImageraseepee", "QRLabelraseepee", 160.1, 177.0},
    };
    return items[static_cast<int>(list)];
}

// Two slots to a row make room for the 12 of a list. The steps between rows are not quite even
// (7.7 to 8.0), so a row's top is looked up here and not calculated.
const qreal kRowTops[6] = {128.3, 136.0, 143.9, 151.9, 159.8, 167.7};
// From its top at 62.4 the box ends at 173.4. The last row's pictures end at 167.7 + 4.2 = 171.9,
// just inside it.
constexpr qreal kColumnBoxHeight = 111.0; // six rows of slots

// The 36 pictures of the virtue table, by column and row (1–12).
QString virtueItem(int column, int row)
{
    // The first column takes QRImage10 and then QRImage12 to 22, stepping over QRImage11, which is
    // the cross beside the forbidden signs. The second column takes 23 to 34 and the third 35 to
    // 46; QRImage47 is the tick of the summary. Item names would clash if these ranges were moved
    // without regard to the marks.
    if (column == 0)
        return row == 1 ? u"QRImage10"_s : u"QRImage%1"_s.arg(10 + row);
    return u"QRImage%1"_s.arg(column == 1 ? 22 + row : 34 + row);
}

// The captions stacked beneath the logo stand a millimetre inside its
// corner: a slash leans left of where its text starts, and must not show
// beside the logo.
const QPointF kCaptionBeneathLogo(1.0, 1.0);

// The lonely stars' block lies below the sixth row of the year column.
constexpr qreal kLonelyShift = 3.0;

// The logo, drawn over the items stacked beneath it, so none of them shows.
void addLogo(Page &page)
{
    page.addPicture(u"QRImageLogo"_s, QRectF(0, 0, 28.8, 23.8), u"logo.bmp"_s);
}

// Places what is the same on every sheet. None of these items is touched by FillMarriagePage, so
// their texts and pictures have to be final here.
void addStaticItems(Page &page)
{
    page.addText(u"QRLabel1"_s, {91.5, 0.3}, u"ฤกษ์แต่งงาน"_s, 22, true);

    // One counter serves both boxes and rules, so the names run in the order of the calls: the
    // four boxes below are QRShape1 to 4 and the two rules after them QRShape5 and 6. A shape put
    // in between renumbers all that follow.
    int shape = 0;
    const auto box = [&](qreal x, qreal y, qreal w, qreal h) {
        page.addRectangle(u"QRShape%1"_s.arg(++shape), QRectF(x, y, w, h), kPen);
    };
    const auto rule = [&](QPointF a, QPointF b, qreal width = kPen) {
        page.addLine(u"QRShape%1"_s.arg(++shape), a, b, width);
    };

    // The sign table.
    box(56.4, 10.1, 33.6, 34.4);
    // Neighbouring boxes overlap by about a pen's width, so that their shared border prints as one
    // line: the first ends at 56.4 + 33.6 = 90.0 and this one starts at 89.7.
    box(89.7, 10.1, 33.3, 34.4);
    box(122.8, 10.1, 33.6, 34.4);
    box(156.1, 10.1, 33.9, 34.4);
    // The two rules part the table into three bands: headings, the birth signs (pictures from 24.6
    // and 29.9) and the clashes (pictures at 37.8).
    rule({56.4, 22.5}, {190.3, 22.5});
    rule({56.4, 36.0}, {190.3, 36.0});
    // The text rectangle lies 0.8 mm inside the column's left border, and centring within it keeps
    // the heading in the middle whatever the width of the font.
    page.addFixedText(u"QRLabel14"_s, QRectF(90.5, 11.1, 31.8, 5), u"น่ำนึ่งเก็ง"_s, 12, Qt::AlignHCenter);
    page.addFixedText(u"QRLabel6"_s, QRectF(90.5, 16.4, 31.8, 5), u"ราศีลูก"_s, 12, Qt::AlignHCenter);
    page.addFixedText(u"QRLabel21"_s, QRectF(123.6, 11.1, 32.0, 5), u"ฝ่ายเจ้าบ่าว"_s, 12, Qt::AlignHCenter);
    page.addFixedText(u"QRLabel15"_s, QRectF(156.9, 11.1, 32.3, 5), u"ฝ่ายเจ้าสาว"_s, 12, Qt::AlignHCenter);
    page.addText(u"QRLabel3"_s, {60.1, 16.4}, u"เจ้าบ่าว"_s, 12);
    page.addText(u"QRLabel4"_s, {77.0, 16.4}, u"เจ้าสาว"_s, 12);
    page.addText(u"QRLabel28"_s, {129.4, 16.4}, u"พ่อ"_s, 12);
    page.addText(u"QRLabel29"_s, {146.1, 16.4}, u"แม่"_s, 12);
    page.addText(u"QRLabel30"_s, {162.7, 16.4}, u"พ่อ"_s, 12);
    page.addText(u"QRLabel27"_s, {179.7, 16.4}, u"แม่"_s, 12);
    page.addText(u"QRLabel26"_s, {46.6, 29.9}, u"ปีเกิด"_s, 12);
    addMark(page, u"QRImage11"_s, {36.8, 37.6}, false);
    page.addText(u"QRLabel22"_s, {42.9, 37.3}, u"ราศีห้าม"_s, 12);

    // The good months.
    box(122.8, 47.4, 33.6, 15.3);
    // The ticks and their labels stand left of the box; the branches themselves come from
    // signPlaces at the same heights, 49.2 and 56.9. Moving a line here means moving its pair
    // there.
    addMark(page, u"QRImage8"_s, {102.7, 48.9}, true);
    page.addText(u"QRLabel13"_s, {108.2, 48.9}, u"เดือนโชค"_s, 12, false, kRed);
    addMark(page, u"QRImage9"_s, {102.7, 56.9}, true);
    page.addText(u"QRLabel8"_s, {108.2, 56.6}, u"เดือนลาภ"_s, 12, false, kRed);

    // The column table: hour, day, month, year.
    box(56.4, 62.4, 33.6, kColumnBoxHeight);
    box(89.7, 62.4, 33.6, kColumnBoxHeight);
    box(122.8, 62.4, 33.6, kColumnBoxHeight);
    box(156.1, 62.4, 33.9, kColumnBoxHeight);
    rule({56.4, 69.3}, {190.0, 69.3});
    rule({56.4, 102.7}, {190.0, 102.7});
    // Twice the usual pen, since this rule parts the marks to avoid, above, from the usable
    // branches, whose first row starts at 128.3.
    rule({56.4, 126.7}, {190.0, 126.7}, 2 * kPen);
    page.addText(u"QRLabel12"_s, {70.6, 63.2}, u"ยาม"_s, 12);
    page.addText(u"QRLabel16"_s, {104.8, 63.2}, u"วัน"_s, 12);
    page.addText(u"QRLabel17"_s, {137.1, 63.2}, u"เดือน"_s, 12);
    page.addText(u"QRLabel20"_s, {172.5, 63.2}, u"ปี"_s, 12);
    // The labels left of the table explain its rows, so each shares its height with a pair of
    // signs in signPlaces: this one, at 71.2, belongs to the two kordpormajorbol signs.
    addMark(page, u"QRImage1"_s, {14.3, 71.2}, false);
    page.addText(u"QRLabel5"_s, {20.4, 71.2}, u"เดือนเคราะห์พ่อ แม่ เจ้าบ่าว"_s, 12);
    addMark(page, u"QRImage2"_s, {14.6, 78.8}, false);
    page.addText(u"QRLabel18"_s, {20.6, 78.8}, u"เดือนเคราะห์พ่อ แม่ เจ้าสาว"_s, 12);
    addMark(page, u"QRImage3"_s, {26.5, 87.0}, false);
    page.addText(u"QRLabel2"_s, {32.5, 86.8}, u"เดือนอสูร เจ้าบ่าว"_s, 12);
    addMark(page, u"QRImage4"_s, {26.7, 95.0}, false);
    page.addText(u"QRLabel19"_s, {32.8, 94.7}, u"เดือนอสูร เจ้าสาว"_s, 12);
    addMark(page, u"QRImage5"_s, {14.6, 104.8}, false);
    page.addText(u"QRLabel10"_s, {20.6, 104.5}, u"ยามไร้บุตร"_s, 12);
    page.addText(u"QRLabel9"_s, {39.2, 104.5}, u"เดือนหอร้าง"_s, 12);
    addMark(page, u"QRImage6"_s, {10.6, 113.0}, false);
    page.addText(u"QRLabel7"_s, {16.7, 112.7}, u"พั้วง่วย"_s, 12);
    page.addText(u"QRLabel46"_s, {27.0, 112.7}, u":"_s, 12);
    page.addText(u"QRLabel11"_s, {32.0, 112.7}, u"เจ้าบ่าว"_s, 12);
    page.addText(u"QRLabel31"_s, {44.2, 112.7}, u"เจ้าสาว"_s, 12);
    addMark(page, u"QRImage7"_s, {10.6, 121.2}, false);
    page.addText(u"QRLabel32"_s, {16.7, 120.9}, u"ทิเซ้าซิ่ว"_s, 12);
    page.addText(u"QRLabel47"_s, {27.0, 120.9}, u":"_s, 12);
    page.addText(u"QRLabel33"_s, {32.0, 120.9}, u"เจ้าบ่าว"_s, 12);
    page.addText(u"QRLabel34"_s, {44.2, 120.9}, u"เจ้าสาว"_s, 12);
    addMark(page, u"QRImage47"_s, {18.8, 136.0}, true);
    page.addText(u"QRLabel59"_s, {24.3, 135.7}, u"*** สรุป ราศีที่ใช้ได้"_s, 14, true, kBlue);

    // The heavenly noble of this year and the next.
    page.addFixedText(u"QRLabel35"_s, QRectF(0.8, 147.9, 24.1, 5), u"เทียงอิกกุ้ยนั้ง"_s, 12, Qt::AlignHCenter,
                      false, kRed);
    box(0.0, 154.8, 10.6, 11.4);
    box(10.3, 154.8, 15.3, 11.4);

    // The virtue table.
    for (qreal left : {0.0, 8.5, 16.9})
        box(left, 170.7, 8.7, 81.0);
    // The first rule closes the headings; the other two part the twelve rows into groups of four,
    // in the wider gaps that virtueTops leaves after its fourth and eighth entries.
    for (qreal top : {185.2, 206.9, 228.9})
        rule({0.3, top}, {25.7, top});
    page.addFixedText(u"QRLabel45"_s, QRectF(0.8, 178.1, 7.1, 5), u"เดือน"_s, 12, Qt::AlignHCenter, false, kRed);
    page.addFixedText(u"QRLabel41"_s, QRectF(9.3, 172.2, 7.1, 5), u"เทียง"_s, 12, Qt::AlignHCenter, false, kRed);
    page.addFixedText(u"QRLabel42"_s, QRectF(9.3, 178.1, 7.1, 5), u"เต็ก"_s, 12, Qt::AlignHCenter, false, kRed);
    page.addFixedText(u"QRLabel43"_s, QRectF(17.7, 172.2, 7.1, 5), u"ง่วย"_s, 12, Qt::AlignHCenter, false, kRed);
    page.addFixedText(u"QRLabel44"_s, QRectF(17.7, 178.1, 7.1, 5), u"เต็ก"_s, 12, Qt::AlignHCenter, false, kRed);
    const qreal virtueTops[12] = {186.5, 191.3, 196.1, 201.1, 208.5, 213.5,
                                  218.3, 223.0, 230.5, 235.5, 240.5, 245.5};
    const qreal virtueLefts[3] = {2.1, 10.6, 19.1};
    const char *virtueFiles[3] = {"virtue_month", "virtue_tiande", "virtue_yuede"};
    // Rows count from 1 in the names but from 0 in the array of tops. Column 1, row 3 is item
    // QRImage25 with the file virtue_tiande3.bmp, placed at 10.6 across and 196.1 down.
    for (int column = 0; column < 3; ++column) {
        for (int row = 1; row <= 12; ++row)
            page.addPicture(virtueItem(column, row), QRectF(QPointF(virtueLefts[column], virtueTops[row - 1]), kSignBox),
                            QLatin1StringView(virtueFiles[column]) + QString::number(row) + u".bmp"_s);
    }

    // The rites.
    page.addText(u"QRLabel38"_s, {32.3, 173.6}, u"1. ฤกษ์สวมแหวนหมั้น"_s, 14);
    page.addText(u"QRLabel39"_s, {32.3, 187.6}, u"2. ฤกษ์ตั้งเตียง (ปูเตียง)"_s, 14);
    page.addText(u"QRLabel40"_s, {32.3, 202.1}, u"3."_s, 14);
    // The third rite is split into several items because underlining applies to a whole item and
    // only some of the words are to have it. addText hands back the item it added, so the flag can
    // be set at once.
    page.addText(u"QRLabel36"_s, {35.7, 202.1}, u"ฤกษ์"_s, 14).underline = true;
    page.addText(u"QRLabel37"_s, {43.1, 202.1}, u"(รับเจ้าสาว)"_s, 14);
    page.addText(u"QRLabel48"_s, {60.3, 202.1}, u"เข้าบ้านเจ้าบ่าว"_s, 14).underline = true;
    page.addText(u"QRLabel54"_s, {32.3, 216.2},
                 u"4. ฤกษ์ไหว้พ่อแม่เจ้าสาว ที่บ้านเจ้าสาว ( ตึงฉู่ ) หลังวันแต่ง เว้น 1 วันเป็นต้นไป"_s, 14);
    page.addText(u"QRLabel55"_s, {35.7, 223.8}, u"( วันที่ 1 วันแต่ง, วันที่ 2 เว้น, ตั้งแต่วันที่ 3 เป็นต้นไป )"_s, 14);
    page.addText(u"QRLabel56"_s, {35.7, 231.2},
                 u"พิธีหลัก  1.เลี้ยงต้อนรับลูกเขย  2.ไหว้บรรพบุรุษ  3.ลูกเขยเตรียมอั่งเปา ให้พ่อแม่เจ้าสาว"_s, 14);
    page.addText(u"QRLabel57"_s, {32.3, 245.3}, u"5. งานเลี้ยงฉลอง ( ไม่ต้องดูฤกษ์ - ดูตามความเหมาะสม )"_s, 14);

    // The lonely stars.
    const qreal s = kLonelyShift;
    // With the shift the block starts at 173.7, just clear of the column table's end at 173.4.
    // addDynamicItems adds the same shift to the two pictures, which keeps them in their boxes.
    box(164.3, 170.7 + s, 25.7, 10.6);
    // The upright rule ends at 189.8, the foot of the second box, so that the third box stays
    // undivided for the note that spans both columns.
    rule({177.0, 170.7 + s}, {177.0, 186.8 + s});
    box(164.3, 181.0 + s, 25.7, 5.8);
    box(164.3, 186.5 + s, 25.7, 5.8);
    page.addFixedText(u"QRLabel49"_s, QRectF(165.9, 170.9 + s, 10.1, 5), u"ชาย"_s, 12, Qt::AlignHCenter, false, kMaroon);
    page.addFixedText(u"QRLabel50"_s, QRectF(165.9, 175.7 + s, 10.1, 5), u"โกวซิ้ง"_s, 12, Qt::AlignHCenter, false, kMaroon);
    page.addFixedText(u"QRLabel51"_s, QRectF(178.3, 170.9 + s, 10.1, 5), u"หญิง"_s, 12, Qt::AlignHCenter, false, kMaroon);
    page.addFixedText(u"QRLabel52"_s, QRectF(178.3, 175.7 + s, 10.1, 5), u"กัวสัวะ"_s, 12, Qt::AlignHCenter, false, kMaroon);
    page.addFixedText(u"QRLabel53"_s, QRectF(164.8, 186.8 + s, 24.3, 5), u"ห้ามครบ 2 ตัว"_s, 12, Qt::AlignHCenter, false, kMaroon);

    // The footer.
    rule({0.5, 269.1}, {189.7, 269.1});
    page.addText(u"QRLabelCredit2"_s, {74.9, 264.1}, common::makerName(), 16, true);
    page.addText(u"QRLabelCredit3"_s, {2.6, 270.7}, common::makerWebAddress(), 12);
    page.addText(u"QRLabelCredit4"_s, {144.7, 270.7}, u"ปรึกษาโหราจารย์ก่อนใช้ฤกษ์"_s, 12);
}

// Sign pairs: picture, its place, caption, its place.
struct SignPlace
{
    // Both strings are item names. FillMarriagePage replaces the contents but never the places, so
    // a sign is moved on the sheet by its entry in signPlaces alone.
    QString picture;
    QPointF at;
    QString caption;
    QPointF captionAt;
};

// Built at the first call and shared afterwards. A picture and its caption do not always share a
// suffix: QRImagetisolsiljorbol goes with QRLabeltsb. Take both names from here when adding a line
// to the tables in FillMarriagePage.
const QList<SignPlace> &signPlaces()
{
    static const QList<SignPlace> places{
        {u"QRImageRSBchild"_s, {60.1, 24.6}, u"QRLabelRSBchild"_s, {66.4, 24.1}},
        {u"QRImageRSB"_s, {77.0, 24.6}, u"QRLabelRSB"_s, {83.3, 24.1}},
        {u"QRImageRSLchild"_s, {60.1, 29.9}, u"QRLabelRSLchild"_s, {66.4, 29.6}},
        {u"QRImageRSL"_s, {77.0, 29.9}, u"QRLabelRSL"_s, {83.3, 29.6}},
        {u"QRImage_numnengkeng"_s, {102.1, 29.9}, u"QRLabel_numnengkeng"_s, {108.5, 29.6}},
        {u"QRImageRSLporchild"_s, {126.7, 29.9}, u"QRLabelRSLporchild"_s, {132.8, 29.6}},
        {u"QRImageRSLmachild"_s, {143.4, 29.9}, u"QRLabelRSLmachild"_s, {149.8, 29.6}},
        {u"QRImageRSLpor"_s, {160.1, 29.9}, u"QRLabelRSLpor"_s, {166.2, 29.6}},
        {u"QRImageRSLma"_s, {176.7, 29.9}, u"QRLabelRSLma"_s, {183.1, 29.6}},
        {u"QRImageRSLchildchong"_s, {60.1, 37.8}, u"QRLabelRSLchildchong"_s, {66.4, 37.6}},
        {u"QRImageRSLchong"_s, {77.0, 37.8}, u"QRLabelRSLchong"_s, {83.3, 37.6}},
        {u"QRImage_numnengkengchong"_s, {102.1, 37.8}, u"QRLabel_numnengkengchong"_s, {108.5, 37.6}},
        {u"QRImageRSLporchildchong"_s, {126.7, 37.8}, u"QRLabelRSLporchildchong"_s, {132.8, 37.6}},
        {u"QRImageRSLmachildchong"_s, {143.4, 37.8}, u"QRLabelRSLmachildchong"_s, {149.8, 37.6}},
        {u"QRImageRSLporchong"_s, {159.8, 37.8}, u"QRLabelRSLporchong"_s, {166.2, 37.6}},
        {u"QRImageRSLmachong"_s, {176.7, 37.8}, u"QRLabelRSLmachong"_s, {183.1, 37.6}},
        {u"QRImage_dornchok1"_s, {126.7, 49.2}, u"QRLabel_dornchok1"_s, {133.1, 48.9}},
        {u"QRImage_dornchok2"_s, {143.7, 49.2}, u"QRLabel_dornchok2"_s, {150.0, 48.9}},
        {u"QRImage_dornlarp1"_s, {126.7, 56.9}, u"QRLabel_dornlarp1"_s, {133.1, 56.6}},
        {u"QRImage_dornlarp2"_s, {143.7, 56.9}, u"QRLabel_dornlarp2"_s, {150.0, 56.6}},
        {u"QRImage_kordpormajorbol1"_s, {126.7, 71.2}, u"QRLabel_kordpormajorbol1"_s, {133.1, 71.4}},
        {u"QRImage_kordpormajorbol2"_s, {143.7, 71.2}, u"QRLabel_kordpormajorbol2"_s, {150.0, 71.4}},
        {u"QRImage_kordpormajorsol1"_s, {126.7, 78.8}, u"QRLabel_kordpormajorsol1"_s, {133.1, 79.1}},
        {u"QRImage_kordpormajorsol2"_s, {143.7, 78.8}, u"QRLabel_kordpormajorsol2"_s, {150.0, 79.1}},
        {u"QRImage_asonejorbol1"_s, {126.7, 86.8}, u"QRLabel_asonejorbol1"_s, {133.1, 87.0}},
        {u"QRImage_asonejorbol2"_s, {143.7, 86.8}, u"QRLabel_asonejorbol2"_s, {150.0, 87.0}},
        {u"QRImage_asonejorsol1"_s, {126.7, 94.7}, u"QRLabel_asonejorsol1"_s, {133.1, 95.0}},
        {u"QRImage_asonejorsol2"_s, {143.7, 94.7}, u"QRLabel_asonejorsol2"_s, {150.0, 95.0}},
        {u"QRImage_yarmzingbud"_s, {68.8, 104.5}, u"QRLabel_yarmzingbud"_s, {75.1, 104.8}},
        {u"QRImage_dernhorrang"_s, {134.9, 104.5}, u"QRLabel_dernhorrang"_s, {141.3, 104.8}},
        {u"QRImagepnb"_s, {126.7, 112.4}, u"QRLabelpnb"_s, {133.1, 112.7}},
        {u"QRImagepns"_s, {143.7, 112.4}, u"QRLabelpns"_s, {150.0, 112.7}},
        {u"QRImagetisolsiljorbol"_s, {126.7, 120.7}, u"QRLabeltsb"_s, {133.1, 120.9}},
        {u"QRImagetisolsiljorsol"_s, {143.7, 120.7}, u"QRLabeltss"_s, {150.0, 120.9}},
        // Hidden beneath the logo: filled like the others, never seen.
        {u"QRImage_tigereatson"_s, {0, 0}, u"QRLabel_tigereatson"_s, kCaptionBeneathLogo},
        {u"QRImage_gozingchild"_s, {0, 0}, u"QRLabel_gozingchild"_s, kCaptionBeneathLogo},
        {u"QRImage_gozinghing"_s, {0, 0}, u"QRLabel_gozinghing"_s, kCaptionBeneathLogo},
    };
    return places;
}

// Places what changes from one result to the next, all of it blank for now. Each item named here
// has its counterpart in FillMarriagePage; one without it would stay blank on every sheet.
void addDynamicItems(Page &page)
{
    for (const SignPlace &p : signPlaces())
        addSign(page, p.picture, p.at, p.caption, p.captionAt);
    // The parents' stem pictures, beneath the logo.
    for (const QString &name : {u"QRImageRSBporchild"_s, u"QRImageRSBmachild"_s, u"QRImageRSBpor"_s,
                                u"QRImageRSBma"_s})
        page.addPicture(name, QRectF(QPointF(0, 0), kSignBox), kBlank);

    // The lists: the base list beneath the logo, the four columns in rows
    // of two.
    for (UsableList list : {UsableList::Base, UsableList::Hour, UsableList::Day, UsableList::Month,
                            UsableList::Year}) {
        for (int k = 1; k <= 12; ++k) {
            QPointF at(0, 0);
            // Odd slots go left and even ones right, and (k + 1) / 2 - 1 turns the slot into a row
            // from 0 to 5: slots 1 and 2 give row 0, 11 and 12 give row 5. Slot 7 of the day list
            // is in row 3 on the left, so its picture stands at (93.4, 151.9).
            if (list != UsableList::Base)
                at = QPointF(k % 2 ? listItems(list).left : listItems(list).right, kRowTops[(k + 1) / 2 - 1]);
            // In the columns the caption starts 6.3 right of the picture's corner, which clears
            // its width of 4.5, and 0.3 lower. For the day list's slot 7 that is (99.7, 152.2).
            addSign(page, ListPictureItem(list, k), at, ListCaptionItem(list, k),
                    list == UsableList::Base ? kCaptionBeneathLogo : at + QPointF(6.3, 0.3));
        }
    }

    // Each year has a line of its own in the two small boxes: its number on the left and its two
    // branch pictures on the right. The lines are 5.8 apart, this year above the next.
    page.addText(u"QRLabelYearNow"_s, {2.1, 154.8}, QString(), 12);
    page.addPicture(u"QRImagetangeigjueninglang1"_s, QRectF(QPointF(12.2, 155.6), kSignBox), kBlank);
    page.addPicture(u"QRImagetangeigjueninglang2"_s, QRectF(QPointF(19.3, 155.6), kSignBox), kBlank);
    page.addText(u"QRLabelYearNext"_s, {2.1, 160.6}, QString(), 12);
    page.addPicture(u"QRImagetangeigjueninglangnext1"_s, QRectF(QPointF(12.2, 161.1), kSignBox), kBlank);
    page.addPicture(u"QRImagetangeigjueninglangnext2"_s, QRectF(QPointF(19.3, 161.1), kSignBox), kBlank);
    // Man's side left and woman's side right, under the headings that addStaticItems sets. At
    // 181.5 + 3.0 = 184.5 the pictures lie within the second box, which runs from 184.0 to 189.8.
    page.addPicture(u"QRImagekozing"_s, QRectF(QPointF(168.5, 181.5 + kLonelyShift), kSignBox), kBlank);
    page.addPicture(u"QRImagekozoung"_s, QRectF(QPointF(181.0, 181.5 + kLonelyShift), kSignBox), kBlank);

    page.addText(u"QRLabelcurrentdate2"_s, {2.9, 264.8}, QString(), 12);
    // Right-aligned in a fixed width, so a longer credit line grows to the left and its end stays
    // at 130.2 + 57.1 = 187.3.
    page.addFixedText(u"QRLabelCredit1"_s, QRectF(130.2, 264.8, 57.1, 5), QString(), 12, Qt::AlignRight);
}

// An empty code would still give a bare "/", so where a place must stay empty the caller passes an
// empty string instead of calling this.
QString slash(const QString &code)
{
    return u"/"_s + code;
}

} // namespace

// The layout and the filling both get their names from here and from ListCaptionItem, so the two
// cannot drift apart. The slot k counts from 1 to 12 and is not checked: the month list's slot 3
// is QRImageraseedeang3.
QString ListPictureItem(UsableList list, int k)
{
    return QLatin1StringView(listItems(list).picture) + QString::number(k);
}

QString ListCaptionItem(UsableList list, int k)
{
    return QLatin1StringView(listItems(list).caption) + QString::number(k);
}

// Needs no result: the page can be made first and handed to FillMarriagePage when there is one.
// The order of the three groups matters, both for the index taken below and for what covers what.
report::Page NewMarriagePage()
{
    Page page(report::Unit::Millimetres);
    // Positions count from the band's corner, inside 10 mm margins.
    page.setBandOffset(QPointF(10, 10));
    addStaticItems(page);
    // The number of items so far is the index of the next one, so it has to be taken between the
    // two calls. Static items added after this point would be counted among the changing ones.
    const std::size_t firstDynamic = page.items().size();
    addDynamicItems(page);
    page.markDynamicFrom(firstDynamic);
    // Added last, because later items are drawn over earlier ones: the base list, the three hidden
    // signs and the parents' stems all lie in the corner that the logo covers.
    addLogo(page);
    return page;
}

// Expects a page from NewMarriagePage, whose item names it relies on. Every changing item is set
// on each call, and blanks are written out too, so filling a page again leaves nothing of an
// earlier result in it. The state is only read; the tables below hold pointers into it and live no
// longer than the call.
void FillMarriagePage(Page &page, const MarriageState &s, const PrintContext &context)
{
    // 1. The clashes' captions; a parent without a year shows none.
    page.setCaption(u"QRLabelRSLchildchong"_s, slash(s.LabelRSLchildchong));
    page.setCaption(u"QRLabelRSLchong"_s, slash(s.LabelRSLchong));
    const std::pair<const char *, const QString *> parentClashes[] = {
        {"QRLabelRSLporchildchong", &s.LabelRSLporchildchong},
        {"QRLabelRSLmachildchong", &s.LabelRSLmachildchong},
        {"QRLabelRSLporchong", &s.LabelRSLporchong},
        {"QRLabelRSLmachong", &s.LabelRSLmachong},
    };
    // "0" is the code of a parent whose year was not given. The caption becomes empty then, and
    // step 6 applies the same test to the picture, so that the two go blank together.
    for (const auto &[item, clash] : parentClashes)
        page.setCaption(QLatin1StringView(item), *clash == u"0"_s ? QString() : slash(*clash));

    // 2. The marks' captions.
    const std::pair<const char *, const QString *> marks[] = {
        {"QRLabel_asonejorsol1", &s.Label_asonejorsol1},
        {"QRLabel_asonejorsol2", &s.Label_asonejorsol2},
        {"QRLabel_asonejorbol1", &s.Label_asonejorbol1},
        {"QRLabel_asonejorbol2", &s.Label_asonejorbol2},
        {"QRLabel_kordpormajorsol1", &s.Label_kordpormajorsol1},
        {"QRLabel_kordpormajorsol2", &s.Label_kordpormajorsol2},
        {"QRLabel_kordpormajorbol1", &s.Label_kordpormajorbol1},
        {"QRLabel_kordpormajorbol2", &s.Label_kordpormajorbol2},
        {"QRLabel_dornlarp1", &s.Label_dornlarp1},
        {"QRLabel_dornlarp2", &s.Label_dornlarp2},
        {"QRLabel_dornchok1", &s.Label_dornchok1},
        {"QRLabel_dornchok2", &s.Label_dornchok2},
        {"QRLabel_numnengkengchong", &s.Label_numnengkengchong},
        {"QRLabel_gozingchild", &s.Label_gozingchild},
        {"QRLabel_gozinghing", &s.Label_gozinghing},
        {"QRLabel_dernhorrang", &s.Label_dernhorrang},
        {"QRLabel_yarmzingbud", &s.Label_yarmzingbud},
        {"QRLabel_tigereatson", &s.Label_tigereatson},
        {"QRLabelpnb", &s.Labelpoyovjorbol},
        {"QRLabelpns", &s.Labelpoyovjorsol},
        {"QRLabeltsb", &s.Labeltisolsiljorbol},
        {"QRLabeltss", &s.Labeltisolsiljorsol},
    };
    // The table pairs names with fields by hand because they follow no single pattern: QRLabelpnb
    // takes Labelpoyovjorbol and QRLabeltsb takes Labeltisolsiljorbol. The mark Label_numnengkeng
    // is not among them; its caption is set at the end of step 7.
    for (const auto &[item, mark] : marks)
        page.setCaption(QLatin1StringView(item), slash(*mark));

    // 3. The lists: a branch and its number, or a blank slot.
    for (UsableList list : {UsableList::Base, UsableList::Hour, UsableList::Day, UsableList::Month,
                            UsableList::Year}) {
        for (int k = 1; k <= 12; ++k) {
            // In the lists an empty string means a blank slot, unlike the parents' fields, where
            // it is "0". Both picture and caption follow the same test, and blank slots are set as
            // well so that no older branch stays.
            const QString &code = s.*ListSlot(list, k);
            page.setPicture(ListPictureItem(list, k), code.isEmpty() ? u"OS0.BMP"_s : branchPicture(code));
            page.setCaption(ListCaptionItem(list, k), code.isEmpty() ? QString() : slash(code));
        }
    }

    // 4. The couple's signs.
    page.setPicture(u"QRImageRSB"_s, stemPicture(s.LabelRSB));
    page.setCaption(u"QRLabelRSB"_s, slash(s.LabelRSB));
    // The fields ending in "child" are the groom's and the plain ones the bride's, as in the date
    // heading, where LabelRSLchild names the groom's year. The layout puts the groom on the left,
    // at 60.1, and the bride at 77.0.
    page.setPicture(u"QRImageRSL"_s, branchPicture(s.LabelRSL));
    page.setCaption(u"QRLabelRSL"_s, slash(s.LabelRSL));
    page.setPicture(u"QRImageRSBchild"_s, stemPicture(s.LabelRSBchild));
    page.setCaption(u"QRLabelRSBchild"_s, slash(s.LabelRSBchild));
    page.setPicture(u"QRImageRSLchild"_s, branchPicture(s.LabelRSLchild));
    page.setCaption(u"QRLabelRSLchild"_s, slash(s.LabelRSLchild));

    // 5. The parents: bride's father and mother, groom's father and mother.
    struct ParentItems
    {
        const char *stemPicture;
        const char *branchPicture;
        const char *branchCaption;
        const QString *stem;
        const QString *branch;
    };
    // The ending "child" again marks the groom's side: LabelRSLpor is the bride's father and
    // LabelRSLporchild the groom's.
    const ParentItems parents[] = {
        {"QRImageRSBpor", "QRImageRSLpor", "QRLabelRSLpor", &s.LabelRSBpor, &s.LabelRSLpor},
        {"QRImageRSBma", "QRImageRSLma", "QRLabelRSLma", &s.LabelRSBma, &s.LabelRSLma},
        {"QRImageRSBporchild", "QRImageRSLporchild", "QRLabelRSLporchild", &s.LabelRSBporchild, &s.LabelRSLporchild},
        {"QRImageRSBmachild", "QRImageRSLmachild", "QRLabelRSLmachild", &s.LabelRSBmachild, &s.LabelRSLmachild},
    };
    for (const ParentItems &p : parents) {
        // The stem is set without a test for "0", since its picture lies beneath the logo and does
        // not show.
        page.setPicture(QLatin1StringView(p.stemPicture), stemPicture(*p.stem));
        // The branch alone decides whether the parent counts as given; a "0" turns into the blank
        // picture and an empty caption.
        const bool given = *p.branch != u"0"_s;
        page.setPicture(QLatin1StringView(p.branchPicture), given ? branchPicture(*p.branch) : u"BS0.BMP"_s);
        page.setCaption(QLatin1StringView(p.branchCaption), given ? slash(*p.branch) : QString());
    }

    // 6. The clashes' pictures.
    page.setPicture(u"QRImageRSLchong"_s, branchPicture(s.LabelRSLchong));
    page.setPicture(u"QRImageRSLchildchong"_s, branchPicture(s.LabelRSLchildchong));
    const std::pair<const char *, const QString *> parentClashPictures[] = {
        {"QRImageRSLporchong", &s.LabelRSLporchong},
        {"QRImageRSLmachong", &s.LabelRSLmachong},
        {"QRImageRSLporchildchong", &s.LabelRSLporchildchong},
        {"QRImageRSLmachildchong", &s.LabelRSLmachildchong},
    };
    for (const auto &[item, clash] : parentClashPictures)
        page.setPicture(QLatin1StringView(item), *clash == u"0"_s ? u"BS0.BMP"_s : branchPicture(*clash));

    // 7. The marks' pictures, and the child's sign.
    const std::pair<const char *, const QString *> markPictures[] = {
        {"QRImage_asonejorsol1", &s.Label_asonejorsol1},
        {"QRImage_asonejorsol2", &s.Label_asonejorsol2},
        {"QRImage_asonejorbol1", &s.Label_asonejorbol1},
        {"QRImage_asonejorbol2", &s.Label_asonejorbol2},
        {"QRImage_kordpormajorsol1", &s.Label_kordpormajorsol1},
        {"QRImage_kordpormajorsol2", &s.Label_kordpormajorsol2},
        {"QRImage_kordpormajorbol1", &s.Label_kordpormajorbol1},
        {"QRImage_kordpormajorbol2", &s.Label_kordpormajorbol2},
        {"QRImage_dornlarp1", &s.Label_dornlarp1},
        {"QRImage_dornlarp2", &s.Label_dornlarp2},
        {"QRImage_dornchok1", &s.Label_dornchok1},
        {"QRImage_dornchok2", &s.Label_dornchok2},
        {"QRImage_numnengkeng", &s.Label_numnengkeng},
        {"QRImage_numnengkengchong", &s.Label_numnengkengchong},
        {"QRImage_gozingchild", &s.Label_gozingchild},
        {"QRImage_gozinghing", &s.Label_gozinghing},
        {"QRImage_dernhorrang", &s.Label_dernhorrang},
        {"QRImage_yarmzingbud", &s.Label_yarmzingbud},
        {"QRImage_tigereatson", &s.Label_tigereatson},
        {"QRImagepnb", &s.Labelpoyovjorbol},
        {"QRImagepns", &s.Labelpoyovjorsol},
        {"QRImagetisolsiljorbol", &s.Labeltisolsiljorbol},
        {"QRImagetisolsiljorsol", &s.Labeltisolsiljorsol},
    };
    // Mostly the fields of step 2 again, this time for the pictures, with Label_numnengkeng added.
    // A new mark needs a line in both tables, or its picture and caption will not agree.
    for (const auto &[item, mark] : markPictures)
        page.setPicture(QLatin1StringView(item), branchPicture(*mark));
    page.setCaption(u"QRLabel_numnengkeng"_s, slash(s.Label_numnengkeng));

    // 8. Today, with the Buddhist year.
    QString year;
    // The year comes from the context's date and not from the clock, so the whole sheet agrees
    // with the date it carries. It has to be known before the steps below, which all build on it.
    zodiac::CurrentBuddhistYear(context.today, year);
    page.setCaption(u"QRLabelcurrentdate2"_s, report::dateLine(context, year));

    // 9–12. The heavenly noble of this year and the next; the lonely stars.
    const auto noble = [&page](const QString &buddhistYear, const char *first, const char *second) {
        QString stem, branch1, branch2;
        // The year is first reduced to its stem code, and both branches are then looked up from
        // that stem, so years with the same stem show the same two pictures.
        zodiac::BuddhistYearToStemCode(buddhistYear, stem);
        zodiac::GetTangeigjueningLang1(stem, branch1);
        zodiac::GetTangeigjueningLang2(stem, branch2);
        page.setPicture(QLatin1StringView(first), branchPicture(branch1));
        page.setPicture(QLatin1StringView(second), branchPicture(branch2));
    };
    noble(year, "QRImagetangeigjueninglang1", "QRImagetangeigjueninglang2");
    QString kozing, kozoung;
    // The first is looked up from the groom's branch and the second from the bride's, which
    // matches the man's and woman's columns of the block.
    zodiac::GetKozingCode(s.LabelRSLchild, kozing);
    zodiac::GetKozoungCode(s.LabelRSL, kozoung);
    page.setPicture(u"QRImagekozing"_s, u"B"_s + kozing + u".bmp"_s);
    page.setPicture(u"QRImagekozoung"_s, u"B"_s + kozoung + u".bmp"_s);
    // The year is text, so it goes through a number and back: "2567" gives "2568". Text that is no
    // number would count as 0 and give "1".
    const QString nextYear = QString::number(year.toInt() + 1);
    noble(nextYear, "QRImagetangeigjueninglangnext1", "QRImagetangeigjueninglangnext2");
    page.setCaption(u"QRLabelYearNow"_s, year);
    page.setCaption(u"QRLabelYearNext"_s, nextYear);

    // 13. The credit line from the window's title.
    page.setCaption(u"QRLabelCredit1"_s, context.windowCaption + u' ' + common::shortRightsNotice());
}

} // namespace marriage
