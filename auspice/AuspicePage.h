#pragma once
// The auspice printout: the page's layout (QuickRepPrintAuspice's items,
// named as the report's elements) and the fill from the tab's state.
//
// Positions are pixels at 96 per inch from the band's corner; font sizes
// given as character heights in those units (16 units = 12 pt).

#include "AuspiceState.h"
#include "report/Page.h"
#include "report/PrintContext.h"

#include <QDate>
#include <QStringList>

namespace auspice {

// What the fill takes from outside the tab's state.
using PrintContext = report::PrintContext;

// The page with every item at its place; dynamic items start blank.
report::Page NewAuspicePage();

// Names of the items that the fill writes (the rest never change).
const QStringList &DynamicAuspiceItems();

// Fills every dynamic item from the state (ButtonPrintauspiceClick, up to
// the output). Writes Labelwarning5 into the state. A degree or year text
// that is not a number throws ConversionError.
void FillAuspicePage(report::Page &page, AuspiceState &state, const PrintContext &context);

// The nine year-star items, their palace degrees and grid cells.
struct YearStarCell
{
    QString item;
    QString palace;
    int column;
    int row;
};
const QList<YearStarCell> &YearStarCells();

} // namespace auspice
