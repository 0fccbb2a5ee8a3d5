#pragma once
// The coin reckoning without widgets: the start date's check, the choice
// of the coin's stem and branch, and the search for the six times to hand
// the coin over. The tab, zuvuruv-cli, the tests and the benchmark all run
// it through RunCoinReckoning.
//
// The flow, in one direction:
//   1. the three date boxes' texts are checked against their items
//      (AcceptStartDate): a text that is none of them is refused, and no
//      search ever sees it; what is accepted is a StartDate of numbers;
//   2. RunCoinReckoning(state, stem, branch, start): the pair step (an
//      invalid pair clears the results), the giver's birth year and age,
//      then the search from the start date on;
//   3. the state holds the texts the tab shows and the envelope prints;
//      the run's result says how the search ended and, for each slot
//      filled, its day and hour as values.

#include "CoinState.h"

#include "calendar/CalendarData.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <variant>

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

// The start date as the three boxes gave it, each text one of its box's
// items: a Buddhist year of the year list, a month 1–12, a day 1–31 (which
// may lie past the month's end: the search corrects it).
struct StartDate
{
    int year = 0;
    int month = 0;
    int day = 0;
};

enum class DateBox { Day, Month, Year };

// The items of the day box ("01" … "31").
const QStringList &DayItems();

// The three boxes' texts as a start date when each is, exactly, one of its
// box's items (the month's long item "02 = กุมภาพันธ์", the year one of
// yearItems); otherwise the first box, day to year, that refuses.
std::variant<StartDate, DateBox> AcceptStartDate(const QString &dd, const QString &mm, const QString &yy,
                                                 const QStringList &yearItems);

// The pictures a stem or branch button shows: the sign, then its number.
QStringList StemPictures(int stem);    // "O<n>.BMP", "N<n>.BMP"
QStringList BranchPictures(int branch); // "B<n>.BMP", "N<n>.BMP"

// A click records its number before anything else happens.
void SetStem(CoinState &state, int stem);     // 1–10
void SetBranch(CoinState &state, int branch); // 1–12, with the branch's name

// A pair with a stem or branch of 0 (not chosen yet) is incomplete; a
// stem and branch of unlike parity make no pair.
PairState CheckPair(int stem, int branch);

// How a search ended.
enum class SearchEnd {
    NotRun,         // no valid pair: nothing was searched
    SixFound,       // all six slots filled
    DataEnded,      // the search walked past the last day of the last file
    StartNotInData, // the start day is in no line of its calendar file
    NoDataFile,     // the start year's calendar file was not read (missing,
                    // unreadable, the data-disk prompt given up, or no
                    // file of the index covers the year)
};

// A filled slot as values: the day, and the hour's branch (4–12), or 0 for
// the whole day.
struct FoundTime
{
    QDate date; // Christian calendar
    int hourBranch = 0;
};

struct CoinRun
{
    int stem = 0;   // the pair run, 1–10 and 1–12
    int branch = 0;
    QDate start;    // the day searched from (a day past its month's end corrected)
    PairState pair = PairState::Incomplete;
    SearchEnd end = SearchEnd::NotRun;
    QString fileName; // the calendar file of NoDataFile, as the index names it
    std::array<std::optional<FoundTime>, 6> found;
};

// The whole reckoning for a chosen pair and an accepted start date: the
// pair step, then for a valid pair the birth year, the age and the search.
// An invalid pair clears the results (the caller beeps). A day past the
// month's end is said through context.showMessage and corrected to the
// month's last day. Damaged calendar data ends it with the calendar
// layer's error as its failure (any other error is thrown on); either way
// the slots are emptied and the state marked (searchFailed) first: a search
// that could not finish shows no time at all.
calendar::CalendarResult<CoinRun> RunCoinReckoning(CoinState &state, int stem, int branch, const StartDate &start,
                                                   const SearchContext &context);

// Empties the giver's details and sets the slots back to "วันที่" and "เวลา".
void ClearAuspiceCoinResults(CoinState &state);

// The days of a month of a Buddhist year, as the search counts them.
int DaysInMonth(int month, int buddhistYear);

// The message of a start day past the month's end.
QString BadDateMessage(); // "วันเดือนปีเกิดไม่ถูกต้อง"
// The note beside the slots when the search ended before six were found.
QString SearchEndMessage(const CoinRun &run, const StartDate &start);
QString DataEndMessage();
QString SearchFailedMessage();
// The note of a stem and branch that make no pair of the sixty (one odd,
// one even).
QString ImpossiblePairMessage();

} // namespace coin
