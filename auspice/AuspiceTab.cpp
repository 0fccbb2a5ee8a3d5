#include "AuspiceTab.h"

#include "gui/Branding.h"
#include "gui/Controls.h"
#include "gui/TabChrome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace auspice {

AuspiceTab::AuspiceTab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TabSheetAuspice1"_s);
    gui::addTitlePanel(this, {u"PanelTitle1"_s, u"ImageLogo1"_s, u"LabelMakerName1"_s,
                              u"LabelRule1"_s, u"LabelWebAddress1"_s});

    // The inputs of the tab live on this panel.
    m_information = new QFrame(this);
    m_information->setObjectName(u"Panelinformation"_s);
    m_information->setToolTip(u"ฤกษ์ยาม"_s);
    m_information->setGeometry(0, gui::kTitlePanelHeight + 4, 278, 258);

    // The year of the work.
    auto *yearLabel = new QLabel(u"ปีที่ดำเนินการ"_s, m_information);
    yearLabel->setObjectName(u"LabelBudhaYearProcess"_s);
    yearLabel->setGeometry(8, 226, 90, 20);
    m_comboBoxBudhaYearProcess = gui::addListBox(m_information, u"ComboBoxBudhaYearProcess"_s, {},
                                                 {100, 224, 78, 22}, u"ปี พ.ศ."_s);

    m_pagePreview = gui::addPagePreviewCheckBox(this, u"CheckBoxPagePreview1"_s);
    m_buttonClose = gui::addCloseButton(this, u"ButtonClose"_s);
    // The auspice tab's notice holds the text; the other tabs copy it at
    // start-up.
    m_notice = gui::addRightsNotice(this, u"LabelCopyright1"_s, gui::rightsNotice());
}

} // namespace auspice
