#pragma once
// The auspicious coin tab (tab sheet TabSheetAuspiceCoin).

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace coin {

class CoinTab : public QWidget
{
    Q_OBJECT

public:
    explicit CoinTab(QWidget *parent = nullptr);

    QPushButton *closeButton() const { return m_buttonClose; }
    QCheckBox *pagePreview() const { return m_pagePreview; }
    QLabel *rightsNotice() const { return m_notice; }

private:
    QCheckBox *m_pagePreview = nullptr;
    QPushButton *m_buttonClose = nullptr;
    QLabel *m_notice = nullptr;
};

} // namespace coin
