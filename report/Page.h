#pragma once
// A report page: A4, margins, one band holding named items (text labels,
// pictures, lines, rectangles, circles) at positions in the page's unit.
//
// The page is plain data. A tab fills it from its state with a pure
// function, so a test reads every item by name; the renderer draws it on
// any paint device (printer, PDF writer, image) at the device's own
// resolution.
//
// Units: Pixels96 positions are pixels at 96 per inch from the band's
// top-left corner (which sits at the margins); Millimetres positions are
// millimetres from the page's top-left corner. Font sizes are in points
// either way.

#include <QColor>
#include <QMarginsF>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace report {

enum class Unit { Pixels96, Millimetres };

enum class ItemKind { Text, Picture, Line, Rectangle, Circle };

struct Item
{
    QString name;
    ItemKind kind = ItemKind::Text;
    // Filled from a tab's state by the page's fill; the other items never
    // change. What the command line's JSON lists as the report.
    bool dynamic = false;
    // Position and size in the page's unit. For a text with autoSize the
    // size follows the caption (its width and height here are ignored).
    QRectF rect;
    bool visible = true;

    // Text.
    QString caption;
    QString fontFamily = QStringLiteral("CordiaUPC");
    qreal fontPointSize = 12;
    bool bold = false;
    bool underline = false;
    QColor colour = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool autoSize = true;    // width from the caption; else the rect's width
    bool wordWrap = false;   // wrap inside a fixed width
    bool transparent = true; // else a white background

    // Picture: a file in the program's folder, found without regard to
    // letter case. Stretched into its box, or drawn at its own size (its
    // natural size at the picture's own resolution).
    QString pictureName;
    bool stretch = true;

    // Shapes: line, rectangle and circle outline.
    qreal penWidth = 1;      // in the page's unit
    QColor penColour = Qt::black;
    bool filled = false;     // a line drawn as a filled bar across its rect
    QColor fillColour = Qt::black;
};

class Page
{
public:
    // A4 portrait with the given margins (mm) and band size (page units).
    explicit Page(Unit unit = Unit::Pixels96, QMarginsF marginsMm = QMarginsF(10, 10, 10, 10));

    Unit unit() const { return m_unit; }
    QMarginsF marginsMm() const { return m_margins; }
    bool landscape() const { return m_landscape; }
    QPageLayout::Orientation orientation() const
    {
        return m_landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    }
    void setLandscape(bool landscape) { m_landscape = landscape; }
    // Offsets the whole band (in the page's unit), e.g. to centre it.
    QPointF bandOffset() const { return m_bandOffset; }
    void setBandOffset(QPointF offset) { m_bandOffset = offset; }

    // Adding items; names are unique (adding a name twice replaces it).
    Item &addText(const QString &name, QPointF at, const QString &caption, qreal pointSize,
                  bool bold = false, const QColor &colour = Qt::black);
    Item &addFixedText(const QString &name, const QRectF &box, const QString &caption,
                       qreal pointSize, Qt::Alignment alignment, bool bold = false,
                       const QColor &colour = Qt::black);
    Item &addPicture(const QString &name, const QRectF &box, const QString &pictureName,
                     bool stretch = true);
    Item &addLine(const QString &name, QPointF from, QPointF to, qreal width = 1);
    Item &addRectangle(const QString &name, const QRectF &box, qreal width = 1);
    Item &addCircle(const QString &name, const QRectF &box, qreal width = 1);

    const std::vector<Item> &items() const { return m_items; }
    Item *item(const QString &name);
    const Item *item(const QString &name) const;

    // Convenience for fill functions and tests; an unknown name is a
    // programming error (asserts) and does nothing in release builds.
    void setCaption(const QString &name, const QString &caption);
    QString caption(const QString &name) const;
    void setPicture(const QString &name, const QString &pictureName);
    QString picture(const QString &name) const;
    void setColour(const QString &name, const QColor &colour);
    void moveItem(const QString &name, QPointF to);

    // Every picture name the page uses, in item order (visible items).
    QStringList pictureNames() const;

    // Marks every item from the index on (the items added since the page
    // had that many) as filled by the page's fill.
    void markDynamicFrom(std::size_t first);
    // The names of the items the fill writes, in item order.
    QStringList dynamicItemNames() const;

private:
    Item &put(Item item);
    // The named item for an accessor; asserts that it exists.
    Item *named(const QString &name, const char *accessor) const;

    Unit m_unit;
    QMarginsF m_margins;
    bool m_landscape = false;
    QPointF m_bandOffset;
    std::vector<Item> m_items;
};

} // namespace report
