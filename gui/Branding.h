#pragma once
// The maker's logo that the title panels and the window icon show (the
// maker's texts are in common/ProgramInfo.h).

#include <QPixmap>

class QPainter;
class QRectF;

namespace gui {

// Draws the maker's emblem (branding/Emblem.h), the same the printed logo
// picture carries, as large as it fits in the box.
void drawLogo(QPainter &painter, const QRectF &box);

// The logo as a pixmap of the given size, for picture controls.
QPixmap logoPixmap(int width, int height);

} // namespace gui
