#pragma once
// zuvuruv-cli coin: the coin's six times and its envelope without a window.
//
//   zuvuruv-cli coin --stem N --branch N --year YYYY --month MM --day DD
//                    [--landscape] [--center] (--json | --pdf FILE)
//
// The tab's own rules run in the user's order: the three start-date boxes
// are left, then the stem and the branch are chosen, which runs the search
// (CoinReckoning). An input the tab would refuse, and a stem and branch
// that are no pair of the cycle, are refused with a one-line message naming
// the option (status 2). A day past the month's end is said on the error
// stream, and the search goes on with the month's last day, as on the tab.
// --json prints every field of the tab and every item of the envelope;
// --pdf writes the envelope for the placement the two flags give.

#include "Command.h"

namespace cli {

QString coinUsage();

int runCoin(const QStringList &args, const Environment &env, QTextStream &out, QTextStream &err);

} // namespace cli
