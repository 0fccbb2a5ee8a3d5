#pragma once
// The auspice printout: the page's layout (QuickRepPrintAuspice's items,
// named as the report's elements) and the fill from the tab's state.
//
// Positions are pixels at 96 per inch from the band's corner; font sizes
// given as character heights in those units (16 units = 12 pt).

#include "AuspiceCalculation.h"
#include "AuspiceState.h"
#include "report/Page.h"
#include "report/PrintContext.h"

#include <QDate>
#include <QStringList>

namespace auspice {

// What the fill takes from outside the tab's state.
using PrintContext = report::PrintContext;

// The page with every item at its place; the items the fill writes are
// marked dynamic and start blank.
report::Page NewAuspicePage();

// Fills every dynamic item from the state (ButtonPrintauspiceClick, up to
// the output); the state is only read. A degree or year text that is not a
// number throws ConversionError.
void FillAuspicePage(report::Page &page, const AuspiceState &state, const PrintContext &context);

} // namespace auspice
