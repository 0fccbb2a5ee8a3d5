#include "PageRenderer.h"

#include "Fonts.h"
#include "PictureSet.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr qreal mmPerInch = 25.4;
constexpr qreal a4WidthMm = 210;
constexpr qreal a4HeightMm = 297;

} // namespace

PageRenderer::PageRenderer(const Page &page, qreal dotsPerInchX, qreal dotsPerInchY)
    : m_page(page)
    , m_dpiX(dotsPerInchX)
    , m_dpiY(dotsPerInchY)
{
    switch (page.unit()) {
    case Unit::Pixels96:
        m_scaleX = dotsPerInchX / 96;
        m_scaleY = dotsPerInchY / 96;
        m_origin = QPointF(page.marginsMm().left() / mmPerInch * dotsPerInchX,
                           page.marginsMm().top() / mmPerInch * dotsPerInchY);
        break;
    case Unit::Millimetres:
        m_scaleX = dotsPerInchX / mmPerInch;
        m_scaleY = dotsPerInchY / mmPerInch;
        break;
    }
    m_origin += QPointF(page.bandOffset().x() * m_scaleX, page.bandOffset().y() * m_scaleY);
}

PageRenderer PageRenderer::forPainter(const Page &page, const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    return PageRenderer(page, device->logicalDpiX(), device->logicalDpiY());
}

QSizeF PageRenderer::sheetSizeMm(const Page &page)
{
    return page.landscape() ? QSizeF(a4HeightMm, a4WidthMm) : QSizeF(a4WidthMm, a4HeightMm);
}

QPointF PageRenderer::toDevice(QPointF position) const
{
    return m_origin + QPointF(position.x() * m_scaleX, position.y() * m_scaleY);
}

QRectF PageRenderer::toDevice(const QRectF &rect) const
{
    return QRectF(toDevice(rect.topLeft()), QSizeF(rect.width() * m_scaleX, rect.height() * m_scaleY));
}

qreal PageRenderer::penToDevice(qreal width) const
{
    return width * (m_scaleX + m_scaleY) / 2;
}

void PageRenderer::render(QPainter &painter, const PictureSet &pictures) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Line drawings keep their edges: no lossy compression in a PDF.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (const Item &item : m_page.items()) {
        if (!item.visible)
            continue;
        switch (item.kind) {
        case ItemKind::Text:
            drawText(painter, item);
            break;
        case ItemKind::Picture:
            drawPicture(painter, item, pictures);
            break;
        case ItemKind::Line:
            drawLine(painter, item);
            break;
        case ItemKind::Rectangle:
        case ItemKind::Circle:
            drawShape(painter, item);
            break;
        }
    }
    painter.restore();
}

QRectF PageRenderer::itemBounds(const Item &item, QPainter &painter) const
{
    if (item.kind != ItemKind::Text)
        return toDevice(item.rect).normalized();
    painter.save();
    painter.setFont(reportFont(item.fontFamily, item.fontPointSize, item.bold, item.underline));
    const QPointF topLeft = toDevice(item.rect.topLeft());
    QRectF box;
    if (item.autoSize) {
        box = painter.boundingRect(QRectF(topLeft, QSizeF()), Qt::AlignLeft | Qt::AlignTop, item.caption);
        box.moveTopLeft(topLeft);
    } else {
        const qreal width = item.rect.width() * m_scaleX;
        const int wrap = item.wordWrap ? int(Qt::TextWordWrap) : 0;
        const QRectF needed = painter.boundingRect(QRectF(topLeft, QSizeF(width, 0)), Qt::AlignLeft | wrap,
                                                   item.caption);
        box = QRectF(topLeft, QSizeF(std::max(width, needed.width()),
                                     std::max(item.rect.height() * m_scaleY, needed.height())));
    }
    painter.restore();
    return box;
}

