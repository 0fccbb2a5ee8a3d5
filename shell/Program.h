#pragma once
// The program's windows, created in their fixed order: the main window
// first, then the three report windows, which stay hidden until a tab shows
// its page. All live until the end of the run.

#include "MainWindow.h"
#include "ReportWindow.h"

class QApplication;

namespace shell {

// The application's title and the window font.
void configureApplication(QApplication &app);

class Program
{
public:
    Program();

    // Shows the main window only.
    void start();

    MainWindow &mainWindow() { return m_main; }
    ReportWindow &printAuspice() { return m_printAuspice; }
    ReportWindow &printMarryAuspice() { return m_printMarryAuspice; }
    ReportWindow &printAuspiceCoin() { return m_printAuspiceCoin; }

private:
    MainWindow m_main;
    ReportWindow m_printAuspice;
    ReportWindow m_printMarryAuspice;
    ReportWindow m_printAuspiceCoin;
};

} // namespace shell
