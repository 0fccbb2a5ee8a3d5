#include "CoinTab.h"

#include "CoinDates.h"
#include "CoinEnvelope.h"
#include "CoinReckoning.h"
#include "dates/DatesWindow.h"
#include "common/Settings.h"
#include "gui/Controls.h"
#include "gui/DataDiskPrompt.h"
#include "gui/HandlerGuard.h"
#include "gui/LeaveValidation.h"
#include "gui/ResultOutputs.h"
#include "gui/Pictures.h"
#include "gui/TabChrome.h"
#include "report/PreviewWindow.h"
#include "report/Printing.h"
#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace coin {

namespace {

// The room the search's note takes under the slots; the controls below
// stand that much lower than on the other tabs.
constexpr int kNoteRoom = 40;

// The glyph of a stem button: its number above the stem's character.
QIcon numberAboveGlyph(int number, const QIcon &glyph)
{
    QPixmap pixmap(20, 30);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = QApplication::font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QApplication::palette().color(QPalette::ButtonText));
    painter.drawText(QRect(0, 0, 20, 13), Qt::AlignCenter, QString::number(number));
    if (!glyph.isNull())
        painter.drawPixmap(QRect(1, 13, 17, 16), glyph.pixmap(17, 16));
    painter.end();
    return QIcon(pixmap);
}

// Writes the state into the widgets however a handler ends.
struct ShowOnExit
{
    CoinTab *tab;
    ~ShowOnExit() { tab->showState(); }
};

QLabel *addValueLabel(QWidget *parent, const QString &name, const QRect &geometry,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

} // namespace

