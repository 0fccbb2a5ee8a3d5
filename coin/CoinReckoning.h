#pragma once
// The coin reckoning without widgets: the choice of the coin's stem and
// branch, the start date's exit check, and the search for the six times
// to hand the coin over. The tab, zuvuruv-cli and the tests all run it
// through these functions, in the order the user's clicks give.
//
// A click on stem or branch button N first records the number
// (SetStem/SetBranch), then the tab shows its pictures, then StemChosen or
// BranchChosen runs the pair step and, for a valid pair, the search.

#include "CoinState.h"

#include "calendar/CalendarData.h"

#include <QDate>
#include <QStringList>

#include <functional>

namespace coin {

enum class PairState { Incomplete, Invalid, Valid };

// What the search needs from outside the state.
struct SearchContext
{
    calendar::CalendarData *calendar = nullptr;
    calendar::LoadInteraction ui;            // the data-disk prompt, the busy cursor
    std::function<void(const QString &)> showMessage; // an error box
    QDate today;                              // a weekday for a date that is none
    qsizetype *daysExamined = nullptr;        // counts the day lines a search reads
};

// The items of the day box ("01" … "31").
const QStringList &DayItems();

// The pictures a stem or branch button shows: the sign, then its number.
QStringList StemPictures(int stem);    // "O<n>.BMP", "N<n>.BMP"
QStringList BranchPictures(int branch); // "B<n>.BMP", "N<n>.BMP"

void SetStem(CoinState &state, int stem);     // 1–10
void SetBranch(CoinState &state, int branch); // 1–12, with the branch's name

PairState CheckPair(const CoinState &state);

// The pair step after a choice, then the search for a valid pair; the
// caller beeps for an invalid one. StemChosen shows the branch's name
// again after a valid pair (an invalid one had emptied it).
PairState StemChosen(CoinState &state, const SearchContext &context);
PairState BranchChosen(CoinState &state, const SearchContext &context);

// Leaving a start-date box: true when the text is one of the box's items;
// with a valid pair chosen the birth year, the age and the search follow.
bool DateBoxExit(CoinState &state, const QString &text, const QStringList &items,
                 const SearchContext &context);

// Empties the giver's details and sets the slots back to "วันที่" and "เวลา".
void ClearAuspiceCoinResults(CoinState &state);

// The giver's birth year and age from the pair and the start year. The
// birth year is the first year from 2467 on with the pair that lies less
// than 69 years before the start year; one that would lie after the start
// year is taken one cycle earlier.
void SetBirthYearAndAge(CoinState &state);

// The search (ButtonCalAuspiceCoinClick): the six slots from the start
// date on. A text that is not a number ends it with a conversion error;
// the month box shows its long item again however it ends.
void ButtonCalAuspiceCoinClick(CoinState &state, const SearchContext &context);

// The days of a month of a Buddhist year, as the search counts them.
int DaysInMonth(const QString &month, const QString &buddhistYear);

// The message of a start day past the month's end.
QString BadDateMessage(); // "วันเดือนปีเกิดไม่ถูกต้อง"
// The line shown when the calendar data ends before six slots are filled.
QString DataEndMessage();

} // namespace coin
