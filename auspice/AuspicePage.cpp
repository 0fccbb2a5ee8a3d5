/*
 * Lays out the printed auspice page and fills it from a calculated AuspiceState. NewAuspicePage
 * adds the fixed texts and lines first and the changeable items after them; FillAuspicePage then
 * sets captions, pictures and colours by item name. Layout and fill meet only in these names, so
 * both build them with the same small helpers or the same literals. The fill reads the state
 * without changing it, and its steps have an order: blanking comes first, and some later steps
 * overwrite what earlier ones put down.
 */
#include "AuspicePage.h"

#include "zodiac/Conversion.h"
#include "zodiac/DecimalNumber.h"
#include "zodiac/DirectionReckoning.h"
#include "zodiac/RelationTables.h"
#include "zodiac/ZodiacVocabulary.h"
#include "common/ProgramInfo.h"
#include "report/BranchColumn.h"

#include <QColor>

using namespace Qt::StringLiterals;
using report::BranchSlot;
using report::Page;
using zodiac::Direction;
using zodiac::ViewOf;

namespace auspice {

namespace {

// Character height in page units (pixels at 96 per inch) to points.
constexpr qreal pt(qreal units)
{
    // An inch has 72 points and 96 units, hence 0.75: pt(16) is 12 points and pt(19) is 14.25.
    return units * 0.75;
}

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kFuchsia(255, 0, 255);
// Set during program start-up, when constants of other source files may not be built yet, so
// blankPicture() must not rely on them.
const QString kBlank = report::blankPicture();
const QString kVerdana = u"Verdana"_s;

// The five columns of a code row: kind, the slot's field that gives the
// column's code, picture x, mark x, number x.
struct Column
{
    QString kind;
    // A pointer to a member that is itself a pointer to a state member: the column picks the
    // slot's field, and that field picks the code in the state.
    zodiac::DirectionMember zodiac::DirectionSlot::*code;
    int picture;
    int mark;
    int number;
};
const QList<Column> &codeColumns()
{
    using S = zodiac::DirectionSlot;
    // The order matters. The first column, with the empty kind, is the slot's own code, and person
    // and year rows borrow the first three and first two columns by index. In each column the mark
    // stands 32 and the number 36 units right of the picture, as in 272, 304, 308.
    static const QList<Column> columns{{QString(), &S::code, 272, 304, 308},
                                       {u"clash"_s, &S::clash, 367, 399, 403},
                                       {u"evilmeans"_s, &S::evilMeans, 468, 500, 504},
                                       {u"evilmaster"_s, &S::evilMaster, 548, 580, 584},
                                       {u"eviltreasury"_s, &S::evilTreasury, 626, 658, 662}};
    return columns;
}

// The three item names of one column of a code row.
using ColumnItems = BranchSlot;

// Names the picture, number and mark of one column. For kind "clash" and slot 1 the picture is
// "QRImageclashaspect", the direction's name, then "1". Layout, fill and clearing all ask here, so
// an irregular spelling stays the same for all three.
ColumnItems directionColumn(const QString &kind, Direction d, int slot)
{
    const QString dir = ViewOf(d).name.toString();
    const QString s = QString::number(slot);
    QString number = u"QRImage"_s + kind + u"aspect"_s + dir + u"number"_s + s;
    // Three of them spell the word with a capital.
    if (d == Direction::BackOfHome && slot == 2
        && (kind.isEmpty() || kind == u"clash"_s || kind == u"evilmeans"_s))
        number = u"QRImage"_s + kind + u"aspect"_s + dir + u"Number"_s + s;
    return {u"QRImage"_s + kind + u"aspect"_s + dir + s, number,
            u"QRLabel"_s + kind + u"codeaspect"_s + dir + s};
}

// The state's code of one column of a direction's slot (1 or 2).
const QString &directionCode(const AuspiceState &state, const Column &column, Direction d, int slot)
{
    // Slots are counted from 1 on the page but from 0 in slotFields.
    return state.*(ViewOf(d).slotFields[slot - 1].*column.code);
}

ColumnItems personColumn(int column, int person)
{
    const QString p = QString::number(person);
    switch (column) {
    case 0:
        return {u"QRImageperson"_s + p, u"QRImagepersonNumber"_s + p, u"QRLabelcodeperson"_s + p};
    case 1:
        return {u"QRImageclashperson"_s + p, u"QRImageclashpersonNumber"_s + p,
                u"QRLabelclashperson"_s + p};
    // Stands for column 2, the demon branch, and gives every column value a return.
    default:
        return {u"QRImageEvilReturntreasuryperson"_s + p,
                u"QRImageEvilReturntreasurypersonnumber"_s + p,
                u"QRLabelEvilReturntreasurycodeperson"_s + p};
    }
}

ColumnItems yearColumn(int column)
{
    // The year of the work has just its own branch and its clash, so any column but 0 means the
    // clash.
    if (column == 0)
        return {u"QRImageyearprocess"_s, u"QRImageyearprocessNumber"_s, u"QRLabelcodeyearprocess"_s};
    return {u"QRImageclashyearprocess"_s, u"QRImageclashyearprocessNumber"_s,
            u"QRLabelclashyearprocess"_s};
}

int directionRowTop(Direction d, int slot)
{
    // Indexed by the direction's value and then the slot, so the rows must follow the order of the
    // enumeration; slot 2 of the second direction lies at 240.
    static const int tops[3][2] = {{128, 166}, {204, 240}, {278, 316}};
    return tops[static_cast<int>(d)][slot - 1];
}

QString listName(const char *stem, int k)
{
    // The number is appended without padding: stem "QRImageCanuse" with 3 gives "QRImageCanuse3".
    // Stems must be plain Latin-1 text.
    return QLatin1StringView(stem) + QString::number(k);
}

int listX(int base, int k)
{
    // Twelve columns, 46 units apart and counted from 1: base 164 puts column 1 at 164 and column
    // 12 at 670.
    return base + 46 * (k - 1);
}

const QList<int> &usableStarX()
{
    // Listed one by one because the gaps vary between 45 and 47 units. There must be twelve
    // entries, since the layout reads one for each usable slot.
    static const QList<int> xs{148, 195, 241, 287, 334, 381, 427, 473, 518, 564, 610, 655};
    return xs;
}

// Adds the three items of one column at a row's top.
void addColumn(Page &page, const ColumnItems &c, const Column &x, int top)
{
    // The number picture is 17 units wide, one more than the branch picture, and starts one unit
    // higher.
    report::addBranchSlot(page, c,
                          {QRectF(x.picture, top, 16, 17), QRectF(x.number, top - 1, 17, 17),
                           QPointF(x.mark, top), pt(16)});
}

void fillColumn(Page &page, const ColumnItems &c, const QString &code)
{
    report::fillBranchSlot(page, c, code);
}

void clearColumn(Page &page, const ColumnItems &c)
{
    report::clearBranchSlot(page, c);
}

// True when the degree text lies in [low, high] tenths, exactly.
bool inTenths(const QString &degree, long long low, long long high)
{
    // Compares as exact decimals, both ends included, so "22.4" equals 224 tenths without the
    // rounding of binary fractions.
    const zodiac::DecimalNumber d = zodiac::DecimalNumber::fromText(degree);
    return zodiac::DecimalNumber::fromTenths(low) <= d && d <= zodiac::DecimalNumber::fromTenths(high);
}

void addStaticItems(Page &page)
{
    page.addPicture(u"QRImageLogo"_s, QRectF(0, 0, 109, 90), u"logo.bmp"_s);
    page.addText(u"QRLabel1"_s, {203, 21}, u"ฤกษ์ยามระบบธาตุแท้ / ธาตุจักรวาล ระดับเบื้องต้น"_s, pt(29), true);

    // The direction table.
    int line = 0;
    // Numbers the lines in the order they are added, QRShape1 to QRShape21. A line put in between
    // shifts the names of those after it.
    auto addLine = [&](QPointF a, QPointF b) {
        page.addLine(u"QRShape%1"_s.arg(++line), a, b);
    };
    addLine({130, 73}, {717, 73});
    addLine({2, 114}, {717, 114});
    addLine({3, 463}, {717, 463});
    // The verticals at 344 and 347 are only three units apart and form a double rule between the
    // columns.
    for (int x : {130, 204, 344, 347, 438, 716})
        addLine({qreal(x), 74}, {qreal(x), 463});
    addLine({2.5, 114}, {2.5, 464});

    page.addText(u"QRLabel2"_s, {143, 85}, u"องศา"_s, pt(19), true);
    page.addText(u"QRLabel3"_s, {269, 85}, u"ราศี"_s, pt(19), true);
    page.addText(u"QRLabel4"_s, {379, 85}, u"ปะทะ"_s, pt(19), true);
    page.addText(u"QRLabel5"_s, {545, 85}, u"ราศีห้ามใช้"_s, pt(19), true);
    page.addText(u"QRLabel6"_s, {15, 125}, u"ทิศหลังบ้าน"_s, pt(19));
    page.addText(u"QRLabel7"_s, {15, 201}, u"ทิศประธาน"_s, pt(19));
    page.addText(u"QRLabel8"_s, {15, 275}, u"ทิศกระทำการ"_s, pt(19));
    page.addText(u"QRLabel9"_s, {15, 351}, u"ปีเกิดเจ้าบ้าน"_s, pt(19));
    page.addText(u"QRLabel10"_s, {15, 425}, u"ปีที่ดำเนินการ"_s, pt(19));

    page.addText(u"QRLabel12"_s, {32, 480}, u"ราศีที่ห้ามใช้"_s, pt(19), true, kRed);
    page.addText(u"QRLabel11"_s, {32, 553}, u"ราศีที่ใช้ได้"_s, pt(19), true, kBlue);

    page.addText(u"QRLabel17"_s, {32, 638}, u"ธาตุจักรวาลเป็น"_s, pt(19), true);
    page.addCircle(u"QRShapeUniversalElement"_s, QRectF(81, 669, 40, 40));
    page.addText(u"QRLabel14"_s, {164, 639}, u"เชี่ยงแซ"_s, pt(16));
    page.addText(u"QRLabel15"_s, {394, 639}, u"ซวย"_s, pt(16));
    page.addText(u"QRLabel16"_s, {624, 639}, u"ทอ"_s, pt(16));
    addLine({159, 660.5}, {693, 660.5});
    addLine({380.5, 661}, {380.5, 716});
    addLine({610.5, 661}, {610.5, 716});

    // The 3 × 3 grid of the year stars.
    page.addRectangle(u"QRShapeYearStars"_s, QRectF(32, 745, 66, 66));
    // Cuts the 66-unit square into thirds: the lines fall at 54 and 76 across, and at 767 and 789
    // down. The star cells use the same 22-unit step.
    for (int k = 1; k <= 2; ++k) {
        addLine({32.0 + 22 * k, 745}, {32.0 + 22 * k, 811});
        addLine({32, 745.0 + 22 * k}, {98, 745.0 + 22 * k});
    }

    // The month stars' box.
    page.addFixedText(u"QRLabel18"_s, QRectF(32, 818, 66, 20), u"ดาวเดือนจร"_s, pt(16), Qt::AlignHCenter);
    page.addRectangle(u"QRShapeMonthStars"_s, QRectF(32, 840, 66, 93));
    // Three lines make four rows, for the current month and the three after it.
    for (int y : {864, 887, 910})
        addLine({32, qreal(y)}, {98, qreal(y)});

    // The nobleman branches' box.
    page.addFixedText(u"QRLabel21"_s, QRectF(32, 942, 66, 20), u"เทียงอิกกุ้ยนั้ง"_s, pt(16),
                      Qt::AlignHCenter, false, kBlue);
    page.addRectangle(u"QRShapeNobleman"_s, QRectF(32, 964, 66, 22));

    // Footer.
    addLine({2, 1020.5}, {717, 1020.5});
    page.addText(u"QRLabelCredit2"_s, {283, 998}, common::makerName(), pt(16));
    page.addText(u"QRLabelCredit3"_s, {10, 1023}, common::makerWebAddress(), pt(16));
    page.addText(u"QRLabelCredit4"_s, {547, 1023}, common::shortRightsNotice(), pt(16));
}

void addDynamicItems(Page &page)
{
    // These three tables are indexed by the direction's value, one entry for each direction.
    const int statusTops[] = {152, 228, 302};
    const int degreeTops[] = {126, 202, 276};
    const int sectorTops[] = {166, 242, 316};
    for (Direction d : zodiac::kDirections) {
        const int i = static_cast<int>(d);
        const QString dir = ViewOf(d).name.toString();
        // The status can be longer than its 128-unit column, so it is the one text here that is
        // set to wrap.
        page.addFixedText(u"QRLabelaspect"_s + dir + u"status"_s, QRectF(2, statusTops[i], 128, 40),
                          QString(), pt(16), Qt::AlignHCenter, false, kRed)
            .wordWrap = true;
        page.addText(u"QRLabelaspect"_s + dir, {143, qreal(degreeTops[i])}, QString(), pt(19));
        page.addPicture(u"QRImageaspect"_s + dir, QRectF(179, sectorTops[i], 16, 17), kBlank);
        page.addText(u"QRLabelPrev%1"_s.arg(i + 1), {217, qreal(degreeTops[i])}, QString(), pt(16));
        page.addText(u"QRLabelBack%1"_s.arg(i + 1), {217, qreal(sectorTops[i] - 4)}, QString(), pt(16));
        // Both slots of a direction get all five columns, filled or not; an empty slot is left
        // blank by the fill rather than missing from the page.
        for (int slot = 1; slot <= 2; ++slot) {
            for (const Column &c : codeColumns())
                addColumn(page, directionColumn(c.kind, d, slot), c, directionRowTop(d, slot));
        }
    }
    page.addText(u"QRLabelperson1"_s, {143, 352}, QString(), pt(19));
    page.addText(u"QRLabelperson2"_s, {143, 390}, QString(), pt(19));
    page.addText(u"QRLabelYearProcess"_s, {143, 426}, QString(), pt(19));
    for (int person = 1; person <= 2; ++person) {
        // Persons reuse the x positions of the first three code columns, so a person's demon
        // stands beneath the directions' evil means.
        for (int column = 0; column < 3; ++column)
            addColumn(page, personColumn(column, person), codeColumns().at(column),
                      person == 1 ? 354 : 392);
    }
    for (int column = 0; column < 2; ++column)
        addColumn(page, yearColumn(column), codeColumns().at(column), 428);
    page.addText(u"QRLabelperson1note"_s, {548, 352}, QString(), pt(19));
    page.addText(u"QRLabelperson1note2"_s, {548, 384}, QString(), pt(19));

    // One turn adds column k of the forbidden row, the usable row and the element's row, which
    // keeps the three aligned. Offsets 162 to 166 only centre items of different widths.
    for (int k = 1; k <= 12; ++k) {
        page.addPicture(listName("QRImageCannotuse", k), QRectF(listX(164, k), 480, 16, 17), kBlank);
        page.addText(listName("QRLabelCodeCannotuse", k), {qreal(listX(162, k)), 503}, QString(), pt(16), true);
        page.addPicture(listName("QRImageCannotusenumber", k), QRectF(listX(166, k), 502, 17, 17), kBlank, false);
        page.addPicture(listName("QRImageCanuse", k), QRectF(listX(164, k), 551, 16, 17), kBlank);
        page.addText(listName("QRLabelCodeCanuse", k), {qreal(listX(162, k)), 574}, QString(), pt(16), true);
        page.addPicture(listName("QRImageCanusenumber", k), QRectF(listX(166, k), 573, 17, 17), kBlank, false);
        page.addText(listName("QRLabelStar", k), {qreal(usableStarX().at(k - 1)), 542}, QString(), pt(19),
                     true, kFuchsia)
            .fontFamily = kVerdana;
        page.addPicture(listName("QRImageCC", k), QRectF(listX(164, k), 668, 16, 17), kBlank);
        page.addPicture(listName("QRImageCCyn", k), QRectF(listX(164, k), 692, 17, 16), kBlank);
        page.addText(listName("QRLabelStarC", k), {qreal(listX(165, k)), 691}, QString(), pt(19), true,
                     kFuchsia)
            .fontFamily = kVerdana;
    }
    page.addText(u"QRLabelUseAuspice4Tid"_s, {163, 553}, QString(), pt(19), true, kRed);
    page.addText(u"QRLabelTidTodToy"_s, {12, 608}, QString(), pt(19), true, kRed);
    page.addPicture(u"QRImageUniversalElement"_s, QRectF(32, 676, 26, 26), kBlank, false);
    page.addFixedText(u"QRLabelUniversalElement"_s, QRectF(74, 679, 54, 24), QString(), pt(19),
                      Qt::AlignHCenter, true, kBlue);
    page.addText(u"QRLabelwarning5"_s, {143, 728}, QString(), pt(19), true, kRed);

    page.addFixedText(u"QRLabelnumberyearstar"_s, QRectF(28, 723, 74, 20), QString(), pt(16),
                      Qt::AlignHCenter);
    // Column and row count 22-unit steps from the grid's corner at 32, 745, so the centre cell (1,
    // 1) starts at 54, 767.
    for (const YearStarCell &cell : YearStarCells())
        page.addFixedText(cell.item, QRectF(32 + 22 * cell.column, 745 + 22 * cell.row, 22, 22),
                          QString(), pt(19), Qt::AlignHCenter, true);

    const int nameTops[] = {843, 866, 888, 911};
    const int starTops[] = {840, 863, 886, 909};
    // The empty suffix is the current month. The others must match the "next1" to "next3" names
    // that fillMonthStars builds.
    const QStringList suffixes{QString(), u"next1"_s, u"next2"_s, u"next3"_s};
    for (int i = 0; i < 4; ++i) {
        page.addText(u"QRLabelmonthnamestarcurrent"_s + suffixes[i], {37, qreal(nameTops[i])},
                     QString(), pt(13));
        page.addFixedText(u"QRLabelmonthstarcurrent"_s + suffixes[i], QRectF(83, starTops[i], 15, 22),
                          QString(), pt(16), Qt::AlignHCenter);
    }
    page.addPicture(u"QRImagetangeigjueninglang1"_s, QRectF(42, 967, 17, 16), kBlank);
    page.addPicture(u"QRImagetangeigjueninglang2"_s, QRectF(71, 967, 17, 16), kBlank);
    page.addText(u"QRLabelcurrentdate"_s, {11, 1001}, QString(), pt(16));
    page.addFixedText(u"QRLabelCredit1"_s, QRectF(492, 1001, 216, 20), QString(), pt(16), Qt::AlignRight);
}

} // namespace

report::Page NewAuspicePage()
{
    Page page(report::Unit::Pixels96);
    addStaticItems(page);
    // The item count before the dynamic part is the index of its first item. The boundary holds
    // only while all static items are added before it.
    const std::size_t firstDynamic = page.items().size();
    addDynamicItems(page);
    page.markDynamicFrom(firstDynamic);
    return page;
}

namespace {

// The fill's steps, in the order the page is filled; each reads the state
// only.

// Blank pictures, empty stars.
void clearPictures(Page &page)
{
    // A page can be filled again, and later steps skip empty codes, so without this the pictures
    // of an earlier result would remain. Marks are emptied in the steps that write them.
    for (Direction d : zodiac::kDirections) {
        for (int slot = 1; slot <= 2; ++slot) {
            for (const Column &c : codeColumns()) {
                const ColumnItems items = directionColumn(c.kind, d, slot);
                page.setPicture(items.picture, kBlank);
                page.setPicture(items.number, kBlank);
            }
        }
        page.setPicture(u"QRImageaspect"_s + ViewOf(d).name.toString(), kBlank);
    }
    for (int person = 1; person <= 2; ++person) {
        for (int column = 0; column < 3; ++column) {
            const ColumnItems items = personColumn(column, person);
            page.setPicture(items.picture, kBlank);
            page.setPicture(items.number, kBlank);
        }
    }
    for (int column = 0; column < 2; ++column) {
        page.setPicture(yearColumn(column).picture, kBlank);
        page.setPicture(yearColumn(column).number, kBlank);
    }
    page.setPicture(u"QRImagetangeigjueninglang1"_s, kBlank);
    page.setPicture(u"QRImagetangeigjueninglang2"_s, kBlank);
    // Needed because fillDemonStars only sets stars and never removes one.
    for (int k = 1; k <= 12; ++k) {
        page.setCaption(listName("QRLabelStar", k), QString());
        page.setCaption(listName("QRLabelStarC", k), QString());
    }
}

// Degrees, persons, year.
void fillInputs(Page &page, const AuspiceState &state)
{
    // Prints the accepted degree from the holder, not the text that stands in the edit.
    for (Direction d : zodiac::kDirections)
        page.setCaption(u"QRLabelaspect"_s + ViewOf(d).name.toString(), state.*ViewOf(d).degreeHolder);
    page.setCaption(u"QRLabelperson1"_s, state.ComboBoxperson1);
    page.setCaption(u"QRLabelperson2"_s, state.ComboBoxperson2);
    page.setCaption(u"QRLabelYearProcess"_s, state.ComboBoxYearProcess);
}

// Direction slots; an empty slot gets no marks and no pictures. Then the
// sector pictures.
void fillDirections(Page &page, const AuspiceState &state)
{
    for (Direction d : zodiac::kDirections) {
        const int n = static_cast<int>(d) + 1;
        for (int slot = 1; slot <= 2; ++slot) {
            // Marks are emptied before the test for an empty code; afterwards the skip would leave
            // old ones standing.
            for (const Column &c : codeColumns())
                page.setCaption(directionColumn(c.kind, d, slot).mark, QString());
            const QString &code = directionCode(state, codeColumns().first(), d, slot);
            if (code.isEmpty())
                continue;
            fillColumn(page, directionColumn(QString(), d, slot), code);
            // A filled slot 1 empties the two lean labels and a filled slot 2 then writes them, so
            // the slots must run in rising order.
            page.setCaption(u"QRLabelPrev%1"_s.arg(n), slot == 1 ? QString() : u"เอียงถอย"_s);
            page.setCaption(u"QRLabelBack%1"_s.arg(n), slot == 1 ? QString() : u"เอียงหน้า"_s);
            for (const Column &c : codeColumns()) {
                // The column without a kind is the slot's own code, already filled above.
                if (!c.kind.isEmpty())
                    fillColumn(page, directionColumn(c.kind, d, slot), directionCode(state, c, d, slot));
            }
        }
    }
    for (Direction d : zodiac::kDirections)
        page.setPicture(u"QRImageaspect"_s + ViewOf(d).name.toString(),
                        zodiac::GetDirectionPictureName(state.*ViewOf(d).degreeHolder));
}

// Persons and the year of the work.
void fillPersonsAndYear(Page &page, const AuspiceState &state)
{
    // The codes stand in the column order of personColumn: own branch, clash, demon.
    const QString personCodes[2][3] = {
        {state.Labelcodeperson1, state.Labelclashcodeperson1, state.labelevilreturntreasurycodeperson1},
        {state.Labelcodeperson2, state.Labelclashcodeperson2, state.labelevilreturntreasurycodeperson2}};
    page.setCaption(u"QRLabelperson1note"_s, QString());
    page.setCaption(u"QRLabelperson1note2"_s, QString());
    for (int person = 1; person <= 2; ++person) {
        for (int column = 0; column < 3; ++column)
            page.setCaption(personColumn(column, person).mark, QString());
        // A person without a code keeps the blank pictures and empty marks, and none of the three
        // columns is filled.
        if (personCodes[person - 1][0].isEmpty())
            continue;
        for (int column = 0; column < 3; ++column)
            fillColumn(page, personColumn(column, person), personCodes[person - 1][column]);
        // The two notes belong to person 1 alone and appear only when that person has a branch.
        if (person == 1) {
            page.setCaption(u"QRLabelperson1note"_s, u"อสูรบุคคล - จะเกิดเรื่องวุ่นวาย"_s);
            page.setCaption(u"QRLabelperson1note2"_s, u"* หากจำเป็น สามารถใช้ได้ *"_s);
        }
    }
    page.setCaption(yearColumn(0).mark, QString());
    page.setCaption(yearColumn(1).mark, QString());
    if (!state.LabelcodeYearProcess.isEmpty()) {
        fillColumn(page, yearColumn(0), state.LabelcodeYearProcess);
        fillColumn(page, yearColumn(1), state.LabelclashcodeYearProcess);
    }
}

// The usable and forbidden rows: a slot that holds a branch (not its
// placeholder, which begins with "l") fills its column.
void fillUsableRows(Page &page, const AuspiceState &state)
{
    // One routine serves both rows. The slot list gives the codes and the three stems give the
    // item names, so each call must pass the stems of its own row.
    const auto fillListRow = [&](const auto &listSlots, const char *picture, const char *number,
                                 const char *mark) {
        for (int k = 1; k <= 12; ++k) {
            const ColumnItems column{listName(picture, k), listName(number, k), listName(mark, k)};
            page.setCaption(column.mark, QString());
            page.setPicture(column.picture, u"OS0.BMP"_s);
            page.setPicture(column.number, u"OS0.BMP"_s);
            const QString &code = state.*listSlots[k - 1].member;
            // The lower-casing lets a placeholder begin with either "L" or "l". Branch codes are
            // numbers and so pass the test.
            if (!code.toLower().startsWith(u'l'))
                fillColumn(page, column, code);
        }
    };
    page.setCaption(u"QRLabelUseAuspice4Tid"_s, QString());
    fillListRow(zodiac::CanUsedSlots(), "QRImageCanuse", "QRImageCanusenumber", "QRLabelCodeCanuse");
    // Slot 1 still holding its placeholder is taken to mean that no branch is usable, and the line
    // advising the substitute is shown.
    if (state.Labelcanused1.toLower().startsWith(u'l'))
        page.setCaption(u"QRLabelUseAuspice4Tid"_s,
                        u"ไม่มี   *** ให้ใช้ฤกษ์ 4 ทิศ ( ฤกษ์ปลอดภัย )  แทน ***"_s);
    fillListRow(zodiac::CannotUsedSlots(), "QRImageCannotuse", "QRImageCannotusenumber", "QRLabelCodeCannotuse");
}

// The universal element and its row of twelve; returns the row's
// branches.
QStringList fillUniversalElement(Page &page, const AuspiceState &state)
{
    page.setCaption(u"QRLabelUniversalElement"_s, state.LabelRasriUniversalElement);
    if (const qsizetype e = zodiac::ElementNames().indexOf(state.LabelRasriUniversalElement); e >= 0)
        page.setPicture(u"QRImageUniversalElement"_s, zodiac::ElementPictureNames().at(e));
    const int start = zodiac::StrToInt(state.LabelUniversalElement);
    QStringList rowBranches;
    for (int k = 1; k <= 12; ++k) {
        // The row starts at the element's own number and wraps once after 12. Start 10 gives 10,
        // 11, 12, 1 and so on up to 9.
        int b = start + k - 1;
        if (b > 12)
            b -= 12;
        rowBranches << zodiac::IntToStr(b);
        page.setPicture(listName("QRImageCC", k), u"BS"_s + rowBranches.last() + u".BMP"_s);
        // The same test that sorted the branches in CalculateAuspice, so the ok and no pictures
        // agree with the two lists as long as the state is unchanged.
        const bool usable = zodiac::IsCodeUsable(state, b).toLower() == u"yes"_s;
        page.setPicture(listName("QRImageCCyn", k), usable ? u"ok.BMP"_s : u"no.BMP"_s);
    }
    return rowBranches;
}

// Statuses and the summary of the directions.
void fillStatuses(Page &page, const AuspiceState &state)
{
    for (Direction d : zodiac::kDirections)
        page.setCaption(u"QRLabelaspect"_s + ViewOf(d).name.toString() + u"status"_s,
                        state.*ViewOf(d).status);
    QString summary;
    // Only one status enters the summary: perform goes before prominent, and prominent before
    // back-of-home.
    if (!state.Labelaspectperformstatus.isEmpty())
        summary = u"*** ทิศกระทำการ"_s + state.Labelaspectperformstatus;
    else if (!state.Labelaspectprominentstatus.isEmpty())
        summary = u"*** ทิศประธาน"_s + state.Labelaspectprominentstatus;
    else if (!state.Labelaspectbackofhomestatus.isEmpty())
        summary = u"*** ทิศหลังบ้าน"_s + state.Labelaspectbackofhomestatus;
    // The decline of the perform direction is added to a status after a comma, or opens the line
    // itself when there is none. With neither, the summary stays empty and gets no closing
    // asterisks.
    if (!state.LabelTidTodToyperform.isEmpty())
        summary += summary.isEmpty() ? u"*** ทิศกระทำการเป็นทิศถดถอย"_s : u", ทิศกระทำการเป็นทิศถดถอย"_s;
    if (!summary.isEmpty())
        summary += u" ***"_s;
    page.setCaption(u"QRLabelTidTodToy"_s, summary);
}

// Year stars; the first 5 is red.
void fillYearStars(Page &page, const AuspiceState &state)
{
    page.setCaption(u"QRLabelnumberyearstar"_s, u"ดาวปีจร "_s + state.ComboBoxBudhaYearProcess);
    const QStringList stars = YearStarsOfCells(state.Labelyearstar);
    // When no cell holds a 5 the index is -1, which matches no cell, and the whole grid is black.
    const qsizetype red = stars.indexOf(u"5"_s);
    for (qsizetype i = 0; i < stars.size(); ++i) {
        const YearStarCell &cell = YearStarCells().at(i);
        page.setCaption(cell.item, stars.at(i));
        // Black is set explicitly, because a cell that was red in an earlier fill would otherwise
        // keep its colour.
        page.setColour(cell.item, i == red ? kRed : Qt::black);
    }
}

// Stars on a usable branch that is a person's demon.
void fillDemonStars(Page &page, const AuspiceState &state, const QStringList &rowBranches)
{
    // A branch counts as soon as it is the demon of either person; it need not be that of both.
    const auto isDemon = [&state](const QString &b) {
        return b == state.labelevilreturntreasurycodeperson1 || b == state.labelevilreturntreasurycodeperson2;
    };
    QStringList usableCodes;
    for (int k = 1; k <= 12; ++k) {
        const QString &code = state.*zodiac::CanUsedSlots()[k - 1].member;
        usableCodes << code;
        // This row lists usable slots already, so the demon test alone decides.
        if (isDemon(code))
            page.setCaption(listName("QRLabelStar", k), u"*"_s);
    }
    for (int k = 1; k <= 12; ++k) {
        const QString &b = rowBranches.at(k - 1);
        // The element's row runs through all twelve branches, forbidden ones too, so here the
        // branch must also be found among the usable codes.
        if (isDemon(b) && usableCodes.contains(b)) {
            page.setCaption(listName("QRLabelStarC", k), u"*"_s);
            // The star takes the place of the ok picture at this spot, so this step must come
            // after fillUniversalElement, which sets that picture.
            page.setPicture(listName("QRImageCCyn", k), u"OS0.bmp"_s);
        }
    }
}

// Month stars.
void fillMonthStars(Page &page, const AuspiceState &state, const QDate &today)
{
    QString monthName;
    // The lookup is given a two-digit code, "03" for March, in the same form that SetMonthStars
    // stores for the following months.
    zodiac::MonthCodeToName(u"%1"_s.arg(today.month(), 2, 10, QLatin1Char('0')), monthName);
    page.setCaption(u"QRLabelmonthnamestarcurrent"_s, monthName);
    page.setCaption(u"QRLabelmonthstarcurrent"_s, state.Labelmonthstar1);
    // Month star 1 belongs to the current month, so the first following month pairs with star 2
    // and the third with star 4.
    const QString nextMonths[] = {state.Labelnextmonthstar1, state.Labelnextmonthstar2, state.Labelnextmonthstar3};
    const QString nextStars[] = {state.Labelmonthstar2, state.Labelmonthstar3, state.Labelmonthstar4};
    for (int i = 0; i < 3; ++i) {
        QString name;
        zodiac::MonthCodeToName(nextMonths[i], name);
        page.setCaption(u"QRLabelmonthnamestarcurrentnext%1"_s.arg(i + 1), name);
        page.setCaption(u"QRLabelmonthstarcurrentnext%1"_s.arg(i + 1), nextStars[i]);
    }
}

// The star-5 warning for the perform direction: 22.4 below the
// palace and 22.5 above it; north only 22.4 either way.
void fillStar5Warning(Page &page, const AuspiceState &state)
{
    // Emptied before the early return, so a star 5 in the centre, or none at all, leaves no old
    // warning.
    page.setCaption(u"QRLabelwarning5"_s, QString());
    if (state.Labelwarning5 == u"Center"_s || state.Labelwarning5.isEmpty())
        return;
    // In tenths of a degree, palace "45" becomes 450 and covers 226 to 675, that is 22.6 to 67.5.
    // Palace "90" starts at 676, so neighbouring palaces do not overlap.
    const long long w = zodiac::StrToInt(state.Labelwarning5) * 10LL;
    const QString &d = state.ComboBoxaspectperform;
    // North lies across the turn from 360 to 0, so it needs two ranges: 337.6 to 360 and 0 to
    // 22.4.
    const bool hit = w == 0 ? (inTenths(d, 3376, 3600) || inTenths(d, 0, 224)) : inTenths(d, w - 224, w + 225);
    if (hit)
        page.setCaption(u"QRLabelwarning5"_s,
                        u"*** ทิศกระทำการกระทบดาวเบญจภูติ ( ดาว 5 ) แก้ไขโดย ให้ราดน้ำ 5 ขันก่อนกระทบ ***"_s);
}

// The nobleman branches of the year's stem.
void fillNoblemen(Page &page, const AuspiceState &state)
{
    QString noble1, noble2;
    // Both codes come from the same stem and become part of a picture name: code "3" would show
    // "BS3.BMP".
    zodiac::GetTangeigjueningLang1(state.LabelRasibonYearProcess, noble1);
    zodiac::GetTangeigjueningLang2(state.LabelRasibonYearProcess, noble2);
    page.setPicture(u"QRImagetangeigjueninglang1"_s, u"BS"_s + noble1 + u".BMP"_s);
    page.setPicture(u"QRImagetangeigjueninglang2"_s, u"BS"_s + noble2 + u".BMP"_s);
}

// Exempt zones: a typed degree beyond the ordinary edge zone at 135
// or 315 shows no slot-1 branch or clash and no lean labels.
void clearExemptZones(Page &page, const AuspiceState &state)
{
    for (Direction d : zodiac::kDirections) {
        const QString &typed = state.*ViewOf(d).edit;
        // The zones are 315.6 to 322.5 and 135.6 to 142.5, ends included. A typed "320" is 3200
        // tenths and falls into the first.
        if (!(inTenths(typed, 3156, 3225) || inTenths(typed, 1356, 1425)))
            continue;
        const int n = static_cast<int>(d) + 1;
        page.setCaption(u"QRLabelPrev%1"_s.arg(n), QString());
        page.setCaption(u"QRLabelBack%1"_s.arg(n), QString());
        // Only the own branch and the clash of slot 1 are cleared; its evil branches and the whole
        // of slot 2 stay as filled.
        clearColumn(page, directionColumn(QString(), d, 1));
        clearColumn(page, directionColumn(u"clash"_s, d, 1));
    }
}

} // namespace

void FillAuspicePage(Page &page, const AuspiceState &state, const PrintContext &context)
{
    // Must run before all the other steps, as it would wipe whatever they had already set.
    clearPictures(page);
    fillInputs(page, state);
    fillDirections(page, state);
    fillPersonsAndYear(page, state);
    fillUsableRows(page, state);
    // The branches of the element's row are kept for fillDemonStars, which needs to know which
    // branch stands in which column.
    const QStringList rowBranches = fillUniversalElement(page, state);
    fillStatuses(page, state);

    // Today's date with the Buddhist year.
    QString buddhistYear;
    zodiac::CurrentBuddhistYear(context.today, buddhistYear);
    page.setCaption(u"QRLabelcurrentdate"_s, report::dateLine(context, buddhistYear));

    fillYearStars(page, state);
    fillDemonStars(page, state, rowBranches);
    fillMonthStars(page, state, context.today);
    fillStar5Warning(page, state);
    fillNoblemen(page, state);
    // The credit line built from the window's title.
    page.setCaption(u"QRLabelCredit1"_s, u"พิมพ์จาก "_s + context.windowCaption);
    // Runs after fillDirections because it takes away labels and columns which that step has
    // filled; the other way round they would reappear.
    clearExemptZones(page, state);
}

} // namespace auspice
