/*
 * Picks the command by the first argument and hands the remaining ones, with the environment and
 * both streams, to that command's run function, whose exit status is returned unchanged. Help and
 * version are answered here on the output stream.
 */
#include "Cli.h"

#include "AuspiceCommand.h"
#include "CoinCommand.h"
#include "MarriageCommand.h"
#include "common/ProgramInfo.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace cli {

QString usage()
{
    return u"usage: zuvuruv-cli COMMAND [OPTION...]\n"
           "       zuvuruv-cli --help | --version\n"
           "\n"
           "The reckonings of "_s
           + common::programName()
           + u" without a window.\n"
             "\n"
             "Commands:\n"
             "  auspice   the ceremony and house auspice (zuvuruv-cli auspice --help)\n"
             "  marriage  the wedding auspice and its page (zuvuruv-cli marriage --help)\n"
             "  coin      the times to hand a coin over and its envelope (zuvuruv-cli coin --help)\n"
             "\n"
             "Exit status: 0 done; 1 the data or the output failed; 2 the call was refused.\n"_s;
}

QString versionText()
{
    return u"zuvuruv-cli ("_s + common::programName() + u") "_s + common::programVersion() + u'\n';
}

int run(const QStringList &args, const Environment &env, QTextStream &out, QTextStream &err)
{
    // Without arguments value(0) is empty; the call then falls through to the usage on the error
    // stream, with no "unknown command" line before it.
    const QString command = args.value(0);
    if (command == u"--help"_s || command == u"-h"_s) {
        out << usage();
        out.flush();
        return Ok;
    }
    if (command == u"--version"_s) {
        out << versionText();
        out.flush();
        return Ok;
    }
    if (command == u"auspice"_s)
        return runAuspice(args.mid(1), env, out, err);
    if (command == u"coin"_s)
        return runCoin(args.mid(1), env, out, err);
    if (command == u"marriage"_s)
        return runMarriage(args.mid(1), env, out, err);
    // The name comes from the caller, so it is shortened and its control characters are escaped
    // before it is shown in the message.
    if (!command.isEmpty())
        err << u"zuvuruv-cli: "_s << escapeControls(cutValue(command)) << u": unknown command\n"_s;
    err << usage();
    err.flush();
    return BadInput;
}

} // namespace cli
