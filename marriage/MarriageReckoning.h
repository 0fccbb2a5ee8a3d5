#pragma once
// The marriage reckoning without widgets: the entry checks of the six
// boxes, the compatibility ("คำนวณฤกษ์") and the page, in the one order
// that the tab, zuvuruv-cli and the tests all run them.

#include "MarriagePage.h"
#include "MarriageState.h"

#include "report/Page.h"

#include <QStringList>

namespace marriage {

// The parents' boxes: an empty entry, then "01 = ชวด" … "12 = กุน".
const QStringList &ParentItems();

// Leaving the groom's or bride's year box with this text: true when it is
// one of the year items, exactly; the box's field then holds it and the
// holders follow the year. A refused text changes nothing.
bool YearBoxExit(MarriageState &state, Spouse spouse, const QString &text, const QStringList &yearItems);

// Leaving a parent's box with this text: true when it is one of
// ParentItems; the box's field then holds it and the parent's branch
// holder gets "0" for the empty entry, else the entry's number without a
// leading zero. A refused text changes nothing.
bool ParentBoxExit(MarriageState &state, Parent parent, const QString &text);

// ButtonCalcAuspiceMarryClick without the printout: the copies of the
// holders, the six clashes, the twenty-three marks and the five lists,
// each list emptied first.
void ButtonCalcAuspiceMarryClick(MarriageState &state);

// "คำนวณฤกษ์" up to the output: the compatibility, then the filled page.
report::Page RunMarriageReckoning(MarriageState &state, const PrintContext &context);

// The page of the state as it stands (the printout alone).
report::Page BuildMarriagePage(const MarriageState &state, const PrintContext &context);

} // namespace marriage
