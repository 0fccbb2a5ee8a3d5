/*
 * Builds and drives a dialog that shows which days of a range of months a set of branch lists
 * allows, as a month grid beside a list of that month's days. A range comes in through applyRange,
 * which has the DayReader list its days; once that succeeds, the range and m_days are replaced,
 * and the grid, list, notice and outputs are filled from them. A change of page in the grid leads
 * to fillMonth, and the selection travels both ways between grid and list. The reader and the
 * widgets must exist before setLists or applyRange runs. The replaceable question for a save path
 * and the button that tabs carry are here too.
 */
#include "DatesWindow.h"

#include "Ics.h"
#include "MonthPage.h"
#include "Labels.h"
#include "MonthView.h"
#include "ShapedTexts.h"

#include "calendar/CalendarData.h"
#include "gui/DataDiskPrompt.h"
#include "gui/HandlerGuard.h"
#include "gui/ResultOutputs.h"
#include "report/PreviewWindow.h"
#include "zodiac/ZodiacVocabulary.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace dates {

namespace {

// Draws the day list's cells from texts laid out once (ShapedTexts): a
// month's rows repeat the same branch names, and each text would
// otherwise be laid out again to measure its column and again to draw it.
// One line of text a cell, its colours and font from the item.
class DayListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the whole cell without the base class, in the order background, text, focus frame, so
    // that each lies over the one before. Icons, check boxes and an item's own alignment are not
    // drawn; a column that needs one must have it added here.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Disabled is tested first, because a disabled view may still stand in an active window.
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                                   : QPalette::Inactive;
        // Selection wins over the item's own colours: a selected row loses its green background
        // and its forbidden colour, so that the text stays readable on the highlight.
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        else if (const QVariant background = index.data(Qt::BackgroundRole); background.isValid())
            painter->fillRect(option.rect, background.value<QBrush>());
        const QVariant foreground = index.data(Qt::ForegroundRole);
        painter->setPen(selected               ? option.palette.color(group, QPalette::HighlightedText)
                        : foreground.isValid() ? foreground.value<QBrush>().color()
                                               : option.palette.color(group, QPalette::Text));
        // The rectangle is narrowed by the same margin that sizeHint adds: a text 60 wide asks for
        // 66 and is drawn in the inner 60.
        ShapedTexts::shared().draw(*painter, option.rect.adjusted(kMargin, 0, -kMargin, 0),
                                   Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString(),
                                   fontOf(option, index));
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies just the part common to every style option (rectangle, state, palette); the
            // background colour belongs to the focus option and is set separately.
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
            // An option may come without a widget, and then the application's style draws the
            // frame.
            const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Must measure the same text in the same font as paint draws, or resizeColumnToContents
        // would give columns that cut their text.
        const QSize text = ShapedTexts::shared().size(index.data(Qt::DisplayRole).toString(), fontOf(option, index));
        return {text.width() + 2 * kMargin, text.height()};
    }

private:
    static constexpr int kMargin = 3;

    static QFont fontOf(const QStyleOptionViewItem &option, const QModelIndex &index)
    {
        // An item's own font goes before the view's. fillMonth sets a bold one on the date of a
        // fully usable day, and that cell is then both measured and drawn bold.
        const QVariant font = index.data(Qt::FontRole);
        return font.isValid() ? font.value<QFont>() : option.font;
    }
};

// The day list's heading, its sections measured from the shared store of
// laid-out texts as the style would measure them (bold, the header's
// margin on each side), rather than laid out again at each question.
class DayListHeader : public QHeaderView
{
public:
    explicit DayListHeader(QWidget *parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
        // As a tree view's own heading.
        setSectionsMovable(true);
        setStretchLastSection(true);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

protected:
    // Counts text and margins alone: a sort arrow or an icon in a section would get no room. A
    // text of 40 by 16 with a margin of 4 gives 48 by 24.
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        // Without a model there is no heading text to measure, so the base class answers.
        if (!model())
            return QHeaderView::sectionSizeFromContents(logicalIndex);
        const QVariant font = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
        QFont bold = font.isValid() ? font.value<QFont>() : this->font();
        bold.setBold(true);
        const QSize text = ShapedTexts::shared().size(
            model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString(), bold);
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        return {margin + text.width() + margin, margin + text.height() + margin};
    }
};

