// Program entry: set up the application, create the windows, show the main
// window and run the event loop until it closes.

#include "Program.h"
#include "platform/Memory.h"
#include "platform/QtTranslation.h"
#include "platform/SystemFolder.h"
#include "TextSetUp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    platform::keepFreedMemoryForReuse();
    // The fonts' configuration and the Thai dictionary are read on two
    // threads while the application connects to the display.
    shell::TextSetUpInBackground textSetUp;
    QApplication app(argc, argv);
    // The program finds its pictures and data beside itself, wherever it
    // was started from.
    platform::enterProgramFolder();
    // Qt's own buttons and dialogs in Thai, before any window is made.
    platform::installQtTranslations(QCoreApplication::applicationDirPath());
    textSetUp.waitForFonts();
    shell::configureApplication(app);
    textSetUp.waitForAll();
    shell::Program program;
    program.start();
    const int status = app.exec();
    return status;
}
