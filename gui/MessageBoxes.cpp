#include "MessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace gui {

int titleWidth(const QString &title)
{
    // Title bars often use a larger, bold font than the window's: measure
    // in such a font and leave room for the frame's icon and its buttons.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    return QFontMetrics(font).horizontalAdvance(title) + 160;
}

void prepareMessageBox(QMessageBox &box)
{
    box.setWindowTitle(QApplication::applicationName());
    // A message box sizes itself from its text alone; a spacer across the
    // bottom row of its grid holds it at the title's width.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        grid->addItem(new QSpacerItem(titleWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

} // namespace gui
