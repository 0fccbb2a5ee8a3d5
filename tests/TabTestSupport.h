#pragma once
// Shared by the tab tests: a folder made the current directory (where a tab
// finds its data and pictures), the error boxes recorded instead of shown,
// and the top-level window that holds the tab under test.

#include "gui/HandlerGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <QDir>
#include <QStringList>
#include <QWidget>

namespace tabtest {

struct TabScene
{
    QString oldCwd = QDir::currentPath();
    QStringList errors;
    QStringList notices;
    gui::ErrorPresenter previous;
    gui::NoticePresenter previousNotice;
    QWidget window;

    explicit TabScene(const QString &folder)
    {
        QDir::setCurrent(folder);
        previous = gui::setErrorPresenter([this](QWidget *, const QString &m) { errors << m; });
        previousNotice = gui::setNoticePresenter([this](QWidget *, const QString &m) { notices << m; });
    }
    ~TabScene()
    {
        gui::setNoticePresenter(previousNotice);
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

// Every item of every list box under the widget is readable whole in the
// box (the widget shown at its working size).
inline void verifyListItemsShowWhole(QWidget *root)
{
    for (QComboBox *box : root->findChildren<QComboBox *>()) {
        QLineEdit *edit = box->lineEdit();
        QVERIFY(edit);
        // The line edit keeps a margin of two pixels on each side of its text.
        const int room = edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right() - 4;
        for (int i = 0; i < box->count(); ++i) {
            const int needed = edit->fontMetrics().horizontalAdvance(box->itemText(i));
            QVERIFY2(needed <= room, qPrintable(box->objectName() + QStringLiteral(": \"") + box->itemText(i)
                                                + QStringLiteral("\" needs %1, has %2").arg(needed).arg(room)));
        }
    }
}

} // namespace tabtest
