#pragma once
// Validation of an input control when the user leaves it.
//
// onLeave(control, handler) runs the handler, inside the handler guard,
// whenever the control loses the input focus to another control of the same
// window (switching to another window or opening the control's own popup is
// no leave). The handler returns true to accept the leave and false to
// refuse it; a handler stopped by an error refuses too. A refused leave:
//   - puts the focus back into the control (queued, so the focus change in
//     progress completes first), without a message;
//   - cancels what caused it: the mouse press that moved the focus away is
//     swallowed, so the button under it does nothing.
// Controls marked with setLeaveExempt (the close buttons) still run the
// handler when they take the focus, but a refusal does not hold the user:
// the program can always be closed.
//
// moveFocusTo(target) moves the focus from code (a step button puts the
// focus into its edit first) and tells whether the control that had the
// focus let it go.

#include <QWidget>

#include <functional>

class QTabWidget;

namespace gui {

using LeaveHandler = std::function<bool()>;

void onLeave(QWidget *control, LeaveHandler handler);

void setLeaveExempt(QWidget *widget);

// Returns false when the control being left refused; the focus then stays
// (or returns) there.
bool moveFocusTo(QWidget *target);

// Switching the page of a page control (a click on a tab, Ctrl+Tab,
// Ctrl+Page Up/Down) is a leave of the control that has the focus: while
// it refuses, the page stays.
void guardPageSwitch(QTabWidget *pages);

} // namespace gui
