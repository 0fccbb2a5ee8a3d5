#pragma once
// Draws a page on a painter whose device is a whole A4 sheet, at the
// device's own resolution: page units become device pixels here, so text
// and pictures are drawn at full sharpness on an image, a PDF page or a
// printer alike.
//
// Mapping: Pixels96 positions count 96 to the inch from the band's corner,
// which sits at the top-left margin; Millimetres positions count from the
// sheet's corner. The band offset adds to both. Font sizes are true points
// at the device's resolution (12 pt is 100 px on a 600 dpi printer).

#include "Page.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace report {

class PictureSet;

class PageRenderer
{
public:
    PageRenderer(const Page &page, qreal dotsPerInchX, qreal dotsPerInchY);

    // The renderer for the painter's device, at its resolution.
    static PageRenderer forPainter(const Page &page, const QPainter &painter);

    // The page's sheet in millimetres: A4, turned when landscape.
    static QSizeF sheetSizeMm(const Page &page);

    QPointF toDevice(QPointF position) const;
    QRectF toDevice(const QRectF &rect) const; // not normalised
    qreal penToDevice(qreal width) const;

    // Where an item lands on the painter's device, in device pixels: a
    // text's box as it is drawn, a picture's or shape's rectangle.
    QRectF itemBounds(const Item &item, QPainter &painter) const;

    // Draws every visible item in page order. A picture the set does not
    // hold is left out.
    void render(QPainter &painter, const PictureSet &pictures) const;

private:
    void drawText(QPainter &painter, const Item &item) const;
    void drawPicture(QPainter &painter, const Item &item, const PictureSet &pictures) const;
    void drawLine(QPainter &painter, const Item &item) const;
    void drawShape(QPainter &painter, const Item &item) const;

    const Page &m_page;
    qreal m_scaleX = 1; // device pixels per page unit
    qreal m_scaleY = 1;
    QPointF m_origin; // the page units' origin in device pixels
    qreal m_dpiX;
    qreal m_dpiY;
};

} // namespace report
