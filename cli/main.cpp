// zuvuruv-cli: the program's reckonings from the command line, for
// practitioners who prepare many reports and for integration.

#include "AuspiceCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Pages are drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

    QTextStream out(stdout);
    QTextStream err(stderr);
    cli::Environment env;
    env.programFolder = QCoreApplication::applicationDirPath();
    env.workingFolder = QDir::currentPath();
    env.today = QDate::currentDate();
    return cli::run(args, env, out, err);
}
