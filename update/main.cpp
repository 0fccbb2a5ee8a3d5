// UpdateTOVANE: started from the folder that holds the new main program and
// "OK.BMP", it puts them into the folder where the program is installed
// (UpdaterWindow).

#include "UpdaterWindow.h"
#include "gui/Controls.h"
#include "platform/QtTranslation.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Qt's own buttons and dialogs in Thai, from the folder the updater is
    // installed in (it runs from the folder of the new program).
    platform::installQtTranslations(QCoreApplication::applicationDirPath());
    gui::useWindowFont();
    update::UpdaterWindow window(QDir::currentPath());
    window.show();
    return app.exec();
}
