#pragma once
// zuvuruv-cli coin: the coin's six times and its envelope without a window.
//
//   zuvuruv-cli coin --stem N --branch N --year YYYY --month MM --day DD
//                    [--landscape] [--center] (--json | --pdf FILE) [--ics FILE]
//
// The tab's own rules run in the user's order: the three start-date boxes
// are left, then the stem and the branch are chosen, which runs the search
// (CoinReckoning). An input the tab would refuse, a stem and branch that
// are no pair of the cycle, and a day past the month's end (which the tab
// takes as the month's last day) are refused with a one-line message
// naming the option (status 2). --json prints every field of the tab and
// every item of the envelope; --pdf writes the envelope for the placement
// the two flags give; --ics the six times as a calendar file.

#include "Command.h"

namespace cli {

QString coinUsage();

int runCoin(const QStringList &args, const Environment &env, QTextStream &out, QTextStream &err);

} // namespace cli
