#pragma once
// The marriage auspice tab (tab sheet TabSheetMarryAuspice).

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace marriage {

class MarriageTab : public QWidget
{
    Q_OBJECT

public:
    explicit MarriageTab(QWidget *parent = nullptr);

    QPushButton *closeButton() const { return m_buttonClose; }
    QCheckBox *pagePreview() const { return m_pagePreview; }
    QLabel *rightsNotice() const { return m_notice; }

private:
    QCheckBox *m_pagePreview = nullptr;
    QPushButton *m_buttonClose = nullptr;
    QLabel *m_notice = nullptr;
};

} // namespace marriage
