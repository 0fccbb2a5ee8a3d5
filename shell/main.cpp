// Program entry: set up the application, create the windows, show the main
// window and run the event loop until it closes.

#include "Program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::configureApplication(app);
    shell::Program program;
    program.start();
    return app.exec();
}
