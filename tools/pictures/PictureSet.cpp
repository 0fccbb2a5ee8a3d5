/*
 * Draws a fixed set of small pictures, each found by its file name. A catalogue, built on first
 * use, pairs every name with a box size and a drawing function, and the public functions look
 * names up in it without regard to case. drawPicture makes a white image of the box times kScale
 * and hands the whole of it to the drawing function. The drawing functions measure in fractions of
 * the rectangle they get, so they work at any scale. Text is checked against its font and then
 * filled as an outline; a missing font or glyph throws PictureError.
 */
#include "PictureSet.h"

#include "zodiac/ZodiacVocabulary.h"

#include "branding/Emblem.h"

#include "common/ProgramInfo.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

using namespace Qt::StringLiterals;

namespace tools::pictures {

namespace {

// ---------------------------------------------------------------- vocabulary

// Stems 1 … 10 and branches 1 … 12, in code order.
const QString kStems = u"甲乙丙丁戊己庚辛壬癸"_s;
// Both strings are cut up with mid(code - 1, 1), which works because each of these characters is a
// single UTF-16 unit.
const QString kBranches = u"子丑寅卯辰巳午未申酉戌亥"_s;

enum class Element { Wood, Fire, Earth, Metal, Water };

// Stems share an element in neighbouring pairs, so halving finds it: stem 7 gives (7 - 1) / 2 = 3,
// Metal. The stem must be 1 to 10, since the index is not checked.
Element stemElement(int stem)
{
    static const Element elements[] = {Element::Wood, Element::Fire, Element::Earth, Element::Metal, Element::Water};
    return elements[(stem - 1) / 2];
}

// Branches need a full table because Earth returns at every third place (2, 5, 8 and 11) and Water
// joins the last branch to the first. The branch must be 1 to 12.
Element branchElement(int branch)
{
    static const Element elements[] = {
        Element::Water, Element::Earth, Element::Wood, Element::Wood, Element::Earth, Element::Fire,
        Element::Fire, Element::Earth, Element::Metal, Element::Metal, Element::Earth, Element::Water,
    };
    return elements[branch - 1];
}

// Dark enough to print as clear greys on a black-and-white printer.
QColor elementColour(Element element)
{
    switch (element) {
    case Element::Wood: return QColor(0x1e, 0x7b, 0x34);
    case Element::Fire: return QColor(0xc6, 0x28, 0x28);
    case Element::Earth: return QColor(0x8d, 0x5a, 0x1c);
    case Element::Metal: return QColor(0x9c, 0x74, 0x00);
    case Element::Water: return QColor(0x15, 0x4f, 0xa8);
    }
    // Reached only by a value outside the enumeration; the switch covers all five elements.
    return Qt::black;
}

const QColor kInk(0x10, 0x10, 0x10);
const QColor kNavy(0x1f, 0x3a, 0x70);
const QColor kSun(0xf0, 0x9a, 0x00);
const QColor kMaroon(0x8a, 0x1c, 0x1c);

// --------------------------------------------------------------------- fonts

const QString kCjkFamily = u"Noto Serif CJK TC"_s;
const QString kThaiFamily = u"Loma"_s;
const QString kDigitFamily = u"DejaVu Sans"_s;
const QString kLatinFamily = u"DejaVu Serif"_s;

// A font of the family that holds every character of the text; throws when
// the family is not installed or lacks a character, instead of letting the
// font machinery fall back to another font or to empty boxes.
QFont requireFont(const QString &family, qreal pixelSize, bool bold, const QString &text)
{
    QFont font(family);
    // Pixel sizes are whole numbers above zero, so a size such as 0.3, which rounds to 0, is
    // raised to 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    // The QFont keeps the family it was asked for even when another one is used; QFontInfo tells
    // which font was really matched.
    const QFontInfo info(font);
    if (info.family().compare(family, Qt::CaseInsensitive) != 0)
        throw PictureError("font \"" + family.toStdString() + "\" is not installed (got \""
                           + info.family().toStdString() + "\")");
    const QFontMetricsF metrics(font);
    // Going through UCS-4 tests whole characters, also those that take two UTF-16 units. A space
    // leaves no ink and is let through without a glyph.
    for (const char32_t c : text.toUcs4()) {
        if (c != U' ' && !metrics.inFontUcs4(c))
            throw PictureError("font \"" + family.toStdString() + "\" has no glyph for U+"
                               + QString::number(uint(c), 16).toUpper().toStdString());
    }
    return font;
}

// Fills the outline of the text centred in the box: centred on the ink, not
// on the font's line box, so characters sit in the middle of their picture.
// The text keeps the font's size and only shrinks when it would not fit.
void drawCentredText(QPainter &p, const QRectF &box, const QString &text, const QFont &font, const QColor &colour)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // A text without ink, such as one made of blanks, stops here; the division below would
    // otherwise have a zero width or height.
    if (ink.isEmpty())
        throw PictureError("no outline for \"" + text.toStdString() + "\"");
    // The tighter direction decides: ink 40 wide and 20 high in a box of 20 by 20 gives min(0.5,
    // 1.0) = 0.5. The cap at 1.0 keeps small text from being blown up to fill the box.
    const qreal s = qMin<qreal>(1.0, qMin(box.width() / ink.width(), box.height() / ink.height()));
    // QTransform applies the calls to a point in reverse order: the ink's centre is moved to the
    // origin, scaled there, and then moved to the centre of the box. In another order the scaling
    // would also shift the text.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-ink.center().x(), -ink.center().y());
    p.fillPath(t.map(path), colour);
}

// The fill factor sets both the font size and the room allowed for the ink. In a box of 100 by 100
// with 0.9, the font is 90 pixels and the inner box runs from 5 to 95. A box that is not square
// takes its font size from the shorter side.
void drawCharacter(QPainter &p, const QRectF &box, const QString &character, const QColor &colour, qreal fill = 0.9)
{
    const qreal side = qMin(box.width(), box.height());
    const QFont font = requireFont(kCjkFamily, side * fill, true, character);
    const QRectF inner(box.center() - QPointF(box.width(), box.height()) * fill / 2, box.size() * fill);
    drawCentredText(p, inner, character, font, colour);
}

// The height of the box sets the font size, and a text that is too wide is then shrunk as a whole.
// Marks above and below the letters count as ink, so they stay inside the box too.
void drawThai(QPainter &p, const QRectF &box, const QString &text, const QColor &colour, bool bold = true)
{
    const QFont font = requireFont(kThaiFamily, box.height() * 0.95, bold, text);
    drawCentredText(p, box, text, font, colour);
}

void drawDigits(QPainter &p, const QRectF &box, const QString &text, const QColor &colour)
{
    const QFont font = requireFont(kDigitFamily, box.height(), true, text);
    drawCentredText(p, box, text, font, colour);
}

QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---------------------------------------------------------------- the marks

void drawTick(QPainter &p, const QRectF &r, const QColor &colour, qreal weight)
{
    // The marks are laid out in a unit square, placed as the largest square in the middle of the
    // rectangle, so they keep their shape in a box that is not square. The weight is a share of
    // that square's side.
    const qreal s = qMin(r.width(), r.height());
    const QPointF o = r.center() - QPointF(s, s) / 2;
    QPainterPath tick;
    tick.moveTo(o + QPointF(0.18, 0.54) * s);
    tick.lineTo(o + QPointF(0.41, 0.77) * s);
    tick.lineTo(o + QPointF(0.84, 0.24) * s);
    p.strokePath(tick, roundPen(colour, s * weight));
}

void drawCross(QPainter &p, const QRectF &r, const QColor &colour, qreal weight)
{
    const qreal s = qMin(r.width(), r.height());
    const QPointF o = r.center() - QPointF(s, s) / 2;
    // This sets the painter's pen and leaves it set, while drawTick strokes its path without
    // touching it. A drawing that adds more lines after a cross must choose its own pen.
    p.setPen(roundPen(colour, s * weight));
    p.drawLine(o + QPointF(0.24, 0.24) * s, o + QPointF(0.76, 0.76) * s);
    p.drawLine(o + QPointF(0.76, 0.24) * s, o + QPointF(0.24, 0.76) * s);
}

// ------------------------------------------------------------ the elements

void drawElement(QPainter &p, const QRectF &r, const QString &character, Element element)
{
    const QColor colour = elementColour(element);
    const qreal side = qMin(r.width(), r.height());
    const qreal ring = side * 0.06;
    p.setPen(QPen(colour, ring));
    // Keeps the hue of the element and lowers the saturation to 8 percent, which gives a pale tint
    // of the ring's colour. The colour must have a hue: for a pure grey or black the hue is -1,
    // which is out of range here.
    p.setBrush(QColor::fromHsvF(colour.hsvHueF(), 0.08, 1.0));
    // The pen lies half on either side of the circle. With a side of 100 the ring is 6 wide and
    // the radius 44, so the outer edge is at 47 and stays inside the box.
    p.drawEllipse(r.center(), side / 2 - ring, side / 2 - ring);
    drawCharacter(p, r, character, colour, 0.58);
}

// ---------------------------------------------- the four corner directions

// The trigram's character with a wedge in the corner of its direction
// (north up, east right: 45 is the upper right corner).
void drawCorner(QPainter &p, const QRectF &r, const QString &character, Element element, int degree)
{
    const QColor colour = elementColour(element);
    const qreal a = qMin(r.width(), r.height()) * 0.27;
    // The two halves of the compass are tested apart: 45 is east and north, 135 east and south,
    // 225 west and south, 315 west and north.
    const bool east = degree < 180;
    const bool north = degree < 90 || degree > 270;
    const QPointF corner(east ? r.right() : r.left(), north ? r.top() : r.bottom());
    // Both legs point from the corner into the picture. Since y grows downwards, a northern corner
    // needs a positive step and a southern one a negative step.
    const QPointF alongX(east ? -a : a, 0);
    const QPointF alongY(0, north ? a : -a);
    QPainterPath wedge;
    wedge.moveTo(corner);
    wedge.lineTo(corner + alongX);
    wedge.lineTo(corner + alongY);
    wedge.closeSubpath();
    p.fillPath(wedge, colour);
    // Drawn after the wedge, so that the character stays whole where the two overlap.
    drawCharacter(p, r, character, colour, 0.7);
}

// -------------------------------------------------------------------- logo

// The maker's emblem (the same the window shows), the word and the maker.
void drawLogo(QPainter &p, const QRectF &r)
{
    const qreal h = r.height();
    branding::drawEmblem(p, QPointF(r.center().x(), r.top() + h * 0.36), h * 0.34);
    const QString word = u"TOVANE"_s;
    // The word takes the band from 0.72 to 0.86 of the height and the maker's name the one from
    // 0.87 to 0.98. Their text shrinks to fit its band, so moving one band means keeping the bands
    // apart by hand.
    drawCentredText(p, QRectF(r.left(), r.top() + h * 0.72, r.width(), h * 0.14), word,
                    requireFont(kLatinFamily, h * 0.16, true, word), kNavy);
    drawThai(p, QRectF(r.left(), r.top() + h * 0.87, r.width(), h * 0.11), common::makerName(), kMaroon);
}

// -------------------------------------------------- the envelope placements

// How the envelope lies in the paper tray, seen from above with the printer
// at the top: placement 1 landscape against the left guide, 2 landscape
// centred, 3 upright against the left guide, 4 upright centred.
void drawPlacement(QPainter &p, const QRectF &r, int placement)
{
    const bool upright = placement >= 3;
    // Even numbers are centred and 3 and 4 are upright, so placement 3 gives upright and not
    // centred. The shapes below are painted from back to front, and the order of the blocks
    // decides what covers what.
    const bool centred = placement % 2 == 0;
    const qreal w = r.width();
    const qreal h = r.height();

    // The printer, with its paper slot and the feed direction.
    const QRectF printer(r.left() + w * 0.05, r.top() + h * 0.02, w * 0.9, h * 0.11);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), w * 0.012));
    p.setBrush(QColor(0xb8, 0xbc, 0xc4));
    p.drawRoundedRect(printer, w * 0.03, w * 0.03);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRect(QRectF(printer.left() + w * 0.12, printer.bottom() - h * 0.025, w * 0.66, h * 0.015));

    // The tray.
    const QRectF tray(r.left() + w * 0.08, r.top() + h * 0.2, w * 0.84, h * 0.62);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), w * 0.012));
    p.setBrush(QColor(0xe4, 0xe6, 0xea));
    p.drawRect(tray);

    // Feed arrow from the tray into the printer.
    const qreal arrowX = tray.right() - w * 0.06;
    p.setPen(roundPen(QColor(0x2e, 0x7d, 0x32), w * 0.02));
    // The shaft stops inside the arrow head, 0.025 of the height below the printer while the head
    // runs from 0.005 to 0.045. Its round end is therefore hidden and does not blunt the tip.
    p.drawLine(QPointF(arrowX, tray.top() - h * 0.01), QPointF(arrowX, printer.bottom() + h * 0.025));
    QPainterPath head;
    head.moveTo(arrowX, printer.bottom() + h * 0.005);
    head.lineTo(arrowX - w * 0.035, printer.bottom() + h * 0.045);
    head.lineTo(arrowX + w * 0.035, printer.bottom() + h * 0.045);
    head.closeSubpath();
    p.fillPath(head, QColor(0x2e, 0x7d, 0x32));

    // The envelope: a long side across the feed when lying landscape, along
    // it when upright; its leading edge against the top of the tray.
    const qreal ew = upright ? tray.width() * 0.34 : tray.width() * 0.62;
    const qreal eh = upright ? tray.height() * 0.8 : tray.height() * 0.4;
    const qreal guide = w * 0.025;
    // Against the left side the envelope starts one guide's width in, so the fixed guide exactly
    // fills the gap between the tray's edge and the envelope.
    const qreal ex = centred ? tray.center().x() - ew / 2 : tray.left() + guide;
    const QRectF envelope(ex, tray.top() + h * 0.015, ew, eh);

    // Paper guides: the fixed left guide, and the guides that hold the
    // envelope (both move together when the tray centres).
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x60, 0x60, 0x60));
    const qreal guideHeight = tray.height() * 0.5;
    const qreal guideTop = tray.center().y() - guideHeight / 2;
    if (centred) {
        p.drawRect(QRectF(envelope.left() - guide, guideTop, guide, guideHeight));
    } else {
        p.drawRect(QRectF(tray.left(), guideTop, guide, guideHeight));
    }
    p.drawRect(QRectF(envelope.right(), guideTop, guide, guideHeight));

    // The envelope comes after the guides and before the flap, the stamp and the centre line,
    // which are all drawn on top of it.
    p.setPen(QPen(kInk, w * 0.012));
    p.setBrush(Qt::white);
    p.drawRect(envelope);
    // The flap: a V from the two corners at the trailing edge.
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), w * 0.008, Qt::DashLine));
    if (upright) {
        p.drawLine(envelope.topRight(), QPointF(envelope.left() + ew * 0.45, envelope.center().y()));
        p.drawLine(envelope.bottomRight(), QPointF(envelope.left() + ew * 0.45, envelope.center().y()));
    } else {
        p.drawLine(envelope.bottomLeft(), QPointF(envelope.center().x(), envelope.top() + eh * 0.5));
        p.drawLine(envelope.bottomRight(), QPointF(envelope.center().x(), envelope.top() + eh * 0.5));
    }
    // The stamp corner shows which way round the envelope lies.
    const qreal stamp = qMin(ew, eh) * 0.2;
    p.setPen(QPen(kMaroon, w * 0.008));
    p.setBrush(QColor(0xf8, 0xd8, 0xd8));
    p.drawRect(QRectF(envelope.left() + stamp * 0.3, envelope.top() + stamp * 0.3, stamp, stamp));

    if (centred) {
        p.setPen(QPen(QColor(0xc0, 0x10, 0x10), w * 0.01, Qt::DashDotLine));
        p.drawLine(QPointF(tray.center().x(), tray.top()), QPointF(tray.center().x(), tray.bottom()));
    }

    // The placement number and its words.
    const QRectF badge(r.left() + w * 0.05, r.top() + h * 0.85, h * 0.13, h * 0.13);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawEllipse(badge);
    drawDigits(p, badge.adjusted(badge.width() * 0.22, badge.height() * 0.2, -badge.width() * 0.22,
                                 -badge.height() * 0.2),
               QString::number(placement), Qt::white);
    const QString words = (upright ? u"แนวตั้ง"_s : u"แนวนอน"_s) + u' '
        + (centred ? u"กึ่งกลาง"_s : u"ชิดซ้าย"_s);
    // The width takes off 0.08 for the 0.04 gap after the badge and an equal margin at the right
    // edge.
    drawThai(p, QRectF(badge.right() + w * 0.04, badge.top() + h * 0.02, r.right() - badge.right() - w * 0.08,
                       h * 0.09),
             words, kInk);
}