// The day's own pillar: the stem's and the branch's Chinese readings, and
// the branch's Thai name ("กะจื้อ (ชวด)").
QString pillarText(int stem, int branch)
{
    // Stems and branches count from 1 and the lists of readings from 0, hence the subtraction.
    // value() gives an empty text for a number outside the list instead of failing.
    return zodiac::StemChineseReadings().value(stem - 1) + zodiac::BranchChineseReadings().value(branch - 1)
           + u" ("_s + branchName(branch) + u')';
}

QString defaultSavePath(QWidget *parent, const QString &suggestedName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Never the program's folder: the home folder when there is no
    // documents folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // A cancelled dialog gives an empty path, which askSavePath passes on unchanged and
    // saveCalendarFile takes as nothing to write.
    return QFileDialog::getSaveFileName(parent, u"บันทึกเป็นแฟ้มปฏิทิน (.ics)"_s, QDir(folder).filePath(suggestedName),
                                        u"iCalendar (*.ics)"_s);
}

// Returns a reference to the one stored question, so that setSavePathQuestion can replace what
// askSavePath calls. It is made at the first call and starts as the file dialog.
SavePathQuestion &savePathQuestion()
{
    static SavePathQuestion question = defaultSavePath;
    return question;
}

QString askSavePath(QWidget *parent, const QString &suggestedName)
{
    QString path = savePathQuestion()(parent, suggestedName);
    // The suffix is added unless it is there in any case: "days" becomes "days.ics", while
    // "days.ICS" stays. An empty path is left empty, since a cancelled question would otherwise
    // turn into a file named ".ics".
    if (!path.isEmpty() && !path.endsWith(u".ics"_s, Qt::CaseInsensitive))
        path += u".ics"_s;
    return path;
}

} // namespace

void saveCalendarFile(QWidget *parent, const QString &suggestedName, const QList<IcsEvent> &events)
{
    const QString path = askSavePath(parent, suggestedName);
    if (path.isEmpty())
        return;
    const auto written = writeIcs(path, events);
    // Path and error go into one arg() call, which fills both places in a single pass. With
    // chained calls, a "%2" within the path would itself be taken for a place to fill.
    if (!written)
        gui::showError(parent, u"บันทึกแฟ้ม \"%1\" ไม่ได้\n%2"_s.arg(QDir::toNativeSeparators(path), written.error()));
    else
        gui::notifyWritten(parent, path);
}

// Gives back the question used before, so that a caller can restore it afterwards.
SavePathQuestion setSavePathQuestion(SavePathQuestion question)
{
    SavePathQuestion previous = savePathQuestion();
    // An empty function is replaced by the default one, so the stored question can always be
    // called; calling an empty std::function would throw.
    savePathQuestion() = question ? std::move(question) : SavePathQuestion(defaultSavePath);
    return previous;
}

// -------------------------------------------------------------- DatesWindow

DatesWindow::DatesWindow(const BranchLists &lists, const QDate &today, QWidget *parent,
                         calendar::CalendarData *store)
    : QDialog(parent)
    , m_lists(lists)
{
    setObjectName(u"DatesWindow"_s);
    setWindowTitle(u"วันที่ใช้ได้"_s);
    // The program's store, when it is given; one of the window's own
    // otherwise.
    if (!store || store->MemoHoroscopeINI.isEmpty()) {
        // A store whose MemoHoroscopeINI is empty counts as not given. The window's own store is
        // declared before m_reader in the class, and is therefore destroyed after it.
        m_ownStore = std::make_unique<calendar::CalendarData>();
        m_ownStore->ReadCalendarIndex();
        store = m_ownStore.get();
    }
    m_reader = std::make_unique<DayReader>(*store);
    m_reader->setLoadInteraction(gui::calendarLoadInteraction(this));
    buildWindow();
    // m_from is still invalid here, so this fills the headings and reads no days; applyRange then
    // does the first reading. Should that be refused, m_from stays invalid and the window opens
    // without a range.
    setLists(lists);
    applyRange(today, 3);
}

// Defined here because the header only declares CalendarData, and the unique_ptr that holds one
// needs the complete type to delete it.
DatesWindow::~DatesWindow() = default;

// A LayoutRequest comes when the contents need another size, for instance after a note gets a
// longer text or is shown. The window's width may stay the same then, so resizeEvent alone would
// miss it.
bool DatesWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest)
        keepLeastHeight();
    return handled;
}

void DatesWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Raising the least height can resize the window once more. The height is worked out from the
    // width alone, so the second pass finds the same value and the exchange ends.
    keepLeastHeight();
}

