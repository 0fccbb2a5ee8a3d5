#include "CoinTab.h"

#include "gui/Controls.h"
#include "gui/Pictures.h"
#include "gui/TabChrome.h"
#include "zodiac/ZodiacVocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace coin {

CoinTab::CoinTab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TabSheetAuspiceCoin"_s);

    // The start date of the reckoning.
    auto *datePanel = new QFrame(this);
    datePanel->setObjectName(u"PanelAuspiceCoinDate"_s);
    datePanel->setGeometry(4, 150, 262, 48);
    auto *labelStart = new QLabel(u"เริ่มคำนวณฤกษ์ตั้งแต่"_s, datePanel);
    labelStart->setObjectName(u"LabelStart"_s);
    labelStart->setGeometry(4, 2, 200, 18);
    auto *labelDay = new QLabel(u"วันที่"_s, datePanel);
    labelDay->setObjectName(u"LabelDay"_s);
    labelDay->setGeometry(4, 24, 30, 20);
    QStringList days;
    for (int d = 1; d <= 31; ++d)
        days << u"%1"_s.arg(d, 2, 10, QLatin1Char('0'));
    m_comboBoxDD = gui::addListBox(datePanel, u"ComboBoxDD"_s, days, QRect(36, 22, 44, 22));
    m_comboBoxMM = gui::addListBox(datePanel, u"ComboBoxMM"_s, zodiac::MonthComboItems(),
                           QRect(82, 22, 112, 22));
    m_comboBoxYY = gui::addListBox(datePanel, u"ComboBoxYY"_s, {}, QRect(196, 22, 62, 22));

    // Print options: a picture of how the envelope lies in the tray, two
    // check boxes that say so, and the printer set-up.
    m_panelSetupPrinter = new QFrame(this);
    m_panelSetupPrinter->setObjectName(u"PanelSetupPrinter"_s);
    m_panelSetupPrinter->setFrameShape(QFrame::Panel);
    m_panelSetupPrinter->setFrameShadow(QFrame::Sunken);
    gui::makeWhite(m_panelSetupPrinter);
    m_panelSetupPrinter->setGeometry(4, 272, 63, 70);
    m_imageSetupPrinter = new QLabel(m_panelSetupPrinter);
    m_imageSetupPrinter->setObjectName(u"ImageSetupPrinter"_s);
    m_imageSetupPrinter->setGeometry(2, 2, 59, 66);
    m_imageSetupPrinter->setScaledContents(true);

    m_checkBoxLandscape = new QCheckBox(u"แนวตั้ง"_s, this);
    m_checkBoxLandscape->setObjectName(u"CheckBoxLandscape"_s);
    m_checkBoxLandscape->setToolTip(u"ใส่ซองแนวตั้ง"_s);
    m_checkBoxLandscape->setGeometry(72, 274, 100, 18);
    m_checkBoxCenterOnPage = new QCheckBox(u"กึ่งกลาง"_s, this);
    m_checkBoxCenterOnPage->setObjectName(u"CheckBoxCenterOnPage"_s);
    m_checkBoxCenterOnPage->setToolTip(u"Center on page - Horizontally"_s);
    m_checkBoxCenterOnPage->setGeometry(72, 296, 100, 18);
    m_printerDialog = new QToolButton(this);
    m_printerDialog->setObjectName(u"SpeedButtonPrinterDialog"_s);
    m_printerDialog->setText(u"Setup"_s);
    m_printerDialog->setToolTip(u"Printer Setup"_s);
    m_printerDialog->setAutoRaise(true);
    m_printerDialog->setIcon(gui::glyphIcon(
        u"glyph_printer.bmp"_s, style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    m_printerDialog->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_printerDialog->setGeometry(72, 318, 70, 24);

    m_pagePreview = gui::addPagePreviewCheckBox(this, u"CheckBoxPagePreview3"_s);
    m_pagePreview->move(m_pagePreview->x(), 351);
    m_buttonClose = gui::addCloseButton(this, u"ButtonAuspiceCoinClose"_s);
    // Placeholder until start-up copies the auspice tab's notice.
    m_notice = gui::addRightsNotice(this, u"LabelCopyright3"_s, u"LabelCopyright3"_s);
}

} // namespace coin
