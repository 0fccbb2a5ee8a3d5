#pragma once
// zuvuruv-cli: the program's reckonings from the command line, for
// practitioners who prepare many reports and for integration.
//
//   zuvuruv-cli COMMAND [OPTION...]      COMMAND: auspice
//   zuvuruv-cli --help | --version
//
// Exit status 0 on success, 1 when the data or the output failed, 2 for a
// call that is refused (one line on standard error naming the option).

#include "Command.h"

namespace cli {

QString usage();
QString versionText();

// args excludes the program name: {"auspice", "--back", "45", ...}.
int run(const QStringList &args, const Environment &env, QTextStream &out, QTextStream &err);

} // namespace cli
