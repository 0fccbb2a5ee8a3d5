#pragma once
// The coin envelope (QuickRepPrintAuspiceCoin): the coin's signs and
// numbers, the giver, the six times and the rite, placed for the way the
// envelope lies in the paper tray.
//
// Positions are report pixels (96 per inch) from the band's corner, each
// element at the placement's offset plus its own. An envelope that lies
// upright in the tray is printed on a landscape sheet, which holds every
// element of those placements; the others on a portrait sheet.

#include "CoinState.h"

#include "report/Page.h"

#include <QPoint>
#include <QStringList>

namespace coin {

// The offset of a placement (CheckBoxLandscape, CheckBoxCenterOnPage).
QPoint EnvelopeOffset(bool upright, bool centred);

// The page with every element at its place; the filled texts start empty.
report::Page NewCoinEnvelope(bool upright, bool centred);


// ButtonPrintAuspiceCoinClick up to the output: texts and pictures from
// the tab's state. A stem or branch that is not a number throws
// zodiac::ConversionError.
void FillCoinEnvelope(report::Page &page, const CoinState &state);

report::Page BuildCoinEnvelope(const CoinState &state, bool upright, bool centred);

} // namespace coin
