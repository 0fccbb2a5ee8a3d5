#include "MarriageTab.h"

#include "gui/TabChrome.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace marriage {

MarriageTab::MarriageTab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TabSheetMarryAuspice"_s);
    gui::addTitlePanel(this, {u"PanelTitle2"_s, u"ImageLogo2"_s, u"Label9"_s, u"Label11"_s,
                              u"Label10"_s});
    m_pagePreview = gui::addPagePreviewCheckBox(this, u"CheckBoxPagePreview2"_s);
    m_buttonClose = gui::addCloseButton(this, u"ButtonAuspiceMarryClose"_s);
    // Placeholder until start-up copies the auspice tab's notice.
    m_notice = gui::addRightsNotice(this, u"LabelCopyright2"_s, u"LabelCopyright2"_s);
}

} // namespace marriage
