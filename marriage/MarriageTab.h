#pragma once
// The marriage auspice tab (tab sheet TabSheetMarryAuspice).

#include "MarriageState.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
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
    QComboBox *comboBoxYearBoy() const { return m_yearBoy; }
    QComboBox *comboBoxYearGirl() const { return m_yearGirl; }

    MarriageState &state() { return m_state; }

    // The groom's or bride's year box into the stem and branch holders, the
    // two pictures (hint = the code) and the branch name. The holders are
    // written before the pictures load; a missing picture stops it there.
    void ApplyBirthYear(Spouse spouse);

private:
    struct Display
    {
        QComboBox *yearBox;
        QLabel *stemImage;
        QLabel *branchImage;
        QLabel *name;
    };
    Display display(Spouse spouse) const;

    MarriageState m_state;
    QComboBox *m_yearBoy = nullptr;
    QComboBox *m_yearGirl = nullptr;
    QLabel *m_imageYearBoy1 = nullptr;
    QLabel *m_imageYearBoy2 = nullptr;
    QLabel *m_nameYearBoy = nullptr;
    QLabel *m_imageYearGirl1 = nullptr;
    QLabel *m_imageYearGirl2 = nullptr;
    QLabel *m_nameYearGirl = nullptr;
    QCheckBox *m_pagePreview = nullptr;
    QPushButton *m_buttonClose = nullptr;
    QLabel *m_notice = nullptr;
};

} // namespace marriage
