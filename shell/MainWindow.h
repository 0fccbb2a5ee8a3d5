#pragma once
// The main window Formauspice: a panel filled by the page control with the
// four tabs (auspice, marriage, coin, Extra). Closing it by any of the three
// close buttons, or by the window frame, ends the program.

#include <QWidget>

class QCheckBox;
class QTabWidget;

namespace auspice { class AuspiceTab; }
namespace marriage { class MarriageTab; }
namespace coin { class CoinTab; }

namespace shell {

class ExtraTab;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    static QString caption();

    explicit MainWindow(QWidget *parent = nullptr);

    QTabWidget *pageControl() const { return m_pageControl; }

    void ButtonCloseClick();
    void ButtonAuspiceCoinCloseClick();

signals:
    // Emitted once the window has closed and its end-of-run work is done.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QTabWidget *m_pageControl = nullptr;
    auspice::AuspiceTab *m_auspiceTab = nullptr;
    marriage::MarriageTab *m_marriageTab = nullptr;
    coin::CoinTab *m_coinTab = nullptr;
    ExtraTab *m_extraTab = nullptr;
};

} // namespace shell
