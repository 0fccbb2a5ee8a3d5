#pragma once
// The program's message boxes: each is made wide enough that the desktop
// shows its title (the program's name) whole, not cut to "TOVA...uruv".

#include <QMessageBox>

namespace gui {

// A box with the program's name as its title.
void prepareMessageBox(QMessageBox &box);

// The width a box must have for its title to show whole: the title's
// text in the title bar's font, with room for the frame's icon and buttons.
int titleWidth(const QString &title);

} // namespace gui