// ----------------------------------------------------- the button glyphs

void drawPage(QPainter &p, const QRectF &r, const QColor &band)
{
    const qreal s = qMin(r.width(), r.height());
    // The page is centred across but measured from the top of the rectangle, so it suits a square
    // box such as kButtonBox; in a tall box it would sit high.
    const QRectF page(r.center().x() - s * 0.34, r.top() + s * 0.06, s * 0.68, s * 0.88);
    const qreal fold = s * 0.16;
    QPainterPath outline;
    outline.moveTo(page.topLeft());
    // The outline cuts straight across the upper right corner, from one fold's length before it to
    // one fold's length below it.
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    p.setPen(QPen(kInk, s * 0.03));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    p.fillRect(QRectF(page.left() + s * 0.08, page.top() + s * 0.1, page.width() * 0.55, s * 0.07), band);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), s * 0.025));
    for (int i = 0; i < 5; ++i) {
        // The five lines lie 0.30, 0.41, 0.52, 0.63 and 0.74 below the top of the page, which is
        // 0.88 high, so they stay under the coloured band and above the lower edge.
        const qreal y = page.top() + s * (0.3 + 0.11 * i);
        p.drawLine(QPointF(page.left() + s * 0.08, y), QPointF(page.right() - s * 0.08, y));
    }
}

