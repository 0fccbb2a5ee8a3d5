/*
 * Lays out the coin envelope as a report page and writes one reckoning's results into it. Building
 * takes two steps: NewCoinEnvelope places the named items with fixed or empty content, then
 * FillCoinEnvelope finds them again by the same names and sets captions and pictures from the
 * CoinState. The item names are therefore the link between the offset table, the layout and the
 * fill, and a renamed item must change in all of them. The placement only shifts the whole group
 * and turns the sheet; distances between elements stay the same.
 */
#include "CoinEnvelope.h"

#include "common/ProgramInfo.h"
#include "report/BranchColumn.h"
#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

using namespace Qt::StringLiterals;
using report::Page;

namespace coin {

namespace {

constexpr qreal kPoints = 12;
const QColor kBlue(0, 0, 255);

struct Place
{
    const char *name;
    int dx;
    int dy;
};

// Every element's own offset within a placement.
const QList<Place> &places()
{
    // The left column holds slots 1–4 (Line4 to Line7) at 22-pixel steps; slots 5 and 6 (Line8,
    // Line9) stand to the right of slots 3 and 4, in rows 88 and 110.
    static const QList<Place> list{
        {"QRLabelLine1", 0, 0},           {"QRImageRasiBon", 289, 1},
        {"QRImageRasiLang", 308, 1},      {"QRLabelCoinNumber", 331, -2},
        {"QRImageRasiBonNumber", 336, 1}, {"QRImageRasiLangNumber", 356, 1},
        {"QRImageLogoAuspiceCoin", 382, -3}, {"QRLabelLine2", 0, 22},
        {"QRLabelLine3", 0, 44},          {"QRLabelAuspiceCoinIs", 11, 44},
        {"QRLabelLine4", 104, 44},        {"QRLabelLineTime4", 223, 44},
        {"QRLabelLine5", 104, 66},        {"QRLabelLineTime5", 223, 66},
        {"QRLabelLine6", 104, 88},        {"QRLabelLineTime6", 223, 88},
        {"QRLabeljud1", 302, 88},         {"QRLabelLine8", 310, 88},
        {"QRLabelLineTime8", 429, 88},    {"QRLabelLine7", 104, 110},
        {"QRLabelLineTime7", 223, 110},   {"QRLabeljud2", 302, 110},
        {"QRLabelLine9", 310, 110},       {"QRLabelLineTime9", 429, 110},
        {"QRLabelLine10", 0, 134},        {"QRLabelLine11", 0, 156},
        {"QRLabelLine12", 0, 183},        {"QRLabelLine13", 0, 205},
        {"QRShapeline1", 0, 233},         {"QRLabelLineNote", 0, 242},
        {"QRLabelWarning", 145, 266},     {"QRShapeWarning", 141, 264},
    };
    return list;
}

// Adds an element's own offset to the placement's: QRLabelLine4 at (104, 44) under the placement
// (102, 4) lands at (206, 48).
QPointF at(const QPoint &offset, const char *name)
{
    for (const Place &p : places()) {
        if (qstrcmp(p.name, name) == 0)
            return QPointF(offset.x() + p.dx, offset.y() + p.dy);
    }
    // A name without a table entry stops a debug build here; where asserts are compiled out, the
    // element falls on the placement's corner.
    Q_ASSERT_X(false, "coin envelope", name);
    return QPointF(offset);
}

QString name(const char *n)
{
    return QString::fromLatin1(n);
}

// A label of the envelope: CordiaUPC 12 pt, left, on white.
report::Item &addLabel(Page &page, const QPoint &offset, const char *n, const QString &caption = QString())
{
    // The item is returned by reference so that the caller can mark it dynamic in the same
    // statement.
    report::Item &item = page.addText(name(n), at(offset, n), caption, kPoints);
    item.transparent = false;
    return item;
}

// The state holds stem and branch as two digits ("05"), while the picture files are named by the
// plain number ("5").
QString bare(const QString &code)
{
    QString result;
    zodiac::StripLeadingZero(code, result);
    return result;
}

const QString kQuote = u"\""_s;

} // namespace

// Centring moves an upright envelope down (y from 4 to 223) but one lying the other way to the
// right (x from 3 to 102).
QPoint EnvelopeOffset(bool upright, bool centred)
{
    if (upright)
        return centred ? QPoint(542, 223) : QPoint(542, 4);
    return centred ? QPoint(102, 4) : QPoint(3, 4);
}

report::Page NewCoinEnvelope(bool upright, bool centred)
{
    Page page(report::Unit::Pixels96);
    // Upright placements start at x = 542 and the ruled line is 484 long, so they reach x = 1026,
    // more than ten inches at 96 pixels per inch.
    page.setLandscape(upright);
    const QPoint o = EnvelopeOffset(upright, centred);

    // The items the fill writes are marked dynamic.
    addLabel(page, o, "QRLabelLine1").dynamic = true;
    // Stands in for the four sign and number pictures until the fill names the real ones.
    const QString blank = report::blankPicture();
    page.addPicture(u"QRImageRasiBon"_s, QRectF(at(o, "QRImageRasiBon"), QSizeF(17, 16)), blank).dynamic = true;
    page.addPicture(u"QRImageRasiLang"_s, QRectF(at(o, "QRImageRasiLang"), QSizeF(17, 16)), blank).dynamic = true;
    const QRectF stemNumber(at(o, "QRImageRasiBonNumber"), QSizeF(10, 16));
    const QRectF branchNumber(at(o, "QRImageRasiLangNumber"), QSizeF(10, 16));
    // The frame "( stem / branch )" around the two number pictures: each
    // mark placed from the pictures, a pixel clear of them, so no font's
    // blanks can move a mark under a picture.
    const qreal frameTop = at(o, "QRLabelCoinNumber").y();
    page.addFixedText(u"QRLabelCoinNumber"_s, QRectF(stemNumber.left() - 11, frameTop, 10, 20), u"("_s, kPoints,
                      Qt::AlignRight);
    // Relative to the placement, the stem's number ends at 346 and the branch's starts at 356, so
    // the bar gets 356 - 346 - 2 = 8 pixels, from 347 to 355. The bar and the closing mark have no
    // table entry of their own.
    page.addFixedText(u"QRLabelCoinNumberBar"_s,
                      QRectF(stemNumber.right() + 1, frameTop, branchNumber.left() - stemNumber.right() - 2, 20),
                      u"/"_s, kPoints, Qt::AlignHCenter);
    page.addFixedText(u"QRLabelCoinNumberEnd"_s, QRectF(branchNumber.right() + 1, frameTop, 10, 20), u")"_s,
                      kPoints, Qt::AlignLeft);
    page.addPicture(u"QRImageRasiBonNumber"_s, stemNumber, blank).dynamic = true;
    page.addPicture(u"QRImageRasiLangNumber"_s, branchNumber, blank).dynamic = true;
    page.addPicture(u"QRImageLogoAuspiceCoin"_s, QRectF(at(o, "QRImageLogoAuspiceCoin"), QSizeF(95, 78)),
                    u"logo.bmp"_s);
    addLabel(page, o, "QRLabelLine2").dynamic = true;
    addLabel(page, o, "QRLabelLine3", u"3."_s);
    addLabel(page, o, "QRLabelAuspiceCoinIs", u"ฤกษ์ที่มอบ คือ วันที่"_s);
    for (const char *n : {"QRLabelLine4", "QRLabelLineTime4", "QRLabelLine5", "QRLabelLineTime5",
                          "QRLabelLine6", "QRLabelLineTime6", "QRLabelLine7", "QRLabelLineTime7",
                          "QRLabelLine8", "QRLabelLineTime8", "QRLabelLine9", "QRLabelLineTime9"})
        addLabel(page, o, n).dynamic = true;
    // The two commas part slot 3 from slot 5 and slot 4 from slot 6, which share a row.
    addLabel(page, o, "QRLabeljud1", u","_s);
    addLabel(page, o, "QRLabeljud2", u","_s);
    for (const char *n : {"QRLabelLine10", "QRLabelLine11", "QRLabelLine12", "QRLabelLine13"})
        addLabel(page, o, n).dynamic = true;
    const QPointF line = at(o, "QRShapeline1");
    page.addLine(u"QRShapeline1"_s, line + QPointF(0, 2.5), line + QPointF(484, 2.5));
    page.addText(u"QRLabelLineNote"_s, at(o, "QRLabelLineNote"),
                 u"สั่งทำเหรียญมงคลได้ที่ "_s + common::makerName() + u"  "_s + common::makerWebAddress(),
                 kPoints);
    page.addText(u"QRLabelWarning"_s, at(o, "QRLabelWarning"), u"ห้ามผู้รับจับเหรียญก่อนถึงฤกษ์รับมอบ"_s,
                 kPoints, true, kBlue);
    // The frame starts 4 pixels left of and 2 above the warning text, so the two table entries
    // must move together.
    page.addRectangle(u"QRShapeWarning"_s, QRectF(at(o, "QRShapeWarning"), QSizeF(195, 23))).penColour = kBlue;
    return page;
}

// Expects a page from NewCoinEnvelope and a state whose pair and giver details have been reckoned.
void FillCoinEnvelope(Page &page, const CoinState &state)
{
    // The row of dots leaves room to write the receiver's name by hand.
    page.setCaption(u"QRLabelLine1"_s,
                    u"1. ชื่อผู้รับ "_s + QString(65, u'.') + u" รับเหรียญ "_s);
    const QString stem = bare(state.LabelRasibon);
    const QString branch = bare(state.LabelRasiLang);
    // Both are numbers, as a valid pair has them.
    zodiac::StrToInt(stem);
    // The numbers themselves are not used; the conversions are made for their exception, so a bad
    // code ends the fill before it can become part of a picture's file name.
    zodiac::StrToInt(branch);
    page.setPicture(u"QRImageRasiBon"_s, u"OS"_s + stem + u".bmp"_s);
    page.setPicture(u"QRImageRasiLang"_s, u"BS"_s + branch + u".bmp"_s);
    page.setPicture(u"QRImageRasiBonNumber"_s, u"N"_s + stem + u".bmp"_s);
    page.setPicture(u"QRImageRasiLangNumber"_s, u"N"_s + branch + u".bmp"_s);
    page.setCaption(u"QRLabelLine2"_s, u"2. ผู้มอบเกิดปี"_s + state.LabelCoinDetail1 + u" อายุ "_s
                                           + state.LabelCoinDetail3 + u" ปี  เกิดระหว่าง 6 ก.พ. พ.ศ. "_s
                                           + state.LabelCoinDetail2 + u" ถึง 1 ก.พ. พ.ศ. ถัดไป"_s);
    // Slot k goes to line k + 3, so slot 1 fills QRLabelLine4 and slot 6 QRLabelLine9. A slot the
    // search left free still holds its placeholder texts, and these are what gets printed.
    for (int k = 1; k <= 6; ++k) {
        page.setCaption(u"QRLabelLine%1"_s.arg(k + 3), state.*SlotDate(k));
        page.setCaption(u"QRLabelLineTime%1"_s.arg(k + 3), state.*SlotTime(k));
    }
    page.setCaption(u"QRLabelLine10"_s, u"4. ผู้มอบตั้งนะโม 3 จบ และกล่าวว่า "_s + kQuote
                                            + u" ด้วยอำนาจคุณพระพุทธ คุณพระธรรม คุณพระสงฆ์  ข้าพเจ้า"_s);
    page.setCaption(u"QRLabelLine11"_s,
                    u"    เกิดปี "_s + state.LabelCoinDetail1
                        + u" ๆๆๆ (1 นาที) ขอมอบเหรียญนี้เพื่อปกป้องคุ้มครอง ให้ปราศจากทุกข์โรคภัย อุปสรรคทั้งปวง "_s
                        + kQuote);
    page.setCaption(u"QRLabelLine12"_s, u"5. ผู้รับมอบกล่าวว่า "_s + kQuote + u" สาธุ "_s + kQuote
                                            + u" 3 ครั้ง และมอบส้ม 4 ลูก พร้อมซองแดงให้ผู้มอบ และควรทำบุญสังฆทาน"_s);
    page.setCaption(u"QRLabelLine13"_s, u"6. ให้พกเหรียญไว้จนถึง 4 กุมภาพันธ์ พ.ศ. "_s + QString(24, u'.')
                                            + u" จึงเอาออก  หรือ พกตลอดชีวิต"_s);
}

// A conversion error from the fill passes through to the caller, so no half-filled page is
// returned.
report::Page BuildCoinEnvelope(const CoinState &state, bool upright, bool centred)
{
    Page page = NewCoinEnvelope(upright, centred);
    FillCoinEnvelope(page, state);
    return page;
}

} // namespace coin