void DatesWindow::keepLeastHeight()
{
    // The wrapped notes take more lines as the window narrows, and a
    // window's least size does not follow that by itself: below it, the
    // notes and the legend would be laid over the month grid.
    if (layout())
        setMinimumHeight(layout()->totalMinimumHeightForWidth(width()));
}

// Runs once, from the constructor, and makes the widgets as children of the window, which deletes
// them. The signals are connected last, so nothing set while building reaches a handler.
void DatesWindow::buildWindow()
{
    auto *layout = new QVBoxLayout(this);
    m_title = new ShapedLabel(this);
    m_title->setObjectName(u"LabelDatesTitle"_s);
    // The enlarged bold font made here also serves the month's title further down.
    QFont bold = m_title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    m_title->setFont(bold);
    layout->addWidget(m_title);
    m_inputs = new WrappedLabel(this);
    m_inputs->setObjectName(u"LabelDatesInputs"_s);
    layout->addWidget(m_inputs);
    m_hours = new WrappedLabel(this);
    m_hours->setObjectName(u"LabelDatesHours"_s);
    layout->addWidget(m_hours);

    // The range: a first day (day, month, Buddhist year) and a number of
    // months.
    auto *range = new QHBoxLayout;
    auto *fromLabel = new ShapedLabel(u"ตั้งแต่วันที่"_s, this);
    m_fromDay = new QSpinBox(this);
    m_fromDay->setObjectName(u"SpinDatesFromDay"_s);
    // Allows 31 whatever the month is; applyChosenRange shortens the day to the month's length.
    m_fromDay->setRange(1, 31);
    fromLabel->setBuddy(m_fromDay);
    m_fromMonth = new QComboBox(this);
    m_fromMonth->setObjectName(u"ComboDatesFromMonth"_s);
    // The position in this box is the month's number less one. applyChosenRange and
    // showRangeInForce both convert by that rule, so the names must stay in calendar order.
    m_fromMonth->addItems(zodiac::MonthNames());
    auto *yearLabel = new ShapedLabel(u"พ.ศ."_s, this);
    m_fromYear = new QSpinBox(this);
    m_fromYear->setObjectName(u"SpinDatesFromYear"_s);
    // Any four-digit year: one outside the data is refused by the range's
    // check, with the message naming the data's span, never replaced.
    m_fromYear->setRange(1000, 9999);
    auto *monthsLabel = new QLabel(u"&จำนวน"_s, this);
    m_months = new QSpinBox(this);
    m_months->setObjectName(u"SpinDatesMonths"_s);
    // At least one month keeps the last day of a range from falling before its first.
    m_months->setRange(1, 36);
    m_months->setSuffix(u" เดือน"_s);
    monthsLabel->setBuddy(m_months);
    m_apply = new QPushButton(u"&แสดง"_s, this);
    m_apply->setObjectName(u"ButtonDatesApply"_s);
    // Push buttons in a QDialog are auto-default, and Enter pressed in a box would click one of
    // them. The window's buttons all turn this off; Enter in a spin box works through
    // editingFinished instead.
    m_apply->setAutoDefault(false);
    range->addWidget(fromLabel);
    range->addWidget(m_fromDay);
    range->addWidget(m_fromMonth);
    range->addWidget(yearLabel);
    range->addWidget(m_fromYear);
    range->addSpacing(12);
    range->addWidget(monthsLabel);
    range->addWidget(m_months);
    range->addWidget(m_apply);
    range->addStretch();
    layout->addLayout(range);

    // The month view with its own navigation (Buddhist years), beside the
    // month's days.
    auto *middle = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *nav = new QHBoxLayout;
    m_previous = new QPushButton(u"◀ เดือนก่อน"_s, this);
    m_previous->setObjectName(u"ButtonDatesPrevious"_s);
    // Ctrl+Page Up/Down from anywhere in the window; Page Up/Down in the
    // month view itself.
    m_previous->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    m_previous->setToolTip(u"Ctrl+Page Up"_s);
    m_next = new QPushButton(u"เดือนถัดไป ▶"_s, this);
    m_next->setObjectName(u"ButtonDatesNext"_s);
    m_next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    m_next->setToolTip(u"Ctrl+Page Down"_s);
    for (QPushButton *b : {m_previous, m_next})
        b->setAutoDefault(false);
    m_monthTitle = new ShapedLabel(this);
    m_monthTitle->setObjectName(u"LabelDatesMonth"_s);
    m_monthTitle->setAlignment(Qt::AlignCenter);
    m_monthTitle->setFont(bold);
    nav->addWidget(m_previous);
    nav->addWidget(m_monthTitle, 1);
    nav->addWidget(m_next);
    left->addLayout(nav);
    m_view = new MonthView(this);
    m_view->setMinimumSize(400, 300);
    left->addWidget(m_view, 1);
    // The legend: four plain pairs of a colour and its meaning.
    auto *legend = new QWidget(this);
    legend->setObjectName(u"DatesLegend"_s);
    auto *legendGrid = new QGridLayout(legend);
    legendGrid->setContentsMargins(0, 0, 0, 0);
    legendGrid->setHorizontalSpacing(6);
    legendGrid->setVerticalSpacing(2);
    const std::pair<QColor, QString> kinds[] = {
        {fullDayColour(), u"ใช้ได้ทั้งวัน เดือน และปี"_s},
        {partDayColour(), u"วันใช้ได้ แต่ห้ามเดือนหรือปี"_s},
        {Qt::white, u"ราศีของวันไม่อยู่ในราศีที่ใช้ได้"_s},
        {outsideDayColour(), u"นอกช่วงที่เลือก"_s},
    };
    for (int i = 0; i < int(std::size(kinds)); ++i) {
        auto *colour = new QFrame(legend);
        colour->setFrameShape(QFrame::Box);
        colour->setFixedSize(18, 12);
        // Without this the frame would not paint its Window colour, and the legend would show
        // empty boxes.
        colour->setAutoFillBackground(true);
        QPalette pal = colour->palette();
        pal.setColor(QPalette::Window, kinds[i].first);
        pal.setColor(QPalette::WindowText, QColor(136, 136, 136));
        colour->setPalette(pal);
        // Two pairs a row, each taking two columns: entry 3 has its colour in row 1, column 2, and
        // its text in column 3.
        legendGrid->addWidget(colour, i / 2, (i % 2) * 2);
        legendGrid->addWidget(new ShapedLabel(kinds[i].second, legend), i / 2, (i % 2) * 2 + 1);
    }
    // The last text column takes the spare width, which keeps the colours close to their texts.
    legendGrid->setColumnStretch(3, 1);
    left->addWidget(legend);
    m_dayNote = new WrappedLabel(this);
    m_dayNote->setObjectName(u"LabelDatesDay"_s);
    left->addWidget(m_dayNote);
    auto *none = new QHBoxLayout;
    m_none = new WrappedLabel(this);
    m_none->setObjectName(u"LabelDatesNone"_s);
    QPalette warning = m_none->palette();
    warning.setColor(QPalette::WindowText, forbiddenTextColour());
    m_none->setPalette(warning);
    QFont warningFont = m_none->font();
    warningFont.setBold(true);
    m_none->setFont(warningFont);
    m_goNext = new QPushButton(u"ไปที่วันนั้น"_s, this);
    m_goNext->setObjectName(u"ButtonDatesGoNext"_s);
    m_goNext->setAutoDefault(false);
    none->addWidget(m_none, 1);
    none->addWidget(m_goNext);
    left->addLayout(none);
    // Hidden until showNoneNotice finds a range without a fully usable day.
    m_none->hide();
    m_goNext->hide();
    middle->addLayout(left, 5);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(u"ListDatesDays"_s);
    m_list->setHeader(new DayListHeader(m_list));
    m_list->setRootIsDecorated(false);
    // The usable hours are the same every day: the heading gives them once.
    m_list->setHeaderLabels({u"วันที่"_s, u"เสาวัน"_s, u"เดือน"_s, u"ปี"_s});
    m_list->setAllColumnsShowFocus(true);
    // Every row is one line of the same font: the view need not measure
    // each row to lay them out.
    m_list->setUniformRowHeights(true);
    m_list->setItemDelegate(new DayListDelegate(m_list));
    middle->addWidget(m_list, 6);
    layout->addLayout(middle, 1);

    auto *buttons = new QHBoxLayout;
    m_save = new QPushButton(u"&บันทึก .ics…"_s, this);
    m_save->setObjectName(u"ButtonDatesSaveIcs"_s);
    m_save->setToolTip(u"วันที่ใช้ได้ทั้งหมดในช่วงที่เลือก เป็นแฟ้มปฏิทินสำหรับโทรศัพท์หรือโปรแกรมปฏิทิน"_s);
    m_print = new QPushButton(u"&พิมพ์ / PDF…"_s, this);
    m_print->setObjectName(u"ButtonDatesPrint"_s);
    m_print->setToolTip(u"รายการวันของเดือนที่แสดง"_s);
    m_close = new QPushButton(u"ปิด"_s, this);
    m_close->setObjectName(u"ButtonDatesClose"_s);
    for (QPushButton *b : {m_save, m_print, m_close})
        b->setAutoDefault(false);
    buttons->addWidget(m_save);
    buttons->addWidget(m_print);
    buttons->addStretch();
    buttons->addWidget(m_close);
    layout->addLayout(buttons);

    QWidget *order[] = {m_fromDay, m_fromMonth, m_fromYear, m_months, m_apply, m_previous, m_view,
                        m_next,    m_goNext,    m_list,     m_save,   m_print, m_close};
    // Links each widget to the one after it, so the array alone decides the keyboard order. The
    // bound i + 1 stops at the last pair.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    connect(m_apply, &QPushButton::clicked, this, gui::guarded(this, [this] { applyChosenRange(); }));
    for (QSpinBox *box : {m_fromDay, m_fromYear, m_months})
        connect(box, &QAbstractSpinBox::editingFinished, this, [this, box] {
            // editingFinished comes on Enter and also when the box loses the focus. The focus is
            // still there only in the first case, so moving on to the next box does not apply a
            // half-entered range. The month box has no such handler and waits for the button or
            // for Enter in a spin box.
            if (box->hasFocus())
                gui::runGuarded(this, [this] { applyChosenRange(); });
        });
    connect(m_previous, &QPushButton::clicked, this, gui::guarded(this, [this] {
        // Counting from the first of the month lets QDate carry the year: January 2025 less one
        // month is December 2024.
        const QDate d = QDate(shownYear(), shownMonth(), 1).addMonths(-1);
        showMonth(d.year(), d.month());
    }));
    connect(m_next, &QPushButton::clicked, this, gui::guarded(this, [this] {
        const QDate d = QDate(shownYear(), shownMonth(), 1).addMonths(1);
        showMonth(d.year(), d.month());
    }));
    connect(m_view, &MonthView::currentPageChanged, this, gui::guarded(this, [this] { fillMonth(); }));
    connect(m_view, &MonthView::selectionChanged, this, gui::guarded(this, [this] { showSelectedDay(); }));
    // The row hands its date to the grid. A null item comes when the list is emptied, and is
    // ignored so that refilling the list does not disturb the grid's selection.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        gui::runGuarded(this, [this, item] {
            if (item)
                m_view->setSelectedDate(item->data(0, Qt::UserRole).toDate());
        });
    });
    connect(m_goNext, &QPushButton::clicked, this, gui::guarded(this, [this] { showNextFullyUsable(); }));
    connect(m_save, &QPushButton::clicked, this, gui::guarded(this, [this] { saveIcs(); }));
    connect(m_print, &QPushButton::clicked, this, gui::guarded(this, [this] { printMonth(); }));
    // reject() hides the dialog without deleting it, so openFor finds it again with its range.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    // Fits a 1024 x 768 screen with room for the desktop's panels.
    resize(960, 640);
}