void drawPrinterGlyph(QPainter &p, const QRectF &r)
{
    const qreal s = qMin(r.width(), r.height());
    const QPointF o = r.center() - QPointF(s, s) / 2;
    p.setPen(QPen(kInk, s * 0.05));
    p.setBrush(Qt::white);
    // The order makes the depth: the body starts at 0.34 and covers the lower end of this sheet,
    // which reaches to 0.38, and the outgoing sheet is then painted over the body.
    p.drawRect(QRectF(o + QPointF(0.28, 0.08) * s, QSizeF(0.44, 0.3) * s)); // paper in
    p.setBrush(QColor(0x9a, 0xa0, 0xaa));
    p.drawRoundedRect(QRectF(o + QPointF(0.08, 0.34) * s, QSizeF(0.84, 0.38) * s), s * 0.06, s * 0.06);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(o + QPointF(0.24, 0.6) * s, QSizeF(0.52, 0.32) * s)); // paper out
    p.setPen(QPen(kInk, s * 0.035));
    p.drawLine(o + QPointF(0.32, 0.72) * s, o + QPointF(0.68, 0.72) * s);
    p.drawLine(o + QPointF(0.32, 0.82) * s, o + QPointF(0.6, 0.82) * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    p.drawEllipse(o + QPointF(0.8, 0.44) * s, s * 0.04, s * 0.04);
}

