#pragma once
// The maker's emblem: a compass rose of eight points (north in red) with
// the sun at its heart, inside a ring. The window and the printed logo
// picture both draw it from here.

#include <QtGlobal>

class QPainter;
class QPointF;

namespace branding {

// Draws the emblem centred on `centre` with the given outer radius.
void drawEmblem(QPainter &painter, const QPointF &centre, qreal radius);

} // namespace branding