// Keeps the range and reads its days anew for the other lists. Before a first range is in force,
// it changes just the headings.
void DatesWindow::setLists(const BranchLists &lists)
{
    m_lists = lists;
    m_title->setText(reckoningName(lists.reckoning) + (lists.persons.isEmpty() ? QString() : u" – "_s + lists.persons));
    m_inputs->setText(lists.inputs);
    m_inputs->setVisible(!lists.inputs.isEmpty());
    const QStringList hours = hourSlots(lists.hour);
    m_hours->setText(u"ยามที่ใช้ได้: "_s + (hours.isEmpty() ? u"ไม่มี"_s : hours.join(u", "_s)));
    if (m_from.isValid()) {
        const auto listed = m_reader->listDays(m_lists, m_from, m_to);
        // A failed reading empties the days, since the old ones belong to the former lists and
        // would stand under the new headings.
        m_days = listed ? *listed : QList<ListedDay>();
        m_view->setDays(m_days);
        // Called directly, because the page has not changed and no signal of the grid would bring
        // it about.
        fillMonth();
        showNoneNotice();
        if (!listed)
            gui::showError(this, listed.error());
    }
}

bool DatesWindow::applyChosenRange()
{
    // The box holds a Buddhist year, 543 ahead of the one QDate uses: 2568 is 2025.
    const int year = m_fromYear->value() - 543;
    const int month = m_fromMonth->currentIndex() + 1;
    // Shortens the day to the month chosen: 31 with February 2025 becomes 28. When the range is
    // accepted, showRangeInForce writes that 28 back into the box.
    const int day = qMin(m_fromDay->value(), QDate(year, month, 1).daysInMonth());
    return applyRange(QDate(year, month, day), m_months->value());
}