CoinTab::CoinTab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TabSheetAuspiceCoin"_s);

    addChoiceButtons();
    addCoin();
    addResults();

    // The start date of the reckoning.
    auto *datePanel = new QFrame(this);
    datePanel->setObjectName(u"PanelAuspiceCoinDate"_s);
    datePanel->setGeometry(4, 220 + kNoteRoom, 268, 48);
    gui::addLabel(datePanel, u"LabelStart"_s, u"เริ่มคำนวณฤกษ์ตั้งแต่"_s, QPoint(4, 2));
    gui::addLabel(datePanel, u"LabelDay"_s, u"วันที่"_s, QPoint(4, 26));
    m_comboBoxDD = gui::addListBox(datePanel, u"ComboBoxDD"_s, DayItems(), QRect(36, 22, 44, 22));
    m_comboBoxMM = gui::addListBox(datePanel, u"ComboBoxMM"_s, zodiac::MonthComboItems(),
                                   QRect(82, 22, 120, 22));
    m_comboBoxYY = gui::addListBox(datePanel, u"ComboBoxYY"_s, {}, QRect(204, 22, 62, 22));
    for (QComboBox *box : {m_comboBoxDD, m_comboBoxMM, m_comboBoxYY})
        gui::onLeave(box, [this, box] { return DateBoxExit(box); }, [this, box] {
            return box == m_comboBoxDD ? u"วันที่ 01 ถึง 31 (เลขสองหลัก)"_s : gui::listHint(box);
        });

    // The search's trigger, never shown; the envelope's button.
    m_calculate = new QPushButton(u"คำนวณฤกษ์"_s, this);
    m_calculate->setObjectName(u"ButtonCalAuspiceCoin"_s);
    m_calculate->setEnabled(false);
    m_calculate->hide();
    m_print = new QPushButton(u"พิมพ์ซอง"_s, this);
    m_print->setObjectName(u"ButtonPrintAuspiceCoin"_s);
    m_print->setGeometry(184, 316 + kNoteRoom, 75, 25);
    m_print->setEnabled(false);
    connect(m_print, &QPushButton::clicked, this, gui::guarded(this, [this] { ButtonPrintAuspiceCoinClick(); }));
    m_ics = new QPushButton(u"บันทึก .ics…"_s, this);
    m_ics->setObjectName(u"ButtonCoinIcs"_s);
    m_ics->setToolTip(u"ฤกษ์ทั้งหกเป็นแฟ้มปฏิทินสำหรับโทรศัพท์หรือโปรแกรมปฏิทิน"_s);
    m_ics->setGeometry(184, 288 + kNoteRoom, 75, 25);
    connect(m_ics, &QPushButton::clicked, this, gui::guarded(this, [this] {
        const QList<dates::IcsEvent> events = calendarEvents(m_lastRun, m_state);
        if (events.isEmpty()) {
            gui::showError(this, u"ยังไม่มีฤกษ์ให้บันทึก"_s);
            return;
        }
        dates::saveCalendarFile(this, u"ฤกษ์รับเหรียญ.ics"_s, events);
    }));
    // The calendar file holds the times of the last search, so it waits
    // for the search a changed start date starts when its box is left.
    m_outputs = new gui::ResultOutputs(this, {m_comboBoxDD, m_comboBoxMM, m_comboBoxYY},
                                       u"วันเริ่มคำนวณเปลี่ยนไป: ออกจากช่องวันที่ (กด Tab) เพื่อค้นหาฤกษ์ใหม่ก่อน"_s);
    m_outputs->addButton(m_ics);

    // Print options: a picture of how the envelope lies in the tray, two
    // check boxes that say so, and the printer set-up.
    m_panelSetupPrinter = new QFrame(this);
    m_panelSetupPrinter->setObjectName(u"PanelSetupPrinter"_s);
    m_panelSetupPrinter->setFrameShape(QFrame::Panel);
    m_panelSetupPrinter->setFrameShadow(QFrame::Sunken);
    gui::makeWhite(m_panelSetupPrinter);
    m_panelSetupPrinter->setGeometry(4, 272 + kNoteRoom, 63, 70);
    m_imageSetupPrinter = new QLabel(m_panelSetupPrinter);
    m_imageSetupPrinter->setObjectName(u"ImageSetupPrinter"_s);
    m_imageSetupPrinter->setGeometry(2, 2, 59, 66);
    m_imageSetupPrinter->setScaledContents(true);

    m_checkBoxLandscape = new QCheckBox(u"แนวตั้ง"_s, this);
    m_checkBoxLandscape->setObjectName(u"CheckBoxLandscape"_s);
    m_checkBoxLandscape->setToolTip(u"ใส่ซองแนวตั้ง"_s);
    m_checkBoxLandscape->setGeometry(72, 274 + kNoteRoom, 100, 18);
    m_checkBoxCenterOnPage = new QCheckBox(u"กึ่งกลาง"_s, this);
    m_checkBoxCenterOnPage->setObjectName(u"CheckBoxCenterOnPage"_s);
    m_checkBoxCenterOnPage->setToolTip(u"Center on page - Horizontally"_s);
    m_checkBoxCenterOnPage->setGeometry(72, 296 + kNoteRoom, 100, 18);
    m_printerDialog = new QToolButton(this);
    m_printerDialog->setObjectName(u"SpeedButtonPrinterDialog"_s);
    m_printerDialog->setText(u"Setup"_s);
    m_printerDialog->setToolTip(u"Printer Setup"_s);
    m_printerDialog->setAutoRaise(true);
    m_printerDialog->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_printerDialog->setGeometry(72, 318 + kNoteRoom, 70, 24);

    // Either placement box, clicked or checked from code, runs the same
    // handling.
    for (QCheckBox *box : {m_checkBoxLandscape, m_checkBoxCenterOnPage})
        connect(box, &QCheckBox::toggled, this, gui::guarded(this, [this, box] { CheckBoxLandscapeClick(box); }));
    connect(m_printerDialog, &QToolButton::clicked, this,
            gui::guarded(this, [this] { SpeedButtonPrinterDialogClick(); }));
    // The program's printer is set up here: a print that finds none says so.
    report::setPrinterSetupPlace(u"Setup ของแท็บฤกษ์รับเหรียญ"_s);

    m_pagePreview = gui::addPagePreviewCheckBox(this, u"CheckBoxPagePreview3"_s);
    m_pagePreview->move(m_pagePreview->x(), 351 + kNoteRoom);
    m_buttonClose = gui::addCloseButton(this, u"ButtonAuspiceCoinClose"_s);
    m_buttonClose->move(m_buttonClose->pos() + QPoint(0, kNoteRoom));
    // Placeholder until start-up copies the auspice tab's notice.
    m_notice = gui::addRightsNotice(this, u"LabelCopyright3"_s, u"LabelCopyright3"_s);
    m_notice->move(m_notice->pos() + QPoint(0, kNoteRoom));

    showState();
}

