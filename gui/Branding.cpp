#include "Branding.h"

#include "branding/Emblem.h"

#include <QHash>
#include <QImage>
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
    // Drawn once per size: the title panels and the icon ask for it often.
    static QHash<std::pair<int, int>, QImage> drawn;
    auto found = drawn.constFind({width, height});
    if (found == drawn.constEnd()) {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawLogo(painter, QRectF(0, 0, width, height));
        painter.end();
        found = drawn.insert({width, height}, image);
    }
    return QPixmap::fromImage(*found);
}

} // namespace gui