// Changes no member until the days have been read, so a refused range leaves the one in force
// whole.
bool DatesWindow::applyRange(const QDate &from, int months)
{
    // Both ends belong to the range: three months from 15 January end on 14 April.
    const QDate to = from.addMonths(months).addDays(-1);
    const auto listed = m_reader->listDays(m_lists, from, to);
    if (!listed) {
        // The boxes show the range whose days are shown, not the refused one.
        showRangeInForce();
        gui::showError(this, listed.error());
        return false;
    }
    // The members are set before the grid is touched, because its signals lead to fillMonth and
    // showSelectedDay, which read them.
    m_from = from;
    m_to = to;
    m_monthCount = months;
    m_days = *listed;
    showRangeInForce();
    m_view->setDays(m_days);
    m_view->setDateRange(from, to);
    showMonth(from.year(), from.month());
    // showMonth fills the list only through the signal of a page change. When the new range starts
    // in the month already shown, this call is what replaces the old rows.
    fillMonth();
    showNoneNotice();
    return true;
}

// Safe to call from the boxes' own handler: setValue does not send editingFinished, so writing the
// boxes starts no new reading. With no range in force yet, they are left as they are.
void DatesWindow::showRangeInForce()
{
    if (!m_from.isValid())
        return;
    m_fromDay->setValue(m_from.day());
    m_fromMonth->setCurrentIndex(m_from.month() - 1);
    m_fromYear->setValue(m_from.year() + 543);
    m_months->setValue(m_monthCount);
}

