/*
 * Builds the auspice tab's widgets and runs its handlers around one state object that the tab
 * owns. Input handlers copy the widget texts into the state before a rule function reads or
 * changes it, and the direction handlers then show the state again. The constructor leaves the
 * year list empty, so startUp has to fill it and set the year with its codes. A calculation keeps
 * its date lists for the dates window and sends the page to preview or printing.
 */
#include "AuspiceTab.h"

#include "AuspiceInputs.h"
#include "AuspiceReckoning.h"
#include "common/ProgramInfo.h"
#include "dates/DatesWindow.h"
#include "AuspiceDates.h"
#include "gui/BusyCursor.h"
#include "gui/Controls.h"
#include "gui/HandlerGuard.h"
#include "gui/LeaveValidation.h"
#include "gui/ResultOutputs.h"
#include "gui/TabChrome.h"
#include "report/PreviewWindow.h"
#include "zodiac/DirectionReckoning.h"
#include "zodiac/ZodiacVocabulary.h"
#include "report/Printing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;
using zodiac::Direction;
using zodiac::ViewOf;

namespace auspice {

namespace {

// The suffix shared by a direction's object names: for the back of the home, "Editaspect" plus the
// suffix gives Editaspectbackofhome.
QString directionSuffix(Direction d)
{
    return ViewOf(d).name.toString();
}

} // namespace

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

    addDirectionRow(Direction::BackOfHome, u"ทิศหลังบ้าน"_s, 6);
    addDirectionRow(Direction::Prominent, u"ทิศประธาน"_s, 32);
    addDirectionRow(Direction::Perform, u"ทิศกระทำการ"_s, 58);
    auto *note = gui::addLabel(m_information, u"LabelDegreeNote"_s, u"( 0 - 359.9 )"_s, {8, 84});
    note->setToolTip(u"0 องศา = 360 องศา"_s);
    gui::setTextColour(note, Qt::gray);

    gui::addLabel(m_information, u"LabelPersonHeading"_s, u"ปีเกิดผู้ประกอบพิธี"_s, {8, 108});
    gui::addLabel(m_information, u"LabelPerson1"_s, u"บุคคลที่ 1"_s, {8, 132});
    m_person1 = gui::addListBox(m_information, u"ComboBoxperson1"_s, Person1Items(),
                                {90, 129, 120, 22}, u"ปีนักษัตร"_s);
    gui::addLabel(m_information, u"LabelPerson2"_s, u"บุคคลที่ 2"_s, {8, 158});
    m_person2 = gui::addListBox(m_information, u"ComboBoxperson2"_s, Person2Items(),
                                {90, 155, 120, 22}, u"ปีนักษัตร"_s);
    for (QComboBox *box : {m_person1, m_person2})
        box->setMaxVisibleItems(12);

    gui::addLabel(m_information, u"LabelBudhaYearProcess"_s, u"ปีที่ดำเนินการ"_s, {8, 190});
    m_year = gui::addListBox(m_information, u"ComboBoxBudhaYearProcess"_s, {}, {90, 187, 78, 22},
                             u"ปี พ.ศ."_s);
    auto *credit = gui::addLabel(m_information, u"LabelCredit1"_s,
                            u"ฤกษ์ยามระบบธาตุแท้ / ธาตุจักรวาล"_s, {8, 226});
    gui::setTextColour(credit, Qt::gray);

    m_pagePreview = gui::addPagePreviewCheckBox(this, u"CheckBoxPagePreview1"_s);
    m_calculate = new QPushButton(u"คำนวณฤกษ์"_s, this);
    m_calculate->setObjectName(u"Buttoncalculateauspice"_s);
    m_calculate->setToolTip(u"Calculate"_s);
    m_calculate->setGeometry(109, 347, 75, 25);
    m_calculate->setEnabled(false);
    m_print = new QPushButton(u"พิมพ์"_s, this);
    m_print->setObjectName(u"ButtonPrintauspice"_s);
    m_print->setToolTip(u"Print"_s);
    m_print->setGeometry(109, 322, 75, 25);
    m_print->hide();
    m_buttonClose = gui::addCloseButton(this, u"ButtonClose"_s);
    // The auspice tab's notice holds the text; the other tabs copy it at
    // start-up.
    m_notice = gui::addRightsNotice(this, u"LabelCopyright1"_s, common::rightsNotice());

