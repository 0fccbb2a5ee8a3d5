#pragma once
// The auspicious coin tab (tab sheet TabSheetAuspiceCoin), with the print
// options of the envelope in its lower left corner.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace coin {

class CoinTab : public QWidget
{
    Q_OBJECT

public:
    explicit CoinTab(QWidget *parent = nullptr);

    QPushButton *closeButton() const { return m_buttonClose; }
    QCheckBox *pagePreview() const { return m_pagePreview; }
    QLabel *rightsNotice() const { return m_notice; }

    // Print options: how the envelope lies in the paper tray.
    QLabel *imageSetupPrinter() const { return m_imageSetupPrinter; }
    QCheckBox *checkBoxLandscape() const { return m_checkBoxLandscape; }
    QCheckBox *checkBoxCenterOnPage() const { return m_checkBoxCenterOnPage; }
    QToolButton *printerDialogButton() const { return m_printerDialog; }

    // The start-date boxes.
    QComboBox *comboBoxDD() const { return m_comboBoxDD; }
    QComboBox *comboBoxMM() const { return m_comboBoxMM; }
    QComboBox *comboBoxYY() const { return m_comboBoxYY; }

private:
    QCheckBox *m_pagePreview = nullptr;
    QPushButton *m_buttonClose = nullptr;
    QLabel *m_notice = nullptr;
    QFrame *m_panelSetupPrinter = nullptr;
    QLabel *m_imageSetupPrinter = nullptr;
    QCheckBox *m_checkBoxLandscape = nullptr;
    QCheckBox *m_checkBoxCenterOnPage = nullptr;
    QToolButton *m_printerDialog = nullptr;
    QComboBox *m_comboBoxDD = nullptr;
    QComboBox *m_comboBoxMM = nullptr;
    QComboBox *m_comboBoxYY = nullptr;
};

} // namespace coin
