/*
 * Builds the marriage tab, carries its input to the calculation, and hands the result to the page
 * and the dates window. An entry goes from its box into m_state when the box is left, a birth year
 * also when it is picked, and the signs of groom and bride are redrawn from the codes stored
 * there. The calculate button runs the reckoning on m_state, keeps the date lists in m_result and
 * puts out the page. startUp has to supply the year list, since the year boxes are created empty.
 */
#include "MarriageTab.h"

#include "MarriageReckoning.h"
#include "dates/DatesWindow.h"
#include "MarriageDates.h"
#include "gui/BusyCursor.h"
#include "gui/Controls.h"
#include "gui/HandlerGuard.h"
#include "gui/LeaveValidation.h"
#include "gui/ResultOutputs.h"
#include "gui/Pictures.h"
#include "gui/TabChrome.h"
#include "report/PreviewWindow.h"
#include "report/Printing.h"
#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace marriage {

// Widgets come first and connections last, because the handlers attach to the boxes and buttons
// made above them, and the dates button is handed m_calculate and the six boxes.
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
    // The labels start with a placeholder text; the fixed width keeps their size the same when
    // showSigns puts a sign's name in.
    for (QLabel *name : {m_nameYearBoy, m_nameYearGirl})
        name->setFixedWidth(36);

    auto *yearNote = new QLabel(u"ดูปีนักษัตรเป็นหลัก"_s, this);
    yearNote->setObjectName(u"Label14"_s);
    yearNote->setGeometry(157, 145, 120, 16);
    yearNote->setAlignment(Qt::AlignHCenter);
    gui::setTextColour(yearNote, Qt::gray);
    QLabel *livingNote = gui::addLabel(this, u"Label15"_s, u"เฉพาะผู้มีชีวิตอยู่ หากเสียชีวิตแล้วไม่ต้องกรอก"_s, {8, 164});
    gui::setTextColour(livingNote, Qt::darkGray);

    // The parents: the zodiac year only, empty when not living.
    struct ParentRow
    {
        const char16_t *label, *caption, *box;
        QPoint labelAt;
        int top;
    };
    // The rows follow the order of the Parent enumerators, and m_parents is filled in that same
    // order. Keep the two alike when changing either.
    const ParentRow rows[4] = {
        {u"LabelPorYearBoy", u"พ่อ เจ้าบ่าว", u"ComboBoxPorYearBoy", {29, 186}, 184},
        {u"LabelMaYearBoy", u"แม่ เจ้าบ่าว", u"ComboBoxMaYearBoy", {28, 210}, 208},
        {u"LabelPorYearGirl", u"พ่อ เจ้าสาว", u"ComboBoxPorYearGirl", {30, 250}, 248},
        {u"LabelMaYearGirl", u"แม่ เจ้าสาว", u"ComboBoxMaYearGirl", {29, 274}, 272},
    };
    for (int i = 0; i < 4; ++i) {
        gui::addLabel(this, QString::fromUtf16(rows[i].label), QString::fromUtf16(rows[i].caption), rows[i].labelAt);
        m_parents[i] = gui::addListBox(this, QString::fromUtf16(rows[i].box), ParentItems(),
                                       {90, rows[i].top, 120, 21}, u"ปีนักษัตร"_s);
        // The list has thirteen entries, the empty one and the twelve signs, so one of them is
        // reached by scrolling.
        m_parents[i]->setMaxVisibleItems(12);
    }

    m_pagePreview = gui::addPagePreviewCheckBox(this, u"CheckBoxPagePreview2"_s);
    m_calculate = new QPushButton(u"คำนวณฤกษ์"_s, this);
    m_calculate->setObjectName(u"ButtonCalcAuspiceMarry"_s);
    m_calculate->setToolTip(u"Calculate"_s);
    m_calculate->setGeometry(109, 347, 75, 25);
    m_buttonClose = gui::addCloseButton(this, u"ButtonAuspiceMarryClose"_s);
    m_print = new QPushButton(u"พิมพ์"_s, this);
    m_print->setObjectName(u"ButtonPrintMarryAuspice"_s);
    m_print->setGeometry(109, 322, 75, 25);
    m_print->hide();
    // Placeholder until start-up copies the auspice tab's notice.
    m_notice = gui::addRightsNotice(this, u"LabelCopyright2"_s, u"LabelCopyright2"_s);

    // Keyboard order: the three buttons' row, then the six boxes.
    QWidget *order[] = {m_pagePreview, m_calculate, m_buttonClose, m_yearBoy, m_yearGirl,
                        m_parents[0], m_parents[1], m_parents[2], m_parents[3]};
    // Links each widget to the one before it, hence the start at 1. The pairs run from front to
    // back, so that each link continues the chain already made.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Picking a year from the list applies it at once; leaving a box
    // checks its text first.
    for (Spouse spouse : {Spouse::Groom, Spouse::Bride}) {
        QComboBox *box = display(spouse).yearBox;
        // activated is sent when the user picks an entry, not when code changes the text, so
        // filling the box in startUp does not run this handler. spouse is captured by value
        // because the loop variable is gone by then.
        connect(box, &QComboBox::activated, this, gui::guarded(this, [this, spouse] { ApplyBirthYear(spouse); }));
        gui::onLeave(box, [this, spouse] { return YearBoxExit(spouse); }, [box] { return gui::listHint(box); });
    }
    // Parents have no handler for picking: with no sign to redraw, their entry is taken over when
    // the box is left.
    for (Parent parent : {Parent::GroomFather, Parent::GroomMother, Parent::BrideFather, Parent::BrideMother})
        gui::onLeave(parentBox(parent), [this, parent] { return ParentBoxExit(parent); },
                     [box = parentBox(parent)] { return gui::listHint(box); });
    connect(m_calculate, &QPushButton::clicked, this, gui::guarded(this, [this] { ButtonCalcAuspiceMarryClick(); }));
    connect(m_print, &QPushButton::clicked, this, gui::guarded(this, [this] { ButtonPrintMarryAuspiceClick(); }));
    const dates::DatesButton dates = dates::addDatesButton(
        this, m_calculate, {184, 318, 75, 25},
        {m_yearBoy, m_yearGirl, m_parents[0], m_parents[1], m_parents[2], m_parents[3]});
    m_dates = dates.button;
    m_outputs = dates.outputs;
    // Opens nothing while m_result is empty, which is the case before the first calculation and
    // after one that did not finish. The date is asked for at the click, not remembered from the
    // calculation.
    connect(m_dates, &QPushButton::clicked, this, gui::guarded(this, [this] {
        if (m_result)
            dates::DatesWindow::openFor(this, *m_result, m_today(), m_calendar);
    }));
}

