#pragma once
// The program's windows, created in their fixed order: the main window
// first, then the three report windows, which stay hidden until a tab shows
// its page in them. All live until the end of the run.

#include "MainWindow.h"
#include "report/PreviewWindow.h"

class QApplication;

namespace shell {

// The application's title and the window font.
void configureApplication(QApplication &app);

class Program
{
public:
    // The tabs behind the first are built after the main window is first
    // shown, as the program starts (tests of the tabs may ask for them at
    // once).
    explicit Program(HiddenTabs hiddenTabs = HiddenTabs::AfterFirstShow);

    // Shows the main window only.
    void start();

    MainWindow &mainWindow() { return m_main; }
    report::PreviewWindow &printAuspice() { return m_printAuspice; }
    report::PreviewWindow &printMarryAuspice() { return m_printMarryAuspice; }
    report::PreviewWindow &printAuspiceCoin() { return m_printAuspiceCoin; }

private:
    MainWindow m_main;
    report::PreviewWindow m_printAuspice;
    report::PreviewWindow m_printMarryAuspice;
    report::PreviewWindow m_printAuspiceCoin;
};

} // namespace shell