void DatesWindow::showNoneNotice()
{
    // Cleared first, so that a day found for an earlier range or other lists cannot remain as the
    // target of the button.
    m_nextFull = QDate();
    const bool any = std::any_of(m_days.cbegin(), m_days.cend(), [](const ListedDay &d) { return d.fullyUsable(); });
    if (any || !m_from.isValid()) {
        m_none->hide();
        m_goNext->hide();
        return;
    }
    // The answer has two layers: the outer one is false when the search failed and then carries
    // the error, the inner one is empty when the search found no such day. The text below tells
    // these cases apart, and the button appears only with a day to go to.
    const auto next = m_reader->nextFullyUsable(m_lists, m_to);
    if (next && *next)
        m_nextFull = **next;
    QString text = u"ช่วงที่เลือกไม่มีวันที่ใช้ได้ทั้งหมด (สีเขียว)"_s;
    if (m_nextFull.isValid())
        text += u" วันถัดไปที่ใช้ได้ทั้งหมดคือ %1 %2"_s.arg(weekdayName(m_nextFull.dayOfWeek()), thaiDate(m_nextFull));
    else if (next)
        text += u" และไม่มีอีกจนสิ้นสุดข้อมูลปฏิทิน"_s;
    else
        text += u" (ค้นหาวันถัดไปไม่ได้: %1)"_s.arg(next.error());
    m_none->setText(text);
    m_none->show();
    m_goNext->setVisible(m_nextFull.isValid());
}

bool DatesWindow::showNextFullyUsable()
{
    if (!m_nextFull.isValid())
        return false;
    // The same number of months from the first of that day's month, as
    // far as the data reaches.
    const QDate from(m_nextFull.year(), m_nextFull.month(), 1);
    int months = m_monthCount;
    if (const auto span = m_reader->span()) {
        // Drops months until the range ends within the data: with data to 31 December 2030, three
        // months from 1 November 2030 would end on 31 January 2031, so two remain. One month is
        // the least, and applyRange still decides whether it can be read. Without a span, the
        // count stays as it is.
        while (months > 1 && from.addMonths(months).addDays(-1) > span->last)
            --months;
    }
    // A copy is needed, because applyRange runs showNoneNotice, which clears m_nextFull.
    const QDate target = m_nextFull;
    if (!applyRange(from, months))
        return false;
    // Comes after applyRange, which may have moved the selection to the start of the range.
    m_view->setSelectedDate(target);
    return true;
}

