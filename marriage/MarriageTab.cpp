#include "MarriageTab.h"

#include "gui/Controls.h"
#include "gui/Pictures.h"
#include "gui/TabChrome.h"
#include "zodiac/ZodiacVocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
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

    gui::addLabel(this, u"LabelYearBoy"_s, u"ปีเกิด    เจ้าบ่าว"_s, {8, 97});
    m_yearBoy = gui::addListBox(this, u"ComboBoxYearBoy"_s, {}, {90, 94, 78, 21}, u"ปี พ.ศ."_s);
    gui::addLabel(this, u"LabelYearGirl"_s, u"เจ้าสาว"_s, {47, 121});
    m_yearGirl = gui::addListBox(this, u"ComboBoxYearGirl"_s, {}, {90, 119, 78, 21}, u"ปี พ.ศ."_s);

    // The groom's and bride's signs: stem picture / branch picture, name.
    auto *signs = new QFrame(this);
    signs->setObjectName(u"PanelRasriYear"_s);
    gui::makeWhite(signs);
    signs->setGeometry(173, 90, 88, 54);
    m_imageYearBoy1 = gui::addPicture(signs, u"ImageYearBoy1"_s, {5, 6, 19, 17});
    gui::addLabel(signs, u"LabelYearBoya"_s, u"/"_s, {23, 7});
    m_imageYearBoy2 = gui::addPicture(signs, u"Imageyearboy2"_s, {28, 6, 19, 17});
    m_nameYearBoy = gui::addLabel(signs, u"LabelnameYearBoy"_s, u"ปีเกิด"_s, {51, 8});
    m_imageYearGirl1 = gui::addPicture(signs, u"Imageyeargirl1"_s, {5, 31, 19, 17});
    gui::addLabel(signs, u"LabelYeargirla"_s, u"/"_s, {23, 32});
    m_imageYearGirl2 = gui::addPicture(signs, u"Imageyeargirl2"_s, {28, 31, 19, 17});
    m_nameYearGirl = gui::addLabel(signs, u"Labelnameyeargirl"_s, u"ปีเกิด"_s, {51, 34});
    for (QLabel *name : {m_nameYearBoy, m_nameYearGirl})
        name->setFixedWidth(36);

    m_pagePreview = gui::addPagePreviewCheckBox(this, u"CheckBoxPagePreview2"_s);
    m_buttonClose = gui::addCloseButton(this, u"ButtonAuspiceMarryClose"_s);
    // Placeholder until start-up copies the auspice tab's notice.
    m_notice = gui::addRightsNotice(this, u"LabelCopyright2"_s, u"LabelCopyright2"_s);
}

MarriageTab::Display MarriageTab::display(Spouse spouse) const
{
    if (spouse == Spouse::Groom)
        return {m_yearBoy, m_imageYearBoy1, m_imageYearBoy2, m_nameYearBoy};
    return {m_yearGirl, m_imageYearGirl1, m_imageYearGirl2, m_nameYearGirl};
}

void MarriageTab::ApplyBirthYear(Spouse spouse)
{
    const Display d = display(spouse);
    SetBirthYearCodes(m_state, spouse, d.yearBox->currentText());
    const QString &stem = m_state.*StemHolder(spouse);
    const QString &branch = m_state.*BranchHolder(spouse);
    gui::showPicture(d.stemImage, u"OS"_s + stem + u".bmp"_s);
    d.stemImage->setToolTip(stem);
    gui::showPicture(d.branchImage, u"BS"_s + branch + u".bmp"_s);
    d.branchImage->setToolTip(branch);
    QString name;
    zodiac::CodeToBranchName(branch, name);
    d.name->setText(name);
}

} // namespace marriage
