#pragma once
// The dates a reckoning allows, and the calendar file (.ics), on the
// command line:
//
//   auspice|marriage … --dates FROM:TO [--ics FILE] [--json | --pdf FILE]
//   coin … --ics FILE [--json | --pdf FILE]
//
// FROM and TO are ISO dates of the Christian calendar, both included. With
// --json the JSON gains "dates", the listed days in date order; --ics FILE
// writes the fully usable days (the coin: its six times) through the safe
// writer, and then --json and --pdf may be left out. A malformed date, FROM
// after TO or a range outside the calendar data is refused with one line
// naming the option (status 2) before anything is written.

#include "Command.h"

#include <QDate>

namespace coin { struct CoinState; }
namespace dates { struct BranchLists; }

namespace cli {

struct DatesCall
{
    bool listDates = false; // --dates given
    QDate from;
    QDate to;
    QString icsPath;        // absolute; empty without --ics
    bool icsOnly = false;   // neither --json nor --pdf: the calendar file alone
};

enum class DatesCommand { Reckoning, Coin };

// Takes --dates and --ics out of a command's arguments (the rest go on to
// the command's own options). A call that asks for help is left as it is.
// Returns the exit status when the call is refused.
std::optional<int> takeDatesOptions(QStringList &args, const Environment &env, DatesCommand command,
                                    DatesCall &call, QTextStream &err);

// The auspice's or the wedding's output with its dates: the listed days
// (a range outside the data is refused), the calendar file, then the JSON
// with "dates" or the PDF as putOut gives them.
int putOutWithDates(const DatesCall &call, const dates::BranchLists &lists,
                    const calendar::CalendarData &calendarData, const OutputChoice &choice,
                    const QJsonObject &fields, const QJsonObject &report, const report::Page &page,
                    QTextStream &out, QTextStream &err);

// The coin's output: the calendar file of its six times, then putOut.
int putOutWithCoinTimes(const DatesCall &call, const coin::CoinState &state, const OutputChoice &choice,
                        const QJsonObject &fields, const QJsonObject &report, const report::Page &page,
                        QTextStream &out, QTextStream &err);

} // namespace cli
