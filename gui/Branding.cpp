#include "Branding.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace gui {

void drawLogo(QPainter &p, const QRectF &box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(box.width(), box.height());
    const QPointF c = box.center();
    const qreal r = side * 0.46;

    // Outer ring.
    p.setPen(QPen(QColor(0x8a, 0x1c, 0x1c), side * 0.04));
    p.setBrush(QColor(0xff, 0xf6, 0xd5));
    p.drawEllipse(c, r, r);

    // Sun rays behind the disc.
    p.setPen(QPen(QColor(0xe0, 0x8a, 0x00), side * 0.025, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        const QPointF dir(qSin(a), -qCos(a));
        p.drawLine(c + dir * (r * 0.42), c + dir * (r * 0.62));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xa9, 0x00));
    p.drawEllipse(c, r * 0.32, r * 0.32);

    // Compass rose: the four cardinal points, north in red.
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(i * 90.0);
        const QPointF dir(qSin(a), -qCos(a));
        const QPointF side1(qCos(a), qSin(a));
        QPainterPath point;
        point.moveTo(c + dir * (r * 0.95));
        point.lineTo(c + dir * (r * 0.62) + side1 * (r * 0.09));
        point.lineTo(c + dir * (r * 0.62) - side1 * (r * 0.09));
        point.closeSubpath();
        p.setBrush(i == 0 ? QColor(0xc0, 0x10, 0x10) : QColor(0x20, 0x40, 0x80));
        p.drawPath(point);
    }
    p.restore();
}

QPixmap logoPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawLogo(painter, QRectF(0, 0, width, height));
    return pixmap;
}

} // namespace gui