void DatesWindow::showMonth(int year, int month)
{
    const QDate first(year, month, 1);
    // A month needs just one day in the range. For 15 January to 14 April, January and April pass,
    // while December (its next month starts on 1 January) and May are ignored.
    if (first > m_to || first.addMonths(1) <= m_from)
        return;
    m_view->setCurrentPage(year, month);
    // The selection follows the page, so that the keys of the month view
    // move from the month shown.
    const QDate selected = m_view->selectedDate();
    // qBound keeps the selection in the range: for a range from 15 January, showing January
    // selects the 15th and showing February selects the 1st.
    if (selected.year() != year || selected.month() != month)
        m_view->setSelectedDate(qBound(m_from, first, m_to));
}

int DatesWindow::shownYear() const
{
    // The grid alone holds the page shown; the window keeps no copy that could fall behind.
    return m_view->yearShown();
}

int DatesWindow::shownMonth() const
{
    return m_view->monthShown();
}

// Compares the year as well, since a range of up to 36 months can hold the same month three times.
// The days keep their order in m_days.
QList<ListedDay> DatesWindow::daysOfMonth(int year, int month) const
{
    QList<ListedDay> days;
    for (const ListedDay &d : m_days) {
        if (d.date.year() == year && d.date.month() == month)
            days << d;
    }
    return days;
}

void DatesWindow::fillMonth()
{
    const int year = shownYear();
    const int month = shownMonth();
    m_monthTitle->setText(monthTitle(year, month));
    const QDate first(year, month, 1);
    // These two limits match the check in showMonth, so an enabled button leads to a month it
    // accepts. With a range from 15 January, the button back is off in January and on in February.
    m_previous->setEnabled(first > m_from);
    m_next->setEnabled(first.addMonths(1) <= m_to);
    m_list->clear();
    for (const ListedDay &d : daysOfMonth(year, month)) {
        auto *item = new QTreeWidgetItem(m_list);
        // The date kept here is what ties a row to a day of the grid, in both directions; the text
        // is only for reading.
        item->setData(0, Qt::UserRole, d.date);
        item->setText(0, u"%1 %2"_s.arg(weekdayShort(d.date)).arg(d.date.day()));
        item->setText(1, pillarText(d.dayStem, d.dayBranch));
        item->setText(2, branchName(d.monthBranch) + (d.monthUsable ? u" ใช้ได้"_s : u" ห้าม"_s));
        item->setText(3, branchName(d.yearBranch) + (d.yearUsable ? u" ใช้ได้"_s : u" ห้าม"_s));
        if (!d.monthUsable)
            item->setForeground(2, forbiddenTextColour());
        if (!d.yearUsable)
            item->setForeground(3, forbiddenTextColour());
        if (d.fullyUsable()) {
            for (int c = 0; c < m_list->columnCount(); ++c)
                item->setBackground(c, fullDayColour());
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
        }
    }
    // Done once the rows are in, because the widths depend on their texts and on the bold dates.
    for (int c = 0; c < m_list->columnCount(); ++c)
        m_list->resizeColumnToContents(c);
    // The rebuilt list has no current row, so the row and the note are set again from the grid's
    // selection.
    showSelectedDay();
}

void DatesWindow::showSelectedDay()
{
    const QDate date = m_view->selectedDate();
    QTreeWidgetItem *listed = nullptr;
    for (int i = 0; i < m_list->topLevelItemCount() && !listed; ++i) {
        if (m_list->topLevelItem(i)->data(0, Qt::UserRole).toDate() == date)
            listed = m_list->topLevelItem(i);
    }
    // The list's selection follows the calendar's: none for a day it lacks.
    if (listed) {
        // This sends the date back to the grid through currentItemChanged. The exchange ends
        // there, because setting a row that is already current sends no further signal.
        m_list->setCurrentItem(listed);
    } else {
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentItem(nullptr);
        m_list->clearSelection();
    }
    m_dayNote->setText(dayNote(date));
}

