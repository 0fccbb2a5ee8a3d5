/*
 * Keeps a page's items in one vector, whose order is the drawing order, and finds them by name
 * with a linear search. The add methods each build an Item and pass it to put, which keeps names
 * unique. The setters then change an item in place through named, so the item must have been added
 * before. References and pointers to items lead into the vector, so a later add that makes it grow
 * leaves them dangling.
 */
#include "Page.h"

#include <algorithm>

namespace report {

Page::Page(Unit unit, QMarginsF marginsMm)
    : m_unit(unit)
    , m_margins(marginsMm)
{
}

Item &Page::put(Item item)
{
    // A name added again replaces the earlier item in its place, so the
    // drawing order stays that of the first adding.
    if (Item *existing = this->item(item.name)) {
        *existing = std::move(item);
        // The whole item is overwritten, so flags set on the earlier one, such as visible or
        // dynamic, fall back to those of the new item.
        return *existing;
    }
    m_items.push_back(std::move(item));
    return m_items.back();
}

Item &Page::addText(const QString &name, QPointF at, const QString &caption, qreal pointSize,
                    bool bold, const QColor &colour)
{
    Item text;
    text.name = name;
    text.kind = ItemKind::Text;
    // A default QSizeF is -1 by -1; only the top-left corner counts here, because autoSize is on.
    text.rect = QRectF(at, QSizeF());
    text.caption = caption;
    text.fontPointSize = pointSize;
    text.bold = bold;
    text.colour = colour;
    text.autoSize = true;
    return put(std::move(text));
}

Item &Page::addFixedText(const QString &name, const QRectF &box, const QString &caption,
                         qreal pointSize, Qt::Alignment alignment, bool bold, const QColor &colour)
{
    Item text;
    text.name = name;
    text.kind = ItemKind::Text;
    text.rect = box;
    text.caption = caption;
    text.fontPointSize = pointSize;
    text.alignment = alignment;
    text.bold = bold;
    text.colour = colour;
    // Item starts with autoSize true, so it must be switched off for the box's width to count.
    text.autoSize = false;
    return put(std::move(text));
}

Item &Page::addPicture(const QString &name, const QRectF &box, const QString &pictureName,
                       bool stretch)
{
    Item picture;
    picture.name = name;
    picture.kind = ItemKind::Picture;
    picture.rect = box;
    picture.pictureName = pictureName;
    picture.stretch = stretch;
    return put(std::move(picture));
}

// A line from (50, 20) to (10, 20) is stored with a width of -40, which keeps its direction.
Item &Page::addLine(const QString &name, QPointF from, QPointF to, qreal width)
{
    Item line;
    line.name = name;
    line.kind = ItemKind::Line;
    // Not normalised: the line runs from the rect's top-left to its
    // bottom-right corner, whichever way that points.
    line.rect = QRectF(from, to);
    line.penWidth = width;
    return put(std::move(line));
}

Item &Page::addRectangle(const QString &name, const QRectF &box, qreal width)
{
    Item rectangle;
    rectangle.name = name;
    rectangle.kind = ItemKind::Rectangle;
    rectangle.rect = box;
    rectangle.penWidth = width;
    return put(std::move(rectangle));
}

Item &Page::addCircle(const QString &name, const QRectF &box, qreal width)
{
    Item circle;
    circle.name = name;
    circle.kind = ItemKind::Circle;
    circle.rect = box;
    circle.penWidth = width;
    return put(std::move(circle));
}

Item *Page::item(const QString &name)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [&name](const Item &item) { return item.name == name; });
    return found == m_items.end() ? nullptr : &*found;
}

const Item *Page::item(const QString &name) const
{
    // The cast is harmless: the search changes nothing and the result is handed out as const.
    return const_cast<Page *>(this)->item(name);
}

// Const so that the readers and the setters can share it, though it gives a changeable item. With
// asserts compiled out an unknown name yields null, which is why each caller tests the pointer.
Item *Page::named(const QString &name, const char *accessor) const
{
    Item *found = const_cast<Page *>(this)->item(name);
    Q_ASSERT_X(found, accessor, "no item of that name");
    // Without asserts the parameter would otherwise be unused and draw a compiler warning.
    Q_UNUSED(accessor);
    return found;
}

void Page::setCaption(const QString &name, const QString &caption)
{
    if (Item *found = named(name, "report::Page::setCaption"))
        found->caption = caption;
}

QString Page::caption(const QString &name) const
{
    const Item *found = named(name, "report::Page::caption");
    // An unknown name reads the same as an empty caption when asserts are off.
    return found ? found->caption : QString();
}

void Page::setPicture(const QString &name, const QString &pictureName)
{
    if (Item *found = named(name, "report::Page::setPicture"))
        found->pictureName = pictureName;
}

QString Page::picture(const QString &name) const
{
    const Item *found = named(name, "report::Page::picture");
    return found ? found->pictureName : QString();
}

void Page::setColour(const QString &name, const QColor &colour)
{
    if (Item *found = named(name, "report::Page::setColour"))
        found->colour = colour;
}

void Page::moveItem(const QString &name, QPointF to)
{
    if (Item *found = named(name, "report::Page::moveItem"))
        found->rect.moveTopLeft(to); // keeps the size (and a line's direction)
}

QStringList Page::pictureNames() const
{
    // Each name once, in the order of its first visible use; a picture item
    // without a name shows nothing and needs no file.
    QStringList names;
    // Names are compared with regard to letter case, so "os0.bmp" and "OS0.BMP" are listed as two.
    for (const Item &item : m_items) {
        if (item.kind == ItemKind::Picture && item.visible && !item.pictureName.isEmpty()
            && !names.contains(item.pictureName))
            names << item.pictureName;
    }
    return names;
}

// The caller notes the item count before adding: with 10 items there and 3 new ones, first = 10
// marks indexes 10 to 12. An item that replaced an earlier one keeps its old index below first and
// is not marked.
void Page::markDynamicFrom(std::size_t first)
{
    for (std::size_t i = first; i < m_items.size(); ++i)
        m_items[i].dynamic = true;
}

QStringList Page::dynamicItemNames() const
{
    QStringList names;
    // Hidden items are listed too, unlike in pictureNames.
    for (const Item &item : m_items) {
        if (item.dynamic)
            names << item.name;
    }
    return names;
}

} // namespace report