void drawCeremonyGlyph(QPainter &p, const QRectF &r)
{
    const qreal s = qMin(r.width(), r.height());
    const QPointF o = r.center() - QPointF(s, s) / 2;
    // A candle with its flame on a small stand.
    p.setPen(QPen(kInk, s * 0.025));
    p.setBrush(QColor(0xf4, 0xe7, 0xc2));
    p.drawRect(QRectF(o + QPointF(0.4, 0.38) * s, QSizeF(0.2, 0.44) * s));
    p.setBrush(kMaroon);
    p.drawRoundedRect(QRectF(o + QPointF(0.24, 0.82) * s, QSizeF(0.52, 0.08) * s), s * 0.03, s * 0.03);
    QPainterPath flame;
    // Two curves, mirrored about the middle line at 0.5, run from the tip at 0.06 down to 0.34 and
    // back up. Changing a control point on one side calls for the same change on the other.
    flame.moveTo(o + QPointF(0.5, 0.06) * s);
    flame.cubicTo(o + QPointF(0.64, 0.2) * s, o + QPointF(0.62, 0.32) * s, o + QPointF(0.5, 0.34) * s);
    flame.cubicTo(o + QPointF(0.38, 0.32) * s, o + QPointF(0.36, 0.2) * s, o + QPointF(0.5, 0.06) * s);
    p.setPen(Qt::NoPen);
    p.fillPath(flame, kSun);
    p.setPen(QPen(kInk, s * 0.02));
    // The wick bridges the gap between the foot of the flame at 0.34 and the top of the candle at
    // 0.38.
    p.drawLine(o + QPointF(0.5, 0.34) * s, o + QPointF(0.5, 0.38) * s);
}

