// zuvuruv-cli: the program's reckonings from the command line (Cli.h).

#include "Cli.h"
#include "platform/Memory.h"
#include "platform/SystemLocale.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

QtMessageHandler g_qtHandler = nullptr;

// Qt's own notes and warnings on its set-up (no runtime folder, the
// offscreen platform) are nothing the user of a command can act on: they
// stay off standard error unless ZUVURUV_CLI_DEBUG is set. Critical and
// fatal messages always get through.
void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg || qEnvironmentVariableIsSet("ZUVURUV_CLI_DEBUG"))
        g_qtHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    platform::keepFreedMemoryForReuse();
    g_qtHandler = qInstallMessageHandler(quietMessages);
    // Pages are drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

#ifdef Q_OS_WIN
    // The bytes as written: JSON, a PDF or a calendar to standard output
    // must not get a carriage return before each line feed.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    QTextStream out(stdout);
    QTextStream err(stderr);
    cli::Environment env;
    env.programFolder = QCoreApplication::applicationDirPath();
    env.workingFolder = QDir::currentPath();
    env.today = QDate::currentDate();
    env.dateSeparator = platform::systemDateSeparator();
    return cli::run(args, env, out, err);
}