// Gives an empty text for an invalid date or one outside the range, which clears the note.
QString DatesWindow::dayNote(const QDate &date)
{
    if (!date.isValid() || date < m_from || date > m_to)
        return QString();
    const QString when = weekdayName(date.dayOfWeek()) + u' ' + thaiDate(date) + u": "_s;
    if (const ListedDay *day = m_view->listedDay(date)) {
        if (day->fullyUsable())
            return when + u"ใช้ได้ทั้งวัน เดือน และปี"_s;
        QStringList forbidden;
        if (!day->monthUsable)
            forbidden << u"เดือน (ราศี%1)"_s.arg(branchName(day->monthBranch));
        if (!day->yearUsable)
            forbidden << u"ปี (ราศี%1)"_s.arg(branchName(day->yearBranch));
        return when + u"ราศีของวันใช้ได้ แต่ห้าม"_s + forbidden.join(u" และ"_s);
    }
    // A day not listed: its own pillar, read for any branch.
    BranchLists any = m_lists;
    // Works on a copy with all twelve branches allowed for the day, so the reader can return the
    // day's pillar although its branch is not among the usable ones; m_lists stays unchanged.
    any.day = BranchSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const auto listed = m_reader->listDays(any, date, date);
    // A failed reading only shortens the note. A message box here would come up again with every
    // selection of such a day.
    if (!listed || listed->isEmpty())
        return when + u"ไม่อยู่ในรายการ"_s;
    const ListedDay &day = listed->first();
    return when + u"ไม่อยู่ในรายการ เพราะราศีของวัน %1 ไม่อยู่ในราศีที่ใช้ได้ของวัน"_s.arg(
                      pillarText(day.dayStem, day.dayBranch));
}

void DatesWindow::saveIcs()
{
    // Takes the days of the whole range, unlike printMonth, which takes the month shown. The
    // question is asked only when no event results, and declining it writes nothing.
    const QList<IcsEvent> events = dayEvents(m_lists, m_days);
    if (events.isEmpty()
        && !gui::confirm(this, u"ช่วงที่เลือกไม่มีวันที่ใช้ได้ทั้งหมด แฟ้มปฏิทินจะไม่มีนัดหมายเลย\nบันทึกแฟ้มเปล่าหรือไม่"_s))
        return;
    saveCalendarFile(this, u"วันที่ใช้ได้.ics"_s, events);
}

// Passes the computer's current date; the `today` given to the constructor served the first range
// and is not kept.
report::Page DatesWindow::monthPageShown() const
{
    return monthPage(m_lists, daysOfMonth(shownYear(), shownMonth()), shownYear(), shownMonth(),
                     QDate::currentDate());
}

void DatesWindow::printMonth()
{
    // Made at the first printing and used again afterwards. As a child of this window it needs the
    // Window flag to stand as a window of its own.
    if (!m_preview) {
        m_preview = new report::PreviewWindow(u"DatesPreview"_s, this);
        m_preview->setWindowFlag(Qt::Window);
        m_preview->setSuggestedPdfName(u"วันที่ใช้ได้.pdf"_s);
    }
    report::previewOrPrint(this, monthPageShown(), true, m_preview);
}

// ------------------------------------------------------------- tab buttons

DatesWindow *DatesWindow::openFor(QWidget *tab, const BranchLists &lists, const QDate &today,
                                  calendar::CalendarData *store)
{
    // Looks among the tab's direct children, so each tab has its own window. When one is found,
    // `today` and `store` are ignored: its range and its reader stay, and only the lists change.
    auto *window = tab->findChild<DatesWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (window)
        window->setLists(lists);
    else
        window = new DatesWindow(lists, today, tab, store);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

DatesButton addDatesButton(QWidget *tab, QPushButton *calculate, const QRect &geometry, const QList<QWidget *> &inputs)
{
    auto *button = new QPushButton(u"วันที่ใช้ได้…"_s, tab);
    button->setObjectName(u"ButtonDates"_s);
    button->setToolTip(u"วันที่จริงตามราศีที่ใช้ได้ เป็นปฏิทินรายเดือน"_s);
    button->setGeometry(geometry);
    // Stays disabled until `outputs` enables it, as there is no result to open before a
    // calculation.
    button->setEnabled(false);
    QWidget::setTabOrder(calculate, button);
    // The name of the calculate button is read once, here; a later change of its text would not
    // reach this message.
    auto *outputs = new gui::ResultOutputs(
        tab, inputs, u"ข้อมูลที่กรอกเปลี่ยนไปหลังการคำนวณ: กด \"%1\" ใหม่ก่อน"_s.arg(calculate->text()));
    outputs->addButton(button);
    return {button, outputs};
}

} // namespace dates
