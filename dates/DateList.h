#pragma once
// Concrete dates from a reckoning's usable branches.
//
// A reckoning gives four lists of usable branches (codes 1–12): for the day,
// the month, the year and the hour. A day of the calendar data is listed
// when the branch of its day pillar is in the day list. Each listed day
// says whether the month and year pillars in force at the end of the day
// (Thailand time, as the calendar line gives them) are in the month and
// year lists; a day whose month and year are usable too is fully usable.
// Each listed day carries the hour-slot texts of the hour list, in branch
// order.
//
// The calendar files are read through the calendar layer's one store (the
// program's CalendarData): the index names the file of each year, and each
// file is loaded once and kept there for every search and listing.

#include "platform/Result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace calendar {
class CalendarData;
struct LoadInteraction;
} // namespace calendar

namespace dates {

// A set of branch codes 1–12.
class BranchSet
{
public:
    BranchSet() = default;
    BranchSet(std::initializer_list<int> codes);
    void insert(int code);
    // A result slot's text: a branch code "1" … "12" counts, a free slot
    // (its placeholder, empty) counts for nothing.
    void insertSlot(const QString &text);
    bool contains(int code) const { return code >= 1 && code <= 12 && m_has[size_t(code)]; }
    bool isEmpty() const;
    // The codes in rising order.
    QList<int> codes() const;
    friend bool operator==(const BranchSet &, const BranchSet &) = default;

private:
    std::array<bool, 13> m_has{};
};

enum class Reckoning { Auspice, Marriage };

// What a reckoning's result gives the date list.
struct BranchLists
{
    Reckoning reckoning = Reckoning::Auspice;
    BranchSet day;
    BranchSet month;
    BranchSet year;
    BranchSet hour;
    // The persons as the calendar events name them ("ผู้ที่ 1 ปีชวด", …).
    QString persons;
    // The other inputs the result was reckoned from, as the dates window
    // shows them under its heading (the year and directions of the work,
    // the parents).
    QString inputs;
    // The reckoning's inputs as one text, from which the events' UIDs are
    // made: the same inputs give the same UIDs.
    QString inputsKey;

    // The four lists as one text, for inputsKey ("d=1,3;m=…;y=…;h=…").
    QString branchesKey() const;
};

// The reckoning's Thai name: "ฤกษ์ยาม", "ฤกษ์แต่งงาน".
QString reckoningName(Reckoning reckoning);

// The hour-slot texts of the set, in branch order.
QStringList hourSlots(const BranchSet &hours);

struct ListedDay
{
    QDate date;
    int dayStem = 0;
    int dayBranch = 0;
    int monthBranch = 0;
    int yearBranch = 0;
    bool monthUsable = false;
    bool yearUsable = false;
    QStringList hours;
    bool fullyUsable() const { return monthUsable && yearUsable; }
    friend bool operator==(const ListedDay &, const ListedDay &) = default;
};

// The Thai weekday abbreviation of a date ("อา." … "ส.") and full name
// ("อาทิตย์" … "เสาร์").
QString weekdayShort(const QDate &date);
QString weekdayName(int dayOfWeek); // 1 = Monday … 7 = Sunday, as QDate counts

// A date as the Thai reader writes it: "1 มกราคม 2567" (Buddhist year).
QString thaiDate(const QDate &date);

// The Thai name of a branch code 1–12 ("ชวด" … "กุน"); empty for any other.
QString branchName(int code);

// The days, Christian calendar, that the calendar data covers.
struct DataSpan
{
    QDate first;
    QDate last;
};

// Reads days of the calendar data for date lists, through the program's
// calendar store, which must outlive the reader.
class DayReader
{
public:
    // The store holds the index read at start-up; no file is read here.
    explicit DayReader(calendar::CalendarData &store);
    ~DayReader();
    DayReader(const DayReader &) = delete;
    DayReader &operator=(const DayReader &) = delete;

    // The span of the index's years (1 January of the first to 31
    // December of the last), or nothing when the index gives no years.
    std::optional<DataSpan> span() const;

    // The message for a range outside the data, naming the span it covers
    // (Thai, with Buddhist years).
    QString outsideMessage() const;

    // True when the calendar data covers every day from `from` to `to`
    // (a range that does not run backwards).
    bool covers(const QDate &from, const QDate &to) const;

    // The listed days from `from` to `to` (both included), in date order;
    // or the message when the range lies outside the data (outsideMessage),
    // a calendar file cannot be loaded or lacks a day, or a day line is
    // malformed.
    platform::Result<QList<ListedDay>> listDays(const BranchLists &lists, const QDate &from, const QDate &to);

    // The first fully usable day after `after`, searched to the end of the
    // data, or nothing when there is none; the message when the data
    // cannot be read.
    platform::Result<std::optional<QDate>> nextFullyUsable(const BranchLists &lists, const QDate &after);

    // Set how a missing calendar file is asked for (the data-disk prompt);
    // without it a missing file is an error.
    void setLoadInteraction(const calendar::LoadInteraction &ui);

private:
    struct Cursor;
    // The calendar of the file that holds the day, with the day's line.
    platform::Result<Cursor> seek(const QDate &date);

    calendar::CalendarData &m_store;
    std::unique_ptr<calendar::LoadInteraction> m_ui;
};

} // namespace dates
