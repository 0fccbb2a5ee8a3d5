#pragma once
// zuvuruv-cli auspice: the ceremony and house auspice without a window.
//
//   zuvuruv-cli auspice --back DEG --prominent DEG --perform DEG
//                       --person1 NN --person2 NN|none --year YYYY
//                       [--date YYYY-MM-DD] (--json | --pdf FILE)
//
// The tab's own rules run in the user's order: the year of the work, the
// back of the house, the prominent direction, the direction of the work,
// the persons, then the calculation and the page. An input the tab would
// refuse is refused with a one-line message naming the option (status 2,
// nothing written). --json prints every state field and every dynamic
// report item; --pdf writes the page (a missing picture: status 1, nothing
// written). The data files are those of the program's folder; no settings
// are read or changed.

#include <QDate>
#include <QString>
#include <QStringList>

class QTextStream;

namespace cli {

enum ExitStatus { Ok = 0, OutputFailed = 1, BadInput = 2 };

struct Environment
{
    QString programFolder; // where the calendar index and pictures lie
    QString workingFolder; // what a relative --pdf path is relative to
    QDate today;
};

// args excludes the program name: {"auspice", "--back", "45", ...}.
int run(const QStringList &args, const Environment &env, QTextStream &out, QTextStream &err);

QString usage();

} // namespace cli
