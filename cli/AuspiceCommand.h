#pragma once
// zuvuruv-cli auspice: the ceremony and house auspice without a window.
//
//   zuvuruv-cli auspice --back DEG --prominent DEG --perform DEG
//                       --person1 NN --person2 NN|none --year YYYY
//                       [--date YYYY-MM-DD] (--json | --pdf FILE)
//                       [--dates FROM:TO [--ics FILE]]
//
// The tab's own rules run in the user's order: the year of the work, the
// back of the house, the prominent direction, the direction of the work,
// the persons, then the reckoning (AuspiceReckoning) as "คำนวณฤกษ์" runs
// it. An input the tab would refuse is refused with a one-line message
// naming the option (status 2, nothing written). --json prints every state
// field and every dynamic report item; --pdf writes the page (a missing
// picture: status 1, nothing written). The data files are those of the
// program's folder; no settings are read or changed.

#include "Command.h"

namespace cli {

QString auspiceUsage();

// args excludes the command's name: {"--back", "45", ...}.
int runAuspice(const QStringList &args, const Environment &env, QTextStream &out, QTextStream &err);

} // namespace cli