void CoinTab::addChoiceButtons()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(u"PanelCfonts"_s);
    panel->setGeometry(0, 0, 278, 70);

    auto *stems = m_stemGroup = new QButtonGroup(this);
    stems->setExclusive(true);
    const QStringList &stemHints = zodiac::StemChineseReadings();
    for (int n = 1; n <= 10; ++n) {
        auto *button = new QToolButton(panel);
        button->setObjectName(u"SpeedButtonOn%1"_s.arg(n));
        button->setText(QString::number(n));
        button->setToolTip(stemHints.at(n - 1));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(20, 30));
        button->setGeometry(4 + (n - 1) * 26, 2, 26, 34);
        // A click takes the focus, so leaving a date box with a text it
        // refuses holds the click back as any other control's does.
        button->setFocusPolicy(Qt::StrongFocus);
        stems->addButton(button, n);
        m_stems[n - 1] = button;
        connect(button, &QToolButton::clicked, this, gui::guarded(this, [this, n] { StemClick(n); }));
    }

    auto *branches = m_branchGroup = new QButtonGroup(this);
    branches->setExclusive(true);
    const QStringList &branchHints = zodiac::BranchChineseReadings();
    for (int n = 1; n <= 12; ++n) {
        auto *button = new QToolButton(panel);
        button->setObjectName(u"SpeedButtonBelow%1"_s.arg(n));
        button->setText(QString::number(n));
        button->setToolTip(branchHints.at(n - 1));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(17, 16));
        button->setGeometry(4 + (n - 1) * 22, 36, 22, 34);
        button->setFocusPolicy(Qt::StrongFocus);
        branches->addButton(button, n);
        m_branches[n - 1] = button;
        connect(button, &QToolButton::clicked, this, gui::guarded(this, [this, n] { BranchClick(n); }));
    }
}

void CoinTab::showEvent(QShowEvent *event)
{
    // The buttons' glyphs are read when the tab is first seen, not at the
    // program's start.
    if (!m_glyphsLoaded) {
        m_glyphsLoaded = true;
        m_printerDialog->setIcon(gui::glyphIcon(u"glyph_printer.bmp"_s, QStyle::SP_FileDialogDetailedView));
        for (int n = 1; n <= 10; ++n)
            m_stems[n - 1]->setIcon(numberAboveGlyph(n, gui::glyphIcon(u"glyph_stem%1.bmp"_s.arg(n))));
        for (int n = 1; n <= 12; ++n)
            m_branches[n - 1]->setIcon(gui::glyphIcon(u"glyph_branch%1.bmp"_s.arg(n)));
    }
    QWidget::showEvent(event);
}

void CoinTab::addCoin()
{
    // The coin's two faces: light-yellow circles with the sign on each,
    // the numbers beside them as a fraction.
    const auto addFace = [this](const QString &shape, const QString &image, int top) {
        auto *circle = new QFrame(this);
        circle->setObjectName(shape);
        circle->setGeometry(6, top, 36, 36);
        circle->setStyleSheet(u"QFrame { background: #ffffc8; border: 1px solid #b8a040; border-radius: 18px; }"_s);
        QLabel *picture = gui::addPicture(this, image, QRect(10, top + 4, 28, 28));
        picture->setAttribute(Qt::WA_TranslucentBackground);
        return picture;
    };
    m_imageRasibon = addFace(u"Shapecoin1"_s, u"ImageRasibon"_s, 74);
    m_imageRasilang = addFace(u"Shape1"_s, u"ImageRasilang"_s, 114);
    m_imageNRasibon = gui::addPicture(this, u"ImageNRasibon"_s, QRect(48, 80, 18, 18));
    // The fraction bar between the two numbers.
    gui::addLabel(this, u"Label8"_s, u"__"_s, QPoint(50, 94));
    m_imageNRasilang = gui::addPicture(this, u"ImageNRasilang"_s, QRect(48, 120, 18, 18));

    // Why the search ended before six times were found: across the tab,
    // right under the slots, two lines of room.
    m_dataEnd = addValueLabel(this, u"LabelCoinDataEnd"_s, QRect(6, 219, 268, kNoteRoom),
                              Qt::AlignLeft | Qt::AlignTop);
    m_dataEnd->setWordWrap(true);
    gui::setTextColour(m_dataEnd, Qt::red);
}

