#pragma once
// The days a reckoning allows, on the command line:
//
//   auspice|marriage … --dates FROM:TO [--ics FILE] [--json | --pdf FILE]
//
// FROM and TO are ISO dates of the Christian calendar, both included. A
// range outside the calendar data is refused before the reckoning runs
// (status 2, one line naming --dates). With --json the JSON gains "dates",
// the listed days in date order; --ics FILE writes the fully usable days.
// A calendar file that cannot be read while the days are listed is named in
// Thai and English (status 1).

#include "Command.h"

#include "dates/DateList.h"

#include <QJsonArray>


namespace cli {

// Nothing when the calendar data covers the whole range; else the refusal
// naming the span it covers.
std::optional<Refusal> checkRange(const dates::DayReader &reader, const DateRange &range);

// The listed days of the range, or the message of the calendar data that
// failed, in Thai and English.
platform::Result<QList<dates::ListedDay>> listDays(dates::DayReader &reader,
                                                        calendar::CalendarData &calendarData,
                                                        const dates::BranchLists &lists, const DateRange &range);

// The days as the JSON's "dates".
QJsonArray datesJson(const QList<dates::ListedDay> &days);

} // namespace cli
