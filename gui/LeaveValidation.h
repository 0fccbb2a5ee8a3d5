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
// A hint, when given, says in Thai what the control accepts: a refused
// leave shows it beside the control (a note, not a box: the user goes on
// typing), and an accepted leave takes it away. What the control accepts
// is the handler's alone; the hint only tells.
//
// moveFocusTo(target) moves the focus from code (a step button puts the
// focus into its edit first) and tells whether the control that had the
// focus let it go.

#include <QWidget>

#include <functional>

class QComboBox;
class QTabWidget;

namespace gui {

using LeaveHandler = std::function<bool()>;
using LeaveHint = std::function<QString()>;

void onLeave(QWidget *control, LeaveHandler handler, LeaveHint hint = {});

// The hint shown beside a control, or nothing while none is shown.
QWidget *shownLeaveHint(const QWidget *control);

// The hint of a list box: the span of its years when its items are Buddhist
// years ("ปี พ.ศ. 2468 ถึง 2599"), else one of its items to choose.
QString listHint(const QComboBox *box);

void setLeaveExempt(QWidget *widget);

// Returns false when the control being left refused; the focus then stays
// (or returns) there.
bool moveFocusTo(QWidget *target);

// Switching the page of a page control (a click on a tab, Ctrl+Tab,
// Ctrl+Page Up/Down) is a leave of the control that has the focus: while
// it refuses, the page stays.
void guardPageSwitch(QTabWidget *pages);

} // namespace gui
