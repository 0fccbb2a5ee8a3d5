#pragma once
// The window side of loading a calendar file: the box that asks for the
// data disk while the file is missing, and the busy cursor around a load.

#include "calendar/CalendarData.h"

class QWidget;

namespace gui {

// The box shows the message with one OK button: OK searches again, closing
// the box any other way (Escape, the window frame) gives up.
bool askForDataDisk(QWidget *parent, const QString &message);

calendar::LoadInteraction calendarLoadInteraction(QWidget *parent);

} // namespace gui