void PageRenderer::drawText(QPainter &painter, const Item &item) const
{
    if (item.autoSize && item.caption.isEmpty())
        return;
    painter.setFont(reportFont(item.fontFamily, item.fontPointSize, item.bold, item.underline));
    const QPointF topLeft = toDevice(item.rect.topLeft());

    int flags = 0;
    QRectF box;
    if (item.autoSize) {
        // From the top-left corner at the caption's own width.
        flags = Qt::AlignLeft | Qt::AlignTop;
        box = painter.boundingRect(QRectF(topLeft, QSizeF()), flags, item.caption);
        box.moveTopLeft(topLeft);
    } else {
        // Aligned inside the item's width; never shorter than its text, and
        // a line wider than the item runs over rather than losing letters.
        Qt::Alignment horizontal = item.alignment & Qt::AlignHorizontal_Mask;
        Qt::Alignment vertical = item.alignment & Qt::AlignVertical_Mask;
        if (!horizontal)
            horizontal = Qt::AlignLeft;
        if (!vertical)
            vertical = Qt::AlignTop;
        const int wrap = item.wordWrap ? int(Qt::TextWordWrap) : 0;
        flags = int(horizontal | vertical) | wrap | Qt::TextDontClip;
        const qreal width = item.rect.width() * m_scaleX;
        qreal height = item.rect.height() * m_scaleY;
        // The text's own height matters only where the box is filled or
        // the text is placed by the box's height; laying it out costs as
        // much as drawing it.
        if (!item.transparent || vertical != Qt::AlignTop) {
            const QRectF needed = painter.boundingRect(QRectF(topLeft, QSizeF(width, 0)),
                                                       int(horizontal | Qt::AlignTop) | wrap, item.caption);
            height = std::max(height, needed.height());
        }
        box = QRectF(topLeft, QSizeF(width, height));
    }
    if (!item.transparent)
        painter.fillRect(box, Qt::white);
    if (item.caption.isEmpty())
        return;
    painter.setPen(item.colour);
    painter.drawText(box, flags, item.caption);
}

void PageRenderer::drawPicture(QPainter &painter, const Item &item, const PictureSet &pictures) const
{
    const QImage image = pictures.picture(item.pictureName);
    if (image.isNull())
        return;
    QRectF target;
    if (item.stretch) {
        target = toDevice(item.rect).normalized();
    } else {
        // Its own physical size, from the resolution the file records
        // (96 dpi when it records none).
        const qreal dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96;
        const qreal dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96;
        target = QRectF(toDevice(item.rect.topLeft()),
                        QSizeF(image.width() / dpiX * m_dpiX, image.height() / dpiY * m_dpiY));
    }
    // Scaled once from the source straight to whole device pixels, so it is
    // not resampled a second time on the way.
    const QPoint from(qRound(target.left()), qRound(target.top()));
    const QPoint to(qRound(target.right()), qRound(target.bottom()));
    const QSize size(to.x() - from.x(), to.y() - from.y());
    if (size.isEmpty())
        return;
    // A picture of one colour is that area of colour, exactly: a blank
    // cell prints nothing visible, however the output treats pictures.
    if (const std::optional<QColor> solid = pictures.solidColour(item.pictureName)) {
        painter.fillRect(QRect(from, size), *solid);
        return;
    }
    // A PDF keeps its pictures without loss, which costs compression time
    // for every pixel: it gets them at 200 dots per inch of their printed
    // size and scales them itself. The pictures print a few millimetres
    // large, where 200 dots per inch look no different from 300 on paper,
    // with less than half the pixels to compress.
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf) {
        constexpr qreal kPdfPictureDpi = 200;
        // From the item's own size, not its rounded place: items of one
        // size share one scaled picture, and the PDF embeds it once.
        const QSize pictureSize(qMax(1, qRound(target.width() * kPdfPictureDpi / m_dpiX)),
                                qMax(1, qRound(target.height() * kPdfPictureDpi / m_dpiY)));
        const QImage picture = pictureSize.width() < image.width()
                                   ? pictures.scaledPicture(item.pictureName, pictureSize)
                                   : image;
        painter.drawImage(QRectF(from, size), picture);
        return;
    }
    painter.drawImage(from, pictures.scaledPicture(item.pictureName, size));
}

void PageRenderer::drawLine(QPainter &painter, const Item &item) const
{
    const QPointF from = toDevice(item.rect.topLeft());
    const QPointF to = toDevice(item.rect.bottomRight());
    if (item.filled) {
        // A bar across its whole rect.
        painter.fillRect(QRectF(from, to).normalized(), item.fillColour);
        return;
    }
    if (item.penWidth <= 0)
        return;
    painter.setPen(QPen(item.penColour, penToDevice(item.penWidth), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
}

void PageRenderer::drawShape(QPainter &painter, const Item &item) const
{
    const QRectF box = toDevice(item.rect).normalized();
    const qreal penWidth = item.penWidth > 0 ? penToDevice(item.penWidth) : 0;
    // The outline lies inside the box, so the box is the shape's extent.
    const qreal inset = std::min({penWidth / 2, box.width() / 2, box.height() / 2});
    const QRectF path = box.adjusted(inset, inset, -inset, -inset);
    painter.setPen(penWidth > 0 ? QPen(item.penColour, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                                : QPen(Qt::NoPen));
    painter.setBrush(item.filled ? QBrush(item.fillColour) : QBrush(Qt::NoBrush));
    if (item.kind == ItemKind::Circle)
        painter.drawEllipse(path);
    else
        painter.drawRect(path);
}

} // namespace report
