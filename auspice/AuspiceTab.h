#pragma once
// The ceremony and house auspice tab (tab sheet TabSheetAuspice1).

#include "AuspiceState.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace auspice {

class AuspiceTab : public QWidget
{
    Q_OBJECT

public:
    explicit AuspiceTab(QWidget *parent = nullptr);

    QPushButton *closeButton() const { return m_buttonClose; }
    QCheckBox *pagePreview() const { return m_pagePreview; }
    QLabel *rightsNotice() const { return m_notice; }
    QComboBox *comboBoxBudhaYearProcess() const { return m_comboBoxBudhaYearProcess; }

    AuspiceState &state() { return m_state; }

private:
    AuspiceState m_state;
    QComboBox *m_comboBoxBudhaYearProcess = nullptr;
    QFrame *m_information = nullptr;
    QCheckBox *m_pagePreview = nullptr;
    QPushButton *m_buttonClose = nullptr;
    QLabel *m_notice = nullptr;
};

} // namespace auspice
