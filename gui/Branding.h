#pragma once
// The maker's name, web address, rights notice and logo that the title
// panels, the notices and the reports show.

#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

namespace gui {

QString makerName();
QString makerWebAddress();
QString rightsNotice();

// Draws the maker's logo (a sun rising over a compass rose) into the box.
void drawLogo(QPainter &painter, const QRectF &box);

// The logo as a pixmap of the given size, for picture controls.
QPixmap logoPixmap(int width, int height);

} // namespace gui
