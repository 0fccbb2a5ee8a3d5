#include "MainWindow.h"

#include "ExtraTab.h"
#include "auspice/AuspiceTab.h"
#include "coin/CoinTab.h"
#include "gui/Branding.h"
#include "marriage/MarriageTab.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shell {

QString MainWindow::caption()
{
    return u"TOVANE - Zuvuruv 2.88.0"_s;
}

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"Formauspice"_s);
    setWindowTitle(caption());
    setWindowIcon(QIcon(gui::logoPixmap(64, 64)));
    resize(286, 454);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QFrame(this);
    panel->setObjectName(u"Panelmainauspice"_s);
    outer->addWidget(panel);

    auto *inner = new QVBoxLayout(panel);
    inner->setContentsMargins(0, 0, 0, 0);
    m_pageControl = new QTabWidget(panel);
    m_pageControl->setObjectName(u"PageControlAuspice"_s);
    // Compact tabs, so that the four captions fit the narrow window.
    m_pageControl->setStyleSheet(u"QTabBar::tab { padding: 3px 5px; }"_s);
    inner->addWidget(m_pageControl);

    m_auspiceTab = new auspice::AuspiceTab;
    m_marriageTab = new marriage::MarriageTab;
    m_coinTab = new coin::CoinTab;
    m_extraTab = new ExtraTab;

    m_pageControl->addTab(m_auspiceTab, u" ฤกษ์ยาม "_s);
    m_pageControl->addTab(m_marriageTab, u" ฤกษ์แต่งงาน "_s);
    m_pageControl->setTabToolTip(1, u"ฤกษ์แต่งงาน"_s);
    m_pageControl->addTab(m_coinTab, u" ฤกษ์รับเหรียญ "_s);
    m_pageControl->setTabToolTip(2, u"ฤกษ์รับเหรียญ"_s);
    m_pageControl->addTab(m_extraTab, u" Extra"_s);
    m_pageControl->setTabToolTip(3, u"Extra"_s);
    m_pageControl->setCurrentIndex(0);

    connect(m_auspiceTab->closeButton(), &QPushButton::clicked, this,
            &MainWindow::ButtonCloseClick);
    connect(m_marriageTab->closeButton(), &QPushButton::clicked, this,
            &MainWindow::ButtonCloseClick);
    connect(m_coinTab->closeButton(), &QPushButton::clicked, this,
            &MainWindow::ButtonAuspiceCoinCloseClick);

    // Centred on the screen when it opens.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void MainWindow::ButtonCloseClick()
{
    close();
}

void MainWindow::ButtonAuspiceCoinCloseClick()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
    // The report windows may still be open; closing the main window ends
    // the whole program all the same.
    QCoreApplication::quit();
}

} // namespace shell