void CoinTab::addResults()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(u"PanelAuspiceCoine"_s);
    panel->setGeometry(74, 72, 206, 146);

    gui::addLabel(panel, u"LabelDetailCoin"_s, u"บุคคลเกิดปี"_s, QPoint(2, 1));
    QLabel *age = gui::addLabel(panel, u"Label3"_s, u"อายุ          ปี"_s, QPoint(110, 1));
    // The values sit on the captions' lines, in the gaps left for them.
    const int h = age->height();
    m_details[0] = addValueLabel(panel, u"LabelCoinDetail1"_s, QRect(60, 1, 48, h), Qt::AlignCenter);
    const int gapLeft = 110 + age->fontMetrics().horizontalAdvance(u"อายุ "_s);
    m_details[2] = addValueLabel(panel, u"LabelCoinDetail3"_s, QRect(gapLeft, 1, 30, h), Qt::AlignCenter);
    QLabel *from = gui::addLabel(panel, u"Label1"_s, u"6 ก.พ."_s, QPoint(2, 17));
    const int yearLeft = 2 + from->width() + 2;
    m_details[1] = addValueLabel(panel, u"LabelCoinDetail2"_s, QRect(yearLeft, 17, 34, h), Qt::AlignCenter);
    gui::addLabel(panel, u"Label2"_s, u"- 1 ก.พ. ปีถัดไป"_s, QPoint(yearLeft + 36, 17));
    gui::addLabel(panel, u"LabelAuspiceCoin"_s, u"ฤกษ์ที่มอบคือ"_s, QPoint(2, 35));

    // Rows 1–4 a day and an hour; rows 5 and 6, whole days, a little apart.
    for (int k = 1; k <= 6; ++k) {
        const int top = k <= 4 ? 51 + (k - 1) * 15 : 115 + (k - 5) * 15;
        m_slotDates[k - 1] = addValueLabel(panel, u"LabelAuspiceCoin%1"_s.arg(k), QRect(6, top, 118, 15));
        m_slotTimes[k - 1] = addValueLabel(panel, u"LabelAuspiceTimeCoin%1"_s.arg(k), QRect(126, top, 80, 15));
    }
}

void CoinTab::showState()
{
    // The buttons down are the pair the state holds (a refused click put
    // back); none while a half is not chosen.
    const auto showChoice = [](QButtonGroup *group, const QString &number) {
        int n = 0;
        zodiac::TryStrToInt(number, &n);
        if (QAbstractButton *button = group->button(n)) {
            button->setChecked(true);
        } else if (QAbstractButton *down = group->checkedButton()) {
            group->setExclusive(false);
            down->setChecked(false);
            group->setExclusive(true);
        }
    };
    showChoice(m_stemGroup, m_state.LabelRasibon);
    showChoice(m_branchGroup, m_state.LabelRasiLang);
    m_details[0]->setText(m_state.LabelCoinDetail1);
    m_details[1]->setText(m_state.LabelCoinDetail2);
    m_details[2]->setText(m_state.LabelCoinDetail3);
    for (int k = 1; k <= 6; ++k) {
        m_slotDates[k - 1]->setText(m_state.*SlotDate(k));
        m_slotTimes[k - 1]->setText(m_state.*SlotTime(k));
    }
    gui::setFittedText(m_dataEnd, m_state.LabelCoinDataEnd);
    m_calculate->setEnabled(m_state.pairReady);
    m_print->setEnabled(m_state.pairReady && !m_state.searchFailed);
    // The search may have corrected the day; the month box shows its item.
    const auto showText = [](QComboBox *box, const QString &text) {
        if (!text.isEmpty() && box->currentText() != text)
            box->setEditText(text);
    };
    showText(m_comboBoxDD, m_state.ComboBoxDD);
    showText(m_comboBoxMM, m_state.ComboBoxMM);
    showText(m_comboBoxYY, m_state.ComboBoxYY);
}

std::variant<StartDate, DateBox> CoinTab::boxesStartDate() const
{
    return AcceptStartDate(m_comboBoxDD->currentText(), m_comboBoxMM->currentText(), m_comboBoxYY->currentText(),
                           gui::listItems(m_comboBoxYY));
}

