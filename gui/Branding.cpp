#include "Branding.h"

#include "branding/Emblem.h"

#include <QPainter>

namespace gui {

void drawLogo(QPainter &p, const QRectF &box)
{
    // A little room for the ring's pen.
    const qreal side = qMin(box.width(), box.height());
    branding::drawEmblem(p, box.center(), side * 0.47);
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
