#pragma once
// The marriage printout (QuickRepMarryAuspice): the page's layout in
// millimetres from the band's corner, items named as the report's elements,
// and the fill from the tab's state (ButtonPrintMarryAuspiceClick up to
// the output).
//
// The hour, day, month and year columns show all twelve slots of their
// lists, two to a row; rows 1–5 hold slots 1–10 and a sixth row slots 11
// and 12, which a couple with eleven usable branches fills.

#include "MarriageState.h"

#include "report/Page.h"
#include "report/PrintContext.h"

#include <QStringList>

namespace marriage {

using PrintContext = report::PrintContext;

// The page with every item at its place; the items the fill writes are
// marked dynamic and start blank.
report::Page NewMarriagePage();

// Fills every dynamic item from the state's results.
void FillMarriagePage(report::Page &page, const MarriageState &state, const PrintContext &context);

// The page items of slot k (1–12) of a list: picture and caption.
QString ListPictureItem(UsableList list, int k);
QString ListCaptionItem(UsableList list, int k);

} // namespace marriage