std::optional<StartDate> CoinTab::checkedStartDate()
{
    const auto accepted = boxesStartDate();
    if (const auto *date = std::get_if<StartDate>(&accepted))
        return *date;
    // The box that refuses takes the focus, silently, as on leaving it.
    const DateBox refused = std::get<DateBox>(accepted);
    QComboBox *box = refused == DateBox::Day ? m_comboBoxDD : refused == DateBox::Month ? m_comboBoxMM : m_comboBoxYY;
    box->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

SearchContext CoinTab::searchContext()
{
    SearchContext context;
    context.calendar = m_calendar;
    context.ui = gui::calendarLoadInteraction(this);
    context.showMessage = [this](const QString &message) { gui::showError(this, message); };
    context.today = m_today();
    return context;
}

void CoinTab::runWhenComplete(const StartDate &start)
{
    if (CheckPair(m_stem, m_branch) == PairState::Incomplete)
        return;
    m_outputs->clearResult();
    m_lastRun = CoinRun();
    const auto reckoned = RunCoinReckoning(m_state, m_stem, m_branch, start, searchContext());
    if (!reckoned) {
        // Damaged calendar data: the state says the search stopped; the
        // box names the file and the line.
        showState();
        gui::showError(this, reckoned.error().thai());
        return;
    }
    const CoinRun &run = *reckoned;
    m_lastRun = run;
    // The boxes first show the date as the search took it, so that the
    // result is recorded with the texts it was made from.
    showState();
    const bool anyFound = std::any_of(run.found.cbegin(), run.found.cend(), [](const auto &f) { return f.has_value(); });
    m_outputs->setResult(m_state.pairReady && !m_state.searchFailed && anyFound);
    if (run.pair == PairState::Invalid)
        QApplication::beep();
}

void CoinTab::StemClick(int stem)
{
    const ShowOnExit show{this};
    // The start date is checked first: a search never sees a text that its
    // box would refuse on leaving.
    const std::optional<StartDate> start = checkedStartDate();
    if (!start)
        return;
    m_stem = stem;
    SetStem(m_state, stem);
    const QStringList pictures = StemPictures(stem);
    gui::showPicture(m_imageRasibon, pictures.at(0));
    gui::showPicture(m_imageNRasibon, pictures.at(1));
    runWhenComplete(*start);
}

void CoinTab::BranchClick(int branch)
{
    const ShowOnExit show{this};
    const std::optional<StartDate> start = checkedStartDate();
    if (!start)
        return;
    m_branch = branch;
    SetBranch(m_state, branch);
    const QStringList pictures = BranchPictures(branch);
    gui::showPicture(m_imageRasilang, pictures.at(0));
    gui::showPicture(m_imageNRasilang, pictures.at(1));
    runWhenComplete(*start);
}

bool CoinTab::DateBoxExit(QComboBox *box)
{
    if (!gui::listItems(box).contains(box->currentText()))
        return false;
    const ShowOnExit show{this};
    // With a valid pair the new date reruns the search; the other boxes
    // hold what they accepted when they were left.
    if (m_state.pairReady) {
        const auto accepted = boxesStartDate();
        if (const auto *start = std::get_if<StartDate>(&accepted))
            runWhenComplete(*start);
    }
    return true;
}

void CoinTab::ButtonPrintAuspiceCoinClick()
{
    if (!m_state.pairReady || m_state.searchFailed)
        return;
    const report::Page page =
        BuildCoinEnvelope(m_state, m_checkBoxLandscape->isChecked(), m_checkBoxCenterOnPage->isChecked());
    report::previewOrPrint(this, page, m_pagePreview->isChecked(), m_reportWindow);
}

void CoinTab::startUp(const QStringList &years, const QDate &today)
{
    m_comboBoxYY->clear();
    m_comboBoxYY->addItems(years);
    QString thisYear;
    zodiac::CurrentBuddhistYear(today, thisYear);
    m_comboBoxYY->setEditText(thisYear);
    m_comboBoxMM->setEditText(zodiac::MonthComboItems().at(today.month() - 1));
    m_comboBoxDD->setEditText(u"%1"_s.arg(today.day(), 2, 10, QLatin1Char('0')));
}

void CoinTab::showPrintOptions(bool landscape, bool centerOnPage)
{
    // The boxes show what the settings hold; nothing is written back.
    for (auto [box, checked] : {std::pair{m_checkBoxLandscape, landscape}, std::pair{m_checkBoxCenterOnPage, centerOnPage}}) {
        const QSignalBlocker quiet(box);
        box->setChecked(checked);
    }
    LoadPrinterSetupPicture();
}

void CoinTab::LoadPrinterSetupPicture()
{
    QString n = u"1"_s;
    const bool center = m_checkBoxCenterOnPage->isChecked();
    const bool landscape = m_checkBoxLandscape->isChecked();
    if (center)
        n = u"2"_s;
    if (landscape)
        n = u"3"_s;
    if (landscape && center)
        n = u"4"_s;
    gui::showPicture(m_imageSetupPrinter, u"portrait"_s + n + u".bmp"_s);
}

void CoinTab::CheckBoxLandscapeClick(const QCheckBox *clicked)
{
    // The options are written even when the picture is missing: the choice
    // itself must not be lost.
    const auto write = [this, clicked] {
        using common::settings::PrintOption;
        const platform::WriteResult written = common::settings::writePrintOption(
            clicked == m_checkBoxLandscape ? PrintOption::Landscape : PrintOption::CenterOnPage,
            m_checkBoxLandscape->isChecked(), m_checkBoxCenterOnPage->isChecked());
        if (m_reportSettingsWrite)
            m_reportSettingsWrite(written);
    };
    try {
        LoadPrinterSetupPicture();
    } catch (...) {
        write();
        throw;
    }
    write();
}

void CoinTab::SpeedButtonPrinterDialogClick()
{
    report::setUpPrinter(this, report::applicationPrinter(), u"PrinterSetupDialogAuspice"_s);
}

} // namespace coin