    // Keyboard order: the three directions, the persons, the year, then
    // the buttons.
    QWidget *order[] = {m_directions[0].edit, m_directions[1].edit, m_directions[2].edit,
                        m_person1, m_person2, m_year, m_pagePreview, m_calculate, m_buttonClose};
    // Links neighbours in pairs, hence the i + 1 bound: nine widgets give eight links.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    // Leaving an input validates it; a refused leave keeps the focus there.
    for (Direction d : zodiac::kDirections) {
        // d is captured by value because the loop variable is gone when the check runs. The state
        // is shown again before the verdict is returned, so a refused leave also refreshes the
        // edits and the calculate button.
        gui::onLeave(m_directions[static_cast<int>(d)].edit, [this, d] {
            readInputs();
            const bool accepted = LeaveDirectionEdit(m_state, d);
            showInputs();
            return accepted;
        }, [] { return u"องศา 0 ถึง 359.9 (ทศนิยมได้หนึ่งตำแหน่ง)"_s; });
    }
    // The list checks only hand on the verdict; unlike the direction checks they do not show the
    // state again.
    gui::onLeave(m_person1, [this] {
        readInputs();
        return ComboBoxperson1Exit(m_state);
    }, [this] { return gui::listHint(m_person1); });
    gui::onLeave(m_person2, [this] {
        readInputs();
        return ComboBoxperson2Exit(m_state);
    }, [this] { return gui::listHint(m_person2); });
    gui::onLeave(m_year, [this] {
        readInputs();
        return ComboBoxBudhaYearProcessExit(m_state, gui::listItems(m_year));
    }, [this] { return gui::listHint(m_year); });
    connect(m_calculate, &QPushButton::clicked, this,
            gui::guarded(this, [this] { ButtoncalculateauspiceClick(); }));
    connect(m_print, &QPushButton::clicked, this,
            gui::guarded(this, [this] { ButtonPrintauspiceClick(); }));
    // Needs the calculate button and the six inputs, so it comes after all of them are made. The
    // outputs object is kept because each calculation clears it and then sets it again.
    const dates::DatesButton dates = dates::addDatesButton(
        this, m_calculate, {184, 318, 75, 25},
        {m_directions[0].edit, m_directions[1].edit, m_directions[2].edit, m_person1, m_person2, m_year});
    m_dates = dates.button;
    m_outputs = dates.outputs;
    // Without a result the click does nothing. The day and the calendar are read at the click, so
    // values set after construction count.
    connect(m_dates, &QPushButton::clicked, this, gui::guarded(this, [this] {
        if (m_result)
            dates::DatesWindow::openFor(this, *m_result, m_today(), m_calendar);
    }));
    // Brings the state's defaults onto the screen, such as "01 = ชวด" for the first person, and
    // leaves the calculate button disabled.
    showInputs();
}

