/*
 * Paints the emblem from back to front: ring and pale ground, eight compass points, sixteen sun
 * rays, then the sun's disc. Lengths are fractions of the radius, so the picture scales with it,
 * and the painter's state is restored at the end.
 */
#include "Emblem.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace branding {

namespace {

const QColor kNavy(0x1f, 0x3a, 0x70);
const QColor kSun(0xf0, 0x9a, 0x00);
const QColor kSunDeep(0xd9, 0x6c, 0x00);
const QColor kMaroon(0x8a, 0x1c, 0x1c);

} // namespace

void drawEmblem(QPainter &p, const QPointF &c, qreal r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kMaroon, r * 0.06));
    p.setBrush(QColor(0xff, 0xf6, 0xdc));
    p.drawEllipse(c, r * 0.96, r * 0.96);

    // Eight points: long cardinal points, short diagonals.
    for (int i = 0; i < 8; ++i) {
        const qreal angle = qDegreesToRadians(i * 45.0);
        // Screen y grows downward, so the cosine is negated: i = 0 gives (0, -1), straight up, and
        // the angle runs clockwise.
        const QPointF dir(qSin(angle), -qCos(angle));
        const QPointF across(qCos(angle), qSin(angle));
        const qreal length = (i % 2 == 0 ? 0.86 : 0.6) * r;
        const qreal width = (i % 2 == 0 ? 0.15 : 0.11) * r;
        QPainterPath point;
        point.moveTo(c + dir * length);
        point.lineTo(c + across * width);
        point.lineTo(c - across * width);
        point.closeSubpath();
        p.fillPath(point, i == 0 ? QColor(0xc0, 0x10, 0x10) : (i % 2 == 0 ? kNavy : QColor(0x6b, 0x84, 0xb3)));
    }

    // The sun: rays, then the disc.
    p.setPen(QPen(kSunDeep, r * 0.045, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < 16; ++i) {
        // The extra 11.25 degrees keep the rays off the points' axes, which lie at multiples of
        // 45.
        const qreal angle = qDegreesToRadians(i * 22.5 + 11.25);
        const QPointF dir(qSin(angle), -qCos(angle));
        p.drawLine(c + dir * (r * 0.36), c + dir * (r * 0.5));
    }
    QRadialGradient glow(c, r * 0.3);
    glow.setColorAt(0, QColor(0xff, 0xd4, 0x40));
    glow.setColorAt(1, kSun);
    p.setPen(QPen(kSunDeep, r * 0.03));
    p.setBrush(glow);
    // Drawn last, the disc hides the bases of the points.
    p.drawEllipse(c, r * 0.3, r * 0.3);
    p.restore();
}


} // namespace branding
