#pragma once
// The ceremony and house auspice from the accepted inputs to the filled
// page, in the one order that the tab, the command-line companion and the
// tests all run it:
//
//   1. the person lists' texts become their bare branch names ("ชวด" for
//      "01 = ชวด"), which the calculation and the page read;
//   2. the calculation (AuspiceCalculation);
//   3. a new page, filled from the state (AuspicePage);
//   4. the person lists get back the items they held before, also when a
//      step on the way fails.
//
// Putting the page out (preview, print, PDF, JSON) is the caller's part.

#include "AuspicePage.h"
#include "AuspiceState.h"

#include "report/Page.h"

namespace auspice {

// The whole reckoning: "คำนวณฤกษ์" up to the output. A text that is not a
// number throws zodiac::ConversionError; the state keeps what was written
// before it, with the person lists restored.
report::Page RunAuspiceReckoning(AuspiceState &state, const PrintContext &context);

// The page of the state as it stands (the print step alone).
report::Page BuildAuspicePage(const AuspiceState &state, const PrintContext &context);

} // namespace auspice
