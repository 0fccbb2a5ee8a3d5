#pragma once
// zuvuruv-cli marriage: the wedding auspice and its page without a window.
//
//   zuvuruv-cli marriage --groom YYYY --bride YYYY [--groom-father NN|none]
//                        [--groom-mother NN|none] [--bride-father NN|none]
//                        [--bride-mother NN|none] [--date YYYY-MM-DD]
//                        (--json | --pdf FILE) [--dates FROM:TO [--ics FILE]]
//
// The tab's own rules run in the user's order: the two year boxes are
// left, then the four parents' boxes, then "คำนวณฤกษ์" (MarriageReckoning).
// An input the tab would refuse is refused with a one-line message naming
// the option (status 2). --json prints every holder and result of the tab
// and every item of the page; --pdf writes the page.

#include "Command.h"

namespace cli {

QString marriageUsage();

int runMarriage(const QStringList &args, const Environment &env, QTextStream &out, QTextStream &err);

} // namespace cli