// Gathers the four widgets of one spouse, so the methods below need just the Spouse and hold no
// separate branches for groom and bride.
MarriageTab::Display MarriageTab::display(Spouse spouse) const
{
    if (spouse == Spouse::Groom)
        return {m_yearBoy, m_imageYearBoy1, m_imageYearBoy2, m_nameYearBoy};
    return {m_yearGirl, m_imageYearGirl1, m_imageYearGirl2, m_nameYearGirl};
}

// Unlike YearBoxExit it does not compare the text with the list, since it runs on an entry picked
// from it. The signs come last because they are drawn from the codes set just before; a failed
// conversion throws and leaves the old signs standing.
void MarriageTab::ApplyBirthYear(Spouse spouse)
{
    m_state.*YearBox(spouse) = display(spouse).yearBox->currentText();
    SetBirthYearCodes(m_state, spouse, m_state.*YearBox(spouse));
    showSigns(spouse);
}

// Reads the holders and not the box, so it must follow the call that sets them. The tooltips show
// the bare codes.
void MarriageTab::showSigns(Spouse spouse)
{
    const Display d = display(spouse);
    const QString &stem = m_state.*StemHolder(spouse);
    const QString &branch = m_state.*BranchHolder(spouse);
    QString name;
    zodiac::CodeToBranchName(branch, name);
    d.name->setText(name);
    d.stemImage->setToolTip(stem);
    d.branchImage->setToolTip(branch);
    // The codes are part of the picture names: stem "3" with branch "7" shows OS3.bmp and BS7.bmp.
    gui::showPicture(d.stemImage, u"OS"_s + stem + u".bmp"_s);
    gui::showPicture(d.branchImage, u"BS"_s + branch + u".bmp"_s);
}

// Replaces the years in both boxes, so a second call does not double the entries.
void MarriageTab::startUp(const QStringList &years, const QDate &today)
{
    QString thisYear;
    zodiac::CurrentBuddhistYear(today, thisYear);
    // Proposes a birth year thirty years back: in 2567 the boxes start at 2537. The year arrives
    // as text, so it is turned into a number for the subtraction and back again.
    const QString year = zodiac::IntToStr(zodiac::StrToInt(thisYear) - 30);
    for (QComboBox *box : {m_yearBoy, m_yearGirl}) {
        box->clear();
        box->addItems(years);
        // Has to follow clear, which also empties the edit text.
        box->setEditText(year);
    }
}

// The qualified call reaches the free function of the same name, with the box's own entries as the
// permitted years. A refused text returns before the signs are redrawn, so they keep showing the
// last accepted year.
bool MarriageTab::YearBoxExit(Spouse spouse)
{
    QComboBox *box = display(spouse).yearBox;
    if (!marriage::YearBoxExit(m_state, spouse, box->currentText(), gui::listItems(box)))
        return false;
    showSigns(spouse);
    return true;
}

bool MarriageTab::ParentBoxExit(Parent parent)
{
    return marriage::ParentBoxExit(m_state, parent, parentBox(parent)->currentText());
}

// The old result is dropped before anything is calculated. If the reckoning throws, m_result stays
// empty and no dates from earlier inputs can be opened beside the new ones.
void MarriageTab::ButtonCalcAuspiceMarryClick()
{
    m_result.reset();
    m_outputs->clearResult();
    gui::BusyCursor busy;
    const report::Page page =
        RunMarriageReckoning(m_state, report::printContextOf(this, m_today(), m_windowCaption));
    // The dates belong to this result and to the inputs it was made from.
    m_result = dateLists(m_state);
    // The outputs are told whether the day list holds anything, so a finished calculation with no
    // day found is reported as false.
    m_outputs->setResult(!m_result->day.isEmpty());
    // Ends the busy cursor before the preview or the printing starts, as the waiting is over by
    // then.
    busy.done();
    putOut(page);
}

// Does not calculate again: the page shows the marks and lists that m_state holds from the last
// calculation.
void MarriageTab::ButtonPrintMarryAuspiceClick()
{
    putOut(BuildMarriagePage(m_state, report::printContextOf(this, m_today(), m_windowCaption)));
}

// Shared by both buttons. The check box is read at the moment of output, so ticking it needs no
// handler and affects the next page put out.
void MarriageTab::putOut(const report::Page &page)
{
    report::previewOrPrint(this, page, m_pagePreview->isChecked(), m_reportWindow);
}

} // namespace marriage
