#pragma once
// The coin's six times as calendar events, made from the values the search
// found (the day and the hour's branch of each slot): slots 1–4 are events
// of their hour (Thailand time), slots 5–6 all-day events. A slot the
// search left free gives none.

#include "CoinReckoning.h"

#include "dates/Ics.h"

namespace coin {

// The start time of an hour branch 1–12 ("23:30" for 1, "01:30" for 2, …);
// each hour lasts sixty minutes.
QTime HourStart(int branch);

QList<dates::IcsEvent> calendarEvents(const CoinRun &run, const CoinState &state);

} // namespace coin