// Makes one direction's label, edit and three buttons. The label sits 3 pixels below top to line
// up with the edit's text: a top of 6 puts the label at 9.
void AuspiceTab::addDirectionRow(Direction d, const QString &caption, int top)
{
    const QString name = directionSuffix(d);
    // The enum value is the array index, so it must stay within 0 to 2.
    DirectionControls &c = m_directions[static_cast<int>(d)];
    gui::addLabel(m_information, u"Labelaspect"_s + name, caption, {8, top + 3});
    c.edit = new QLineEdit(m_information);
    c.edit->setObjectName(u"Editaspect"_s + name);
    c.edit->setToolTip(u"0 - 359.9"_s);
    c.edit->setGeometry(90, top, 64, 22);

    auto button = [this](const QString &objectName, const QString &text, const QString &hint,
                         QRect geometry) {
        auto *b = new QToolButton(m_information);
        b->setObjectName(objectName);
        b->setText(text);
        b->setToolTip(hint);
        b->setGeometry(geometry);
        // Like the old speed buttons they never take the focus themselves.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // The perform direction's increase button is spelt with a small "l".
    const QString increaseName = d == Direction::Perform ? u"SpeedButtonlaspectperform"_s
                                                         : u"SpeedButtonIaspect"_s + name;
    c.increase = button(increaseName, u"+"_s, u"บวกองศา"_s, {156, top, 22, 22});
    c.decrease = button(u"SpeedButtonDaspect"_s + name, u"−"_s, u"ลบองศา"_s, {179, top, 22, 22});
    c.step = button(u"SpeedButtonDeffaspect"_s + name, StepCaption(m_state, d),
                    u"จำนวนองศาที่ +/-"_s, {204, top, 34, 22});
    c.step->setAutoRaise(true);

    connect(c.increase, &QToolButton::clicked, this,
            gui::guarded(this, [this, d] { StepClick(d, true); }));
    connect(c.decrease, &QToolButton::clicked, this,
            gui::guarded(this, [this, d] { StepClick(d, false); }));
    connect(c.step, &QToolButton::clicked, this,
            gui::guarded(this, [this, d] { StepSizeClick(d); }));
}

// Overwrites the state's input texts with what is on screen. calculateEnabled is not touched, as
// it only travels from the state to the button.
void AuspiceTab::readInputs()
{
    for (Direction d : zodiac::kDirections) {
        const DirectionControls &c = m_directions[static_cast<int>(d)];
        // The view's edit is a pointer to member, which lets one loop serve three separate fields;
        // .* binds more loosely than the call and the dot after it.
        m_state.*ViewOf(d).edit = c.edit->text();
        StepCaption(m_state, d) = c.step->text();
    }
    m_state.ComboBoxperson1 = m_person1->currentText();
    m_state.ComboBoxperson2 = m_person2->currentText();
    m_state.ComboBoxBudhaYearProcess = m_year->currentText();
}

// Writes the state back to the widgets. Texts not yet read into the state would be lost here,
// which is why callers run readInputs first. The year is left out; setYearOfWorkText writes that
// one.
void AuspiceTab::showInputs()
{
    for (Direction d : zodiac::kDirections) {
        const DirectionControls &c = m_directions[static_cast<int>(d)];
        const QString &text = m_state.*ViewOf(d).edit;
        // Setting an unchanged text would still move the cursor to the end and drop the selection.
        if (c.edit->text() != text)
            c.edit->setText(text);
        c.step->setText(StepCaption(m_state, d));
    }
    // setEditText works only on an editable box, so the person lists must stay editable.
    if (m_person1->currentText() != m_state.ComboBoxperson1)
        m_person1->setEditText(m_state.ComboBoxperson1);
    if (m_person2->currentText() != m_state.ComboBoxperson2)
        m_person2->setEditText(m_state.ComboBoxperson2);
    m_calculate->setEnabled(m_state.calculateEnabled);
}

void AuspiceTab::setYearOfWorkText(const QString &year)
{
    m_year->setEditText(year);
    m_state.ComboBoxBudhaYearProcess = year;
}

void AuspiceTab::startUp(const QStringList &years, const QDate &today)
{
    m_state.Labelaspectbackofhomestatus.clear();
    m_state.Labelaspectprominentstatus.clear();
    m_state.Labelaspectperformstatus.clear();
    // Clearing and refilling the list can change its current text, so this year's text is set
    // afterwards.
    m_year->clear();
    m_year->addItems(years);
    QString thisYear;
    zodiac::CurrentBuddhistYear(today, thisYear);
    setYearOfWorkText(thisYear);
    SetYearOfWorkCodes(m_state, m_state.ComboBoxBudhaYearProcess);
    // Uses the branch number from the call above.
    SetYearOfWorkRelations(m_state);
    zodiac::SetTidTodToyDegree(m_state);
}

void AuspiceTab::StepClick(Direction d, bool increase)
{
    // The focus goes into the direction's edit first; if the control being
    // left refuses, the click does nothing.
    if (!gui::moveFocusTo(m_directions[static_cast<int>(d)].edit))
        return;
    // Read only after the focus has moved, since the check of the control being left may have
    // changed texts. The step buttons take no focus, so without that move a click would skip the
    // check.
    readInputs();
    StepDirectionDegree(m_state, d, increase);
    showInputs();
}

void AuspiceTab::StepSizeClick(Direction d)
{
    readInputs();
    // Changes the caption inside the state through a reference; showInputs then puts it on the
    // button.
    NextDegreeStep(StepCaption(m_state, d));
    showInputs();
}

// The day is asked for on every call, so a program left open past midnight prints the new date.
// m_today must hold a callable, as an empty one throws.
PrintContext AuspiceTab::printContext() const
{
    return report::printContextOf(this, m_today(), m_windowCaption);
}

void AuspiceTab::ButtoncalculateauspiceClick()
{
    readInputs();
    // The old result goes before the reckoning starts: if that throws, no earlier dates remain on
    // offer beside the new inputs.
    m_result.reset();
    m_outputs->clearResult();
    gui::BusyCursor busy;
    // The reckoning gives the person lists back their items, whatever
    // happens on the way; the lists on screen never change.
    const report::Page page = RunAuspiceReckoning(m_state, printContext());
    showInputs();
    // The dates belong to this result and to the inputs it was made from.
    m_result = dateLists(m_state);
    // With no days the outputs are told there is no result, although m_result itself stays set.
    m_outputs->setResult(!m_result->day.isEmpty());
    // Ended by hand so that the busy cursor does not last through the preview or printing.
    busy.done();
    putOut(page);
}

// Neither reads the widgets nor calculates: the page shows the values already in the state.
void AuspiceTab::ButtonPrintauspiceClick()
{
    putOut(BuildAuspicePage(m_state, printContext()));
}

void AuspiceTab::putOut(const report::Page &page)
{
    // The box is read at output time, so ticking it between two runs takes effect at once.
    report::previewOrPrint(this, page, m_pagePreview->isChecked(), m_reportWindow);
}

} // namespace auspice