void drawUpdateGlyph(QPainter &p, const QRectF &r)
{
    const qreal s = qMin(r.width(), r.height());
    const QPointF c = r.center();
    // A disc, and a green arrow turning round it.
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), s * 0.02));
    QConicalGradient shine(c, 30);
    shine.setColorAt(0.0, QColor(0xe8, 0xe8, 0xf0));
    shine.setColorAt(0.25, QColor(0xc8, 0xd8, 0xf0));
    shine.setColorAt(0.5, QColor(0xf0, 0xe0, 0xc8));
    shine.setColorAt(0.75, QColor(0xd8, 0xf0, 0xd8));
    // The last stop repeats the colour of the first, so no seam shows where the gradient closes
    // its circle.
    shine.setColorAt(1.0, QColor(0xe8, 0xe8, 0xf0));
    p.setBrush(shine);
    p.drawEllipse(c, s * 0.3, s * 0.3);
    p.setBrush(Qt::white);
    p.drawEllipse(c, s * 0.07, s * 0.07);

    const QColor green(0x2e, 0x7d, 0x32);
    const qreal radius = s * 0.42;
    const QRectF arc(c - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    p.setPen(roundPen(green, s * 0.07));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arc starts at 100 degrees and spans 250, so it ends at 350 and leaves a gap at the upper
    // right.
    p.drawArc(arc, 100 * 16, 250 * 16);
    const qreal end = qDegreesToRadians(100.0);
    // The point on the arc at its starting angle of 100 degrees, just left of the top. The sine is
    // negated because angles count upwards while y grows downwards.
    const QPointF tip = c + QPointF(qCos(end), -qSin(end)) * radius;
    QPainterPath head;
    head.moveTo(tip + QPointF(-s * 0.14, 0));
    head.lineTo(tip + QPointF(s * 0.06, -s * 0.11));
    head.lineTo(tip + QPointF(s * 0.06, s * 0.11));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(head, green);
}

