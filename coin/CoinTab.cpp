#include "CoinTab.h"

#include "gui/TabChrome.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace coin {

CoinTab::CoinTab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TabSheetAuspiceCoin"_s);
    m_pagePreview = gui::addPagePreviewCheckBox(this, u"CheckBoxPagePreview3"_s);
    m_buttonClose = gui::addCloseButton(this, u"ButtonAuspiceCoinClose"_s);
    // Placeholder until start-up copies the auspice tab's notice.
    m_notice = gui::addRightsNotice(this, u"LabelCopyright3"_s, u"LabelCopyright3"_s);
}

} // namespace coin
