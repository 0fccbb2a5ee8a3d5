#pragma once
// The maker's logo that the title panels and the window icon show (the
// maker's texts are in common/ProgramInfo.h).

#include <QPixmap>

class QPainter;
class QRectF;

namespace gui {

// Draws the maker's logo (a sun rising over a compass rose) into the box.
void drawLogo(QPainter &painter, const QRectF &box);

// The logo as a pixmap of the given size, for picture controls.
QPixmap logoPixmap(int width, int height);

} // namespace gui