// ------------------------------------------------------------ the catalogue

using Draw = std::function<void(QPainter &, const QRectF &)>;

// One picture of the set. The box is in units of 96 per inch, but the drawing function receives
// the enlarged rectangle in image pixels and must not count on the box's own numbers.
struct Entry
{
    QString fileName;
    QSize box;
    Draw draw; // empty: a blank picture
};

// The boxes, in units of 96 per inch, as the program shows the pictures.
constexpr QSize kSignBox(17, 17);      // stem, branch, number, sector and mark pictures
constexpr QSize kElementBox(26, 26);   // element pictures
constexpr QSize kPlacementBox(63, 70); // envelope placements
constexpr QSize kLogoBox(109, 90);
constexpr QSize kSmallBox(17, 16);     // virtue table characters, coin button glyphs
constexpr QSize kToolBox(16, 16);      // glyph of a flat tool button
constexpr QSize kButtonBox(32, 32);    // glyph of a 40 × 40 picture button

// Lists the pictures in the order in which pictureFileNames returns them. The drawing functions
// run long after this function has returned, so their lambdas capture copies and never references
// to locals. Names must differ by more than case, because findEntry stops at the first match.
QList<Entry> buildCatalogue()
{
    QList<Entry> list;
    // Takes the name without its ending and adds ".bmp" here, so lookups by the public functions
    // need the full file name.
    const auto add = [&list](const QString &base, QSize box, Draw draw) {
        list.append({base + u".bmp"_s, box, std::move(draw)});
    };

    for (int stem = 1; stem <= 10; ++stem) {
        const QString c = kStems.mid(stem - 1, 1);
        const QColor colour = elementColour(stemElement(stem));
        add(u"O%1"_s.arg(stem), kSignBox, [c, colour](QPainter &p, const QRectF &r) {
            drawCharacter(p, r, c, colour);
        });
    }
    for (int branch = 1; branch <= 12; ++branch) {
        const QString c = kBranches.mid(branch - 1, 1);
        // Names and characters are paired by position, so BranchNames() has to offer at least
        // twelve names in the order of kBranches.
        const QString name = zodiac::BranchNames().at(branch - 1);
        const QColor colour = elementColour(branchElement(branch));
        add(u"B%1"_s.arg(branch), kSignBox, [c, name, colour](QPainter &p, const QRectF &r) {
            const qreal h = r.height();
            // The character gets the upper 72 percent of the height and the name the part from 73
            // to 98 percent, so the two cannot run into each other.
            drawCharacter(p, QRectF(r.left(), r.top(), r.width(), h * 0.72), c, colour, 0.94);
            drawThai(p, QRectF(r.left() + r.width() * 0.04, r.top() + h * 0.73, r.width() * 0.92, h * 0.25), name,
                     kInk);
        });
    }
    for (int n = 1; n <= 12; ++n) {
        add(u"N%1"_s.arg(n), kSignBox, [n](QPainter &p, const QRectF &r) {
            // A margin of 12 percent on all sides leaves 76 percent for the ink; a two-digit
            // number that is wider than that shrinks to fit.
            const qreal m = r.width() * 0.12;
            drawDigits(p, r.adjusted(m, m, -m, -m), QString::number(n), kInk);
        });
    }
    // With no drawing function, drawPicture skips the painting and returns the plain white image
    // at the usual size.
    add(u"OS0"_s, kSignBox, {});
    for (int stem = 1; stem <= 10; ++stem) {
        const QString c = kStems.mid(stem - 1, 1);
        const QColor colour = elementColour(stemElement(stem));
        add(u"OS%1"_s.arg(stem), kSignBox, [c, colour](QPainter &p, const QRectF &r) {
            drawCharacter(p, r, c, colour, 0.94);
        });
    }
    add(u"BS0"_s, kSignBox, {});
    for (int branch = 1; branch <= 12; ++branch) {
        const QString c = kBranches.mid(branch - 1, 1);
        const QColor colour = elementColour(branchElement(branch));
        add(u"BS%1"_s.arg(branch), kSignBox, [c, colour](QPainter &p, const QRectF &r) {
            drawCharacter(p, r, c, colour, 0.94);
        });
    }

    // The degree does two jobs: it becomes part of the file name, as in C45.bmp, and it picks the
    // corner in which drawCorner puts the wedge.
    const struct { int degree; const char16_t *character; Element element; } corners[] = {
        {45, u"艮", Element::Earth},
        {135, u"巽", Element::Wood},
        {225, u"坤", Element::Earth},
        {315, u"乾", Element::Metal},
    };
    for (const auto &corner : corners) {
        const QString c = QString::fromUtf16(corner.character);
        const int degree = corner.degree;
        const Element element = corner.element;
        add(u"C%1"_s.arg(degree), kSignBox, [c, element, degree](QPainter &p, const QRectF &r) {
            drawCorner(p, r, c, element, degree);
        });
    }

    const struct { const char16_t *base; const char16_t *character; Element element; } elements[] = {
        {u"ground", u"土", Element::Earth},
        {u"gold", u"金", Element::Metal},
        {u"water", u"水", Element::Water},
        {u"wood", u"木", Element::Wood},
        {u"fire", u"火", Element::Fire},
    };
    for (const auto &element : elements) {
        // Copied out of the table, which is local and gone by the time the picture is drawn.
        const QString c = QString::fromUtf16(element.character);
        const Element e = element.element;
        add(QString::fromUtf16(element.base), kElementBox, [c, e](QPainter &p, const QRectF &r) {
            drawElement(p, r, c, e);
        });
    }

    add(u"ok"_s, kSignBox, [](QPainter &p, const QRectF &r) { drawTick(p, r, QColor(0x15, 0x4f, 0xa8), 0.14); });
    add(u"no"_s, kSignBox, [](QPainter &p, const QRectF &r) { drawCross(p, r, QColor(0xc6, 0x28, 0x28), 0.14); });
    add(u"tick"_s, kSignBox, [](QPainter &p, const QRectF &r) { drawTick(p, r, Qt::black, 0.11); });
    add(u"cross"_s, kSignBox, [](QPainter &p, const QRectF &r) { drawCross(p, r, Qt::black, 0.11); });

    for (int placement = 1; placement <= 4; ++placement) {
        add(u"portrait%1"_s.arg(placement), kPlacementBox, [placement](QPainter &p, const QRectF &r) {
            drawPlacement(p, r, placement);
        });
    }
    add(u"logo"_s, kLogoBox, drawLogo);

    // The virtue table of the marriage page, row by row from the 寅 month:
    // the month's branch, its heavenly virtue (天德) and its monthly virtue
    // (月德).
    const QString months = u"寅卯辰巳午未申酉戌亥子丑"_s;
    // The three strings are read in step, so a place in one belongs to the same place in the
    // others: row 1 is 寅 with 丁 and 丙. All need twelve characters; a missing one would become an
    // empty text, which drawCentredText refuses when the picture is drawn.
    const QString heavenly = u"丁申壬辛亥甲癸寅丙乙巳庚"_s;
    const QString monthly = u"丙甲壬庚丙甲壬庚丙甲壬庚"_s;
    // The pointers to the local strings serve this loop alone; what the lambda keeps is its own
    // copy of the character.
    const struct { const char16_t *prefix; const QString *characters; } columns[] = {
        {u"virtue_month", &months},
        {u"virtue_tiande", &heavenly},
        {u"virtue_yuede", &monthly},
    };
    for (const auto &column : columns) {
        for (int row = 1; row <= 12; ++row) {
            const QString c = column.characters->mid(row - 1, 1);
            add(QString::fromUtf16(column.prefix) + QString::number(row), kSmallBox,
                [c](QPainter &p, const QRectF &r) { drawCharacter(p, r, c, kInk, 0.92); });
        }
    }

    // Glyphs of the coin tab's choice buttons.
    for (int stem = 1; stem <= 10; ++stem) {
        const QString c = kStems.mid(stem - 1, 1);
        const QColor colour = elementColour(stemElement(stem));
        add(u"glyph_stem%1"_s.arg(stem), kSmallBox, [c, colour](QPainter &p, const QRectF &r) {
            drawCharacter(p, r, c, colour, 0.9);
        });
    }
    for (int branch = 1; branch <= 12; ++branch) {
        const QString c = kBranches.mid(branch - 1, 1);
        const QColor colour = elementColour(branchElement(branch));
        add(u"glyph_branch%1"_s.arg(branch), kSmallBox, [c, colour](QPainter &p, const QRectF &r) {
            drawCharacter(p, r, c, colour, 0.9);
        });
    }

    // Glyphs of the printer-setup button and of the Extra tab's buttons.
    add(u"glyph_printer"_s, kToolBox, drawPrinterGlyph);
    // drawPage takes a third argument, the colour of its band, so it needs a lambda; functions
    // with the plain two arguments are passed as they are.
    add(u"glyph_history"_s, kButtonBox, [](QPainter &p, const QRectF &r) { drawPage(p, r, kNavy); });
    add(u"glyph_ceremony"_s, kButtonBox, drawCeremonyGlyph);
    add(u"glyph_tovane"_s, kButtonBox, [](QPainter &p, const QRectF &r) {
        branding::drawEmblem(p, r.center(), qMin(r.width(), r.height()) * 0.48);
    });
    add(u"glyph_update"_s, kButtonBox, drawUpdateGlyph);
    return list;
}

