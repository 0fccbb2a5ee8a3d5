#pragma once
// Shared by the tab tests: a folder made the current directory (where a tab
// finds its data and pictures), the error boxes recorded instead of shown,
// and the top-level window that holds the tab under test.

#include "gui/HandlerGuard.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QWidget>

namespace tabtest {

struct TabScene
{
    QString oldCwd = QDir::currentPath();
    QStringList errors;
    gui::ErrorPresenter previous;
    QWidget window;

    explicit TabScene(const QString &folder)
    {
        QDir::setCurrent(folder);
        previous = gui::setErrorPresenter([this](QWidget *, const QString &m) { errors << m; });
    }
    ~TabScene()
    {
        gui::setErrorPresenter(previous);
        QDir::setCurrent(oldCwd);
    }
    TabScene(const TabScene &) = delete;
    TabScene &operator=(const TabScene &) = delete;

    // Shows the window with the tab at its working size, active.
    void show(QWidget *tab)
    {
        tab->resize(280, 400);
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

} // namespace tabtest