// Built at the first call and kept until the program ends. Calling it while other files' global
// objects are still being set up could come too early, because buildCatalogue relies on the global
// strings and colours above.
const QList<Entry> &catalogue()
{
    static const QList<Entry> list = buildCatalogue();
    return list;
}

// The pointer leads into the catalogue's one constant list, so it stays valid after the call and
// must not be deleted. An unknown name gives nullptr, which each caller tests for.
const Entry *findEntry(const QString &fileName)
{
    for (const Entry &entry : catalogue()) {
        if (entry.fileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace

QStringList pictureFileNames()
{
    QStringList names;
    for (const Entry &entry : catalogue())
        names << entry.fileName;
    return names;
}

// Gives the catalogue's own spelling, so "OK.BMP" becomes "ok.bmp"; an unknown name gives a null
// string.
QString canonicalFileName(const QString &fileName)
{
    const Entry *entry = findEntry(fileName);
    return entry ? entry->fileName : QString();
}

// The size before enlargement by kScale. An unknown name gives a default QSize, whose isValid() is
// false, instead of an exception.
QSize pictureBox(const QString &fileName)
{
    const Entry *entry = findEntry(fileName);
    return entry ? entry->box : QSize();
}

QImage drawPicture(const QString &fileName)
{
    const Entry *entry = findEntry(fileName);
    if (!entry)
        throw PictureError("no picture is named " + fileName.toStdString());

    QImage image(entry->box * kScale, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill must come before any drawing; it is also
    // the whole content of a blank picture.
    image.fill(Qt::white);
    // The resolution grows with kScale, so the printed size stays that of the box: 17 units are
    // 17/96 inch at any scale. An inch is 0.0254 metres, and at a scale of 1 the value is 3780.
    const int dotsPerMeter = qRound(96.0 * kScale / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    if (entry->draw) {
        // The painter lives in this inner block so that it has finished with the image before the
        // image is returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        entry->draw(painter, QRectF(image.rect()));
    }
    return image;
}

} // namespace tools::pictures
