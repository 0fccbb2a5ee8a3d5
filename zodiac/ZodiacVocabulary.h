#pragma once
// The zodiac vocabulary every tab speaks: branches, stems, elements, months,
// hour slots, stars, compass degrees and Buddhist years, with their exact
// texts and the small conversion routines between them.
//
// Values travel as decimal texts ("7", "09", "359.9"). A routine takes its
// input as text and writes its result into the text the caller passes in;
// where a lookup finds nothing the routine says what it writes (the empty
// text, or nothing at all, so the caller's text stays as it was). Lookups
// compare whole texts exactly: "01", "1" and " 1" are three different texts.
// Routines that need a number throw ConversionError for a text that is not
// one, before writing anything.

#include <QDate>
#include <QString>
#include <QStringList>

namespace zodiac {

// ---- Texts, in code order (index 0 is code 1) -----------------------------

// Thai branch names, "ชวด" … "กุน".
const QStringList &BranchNames();
// Branch list items "01 = ชวด" … "12 = กุน".
const QStringList &BranchComboItems();
// Chinese readings of the branches, "จื้อ" … "ไห" (hints of the coin tab).
const QStringList &BranchChineseReadings();
// Hour slots of the branches, "23:30-00:30 น." … "21:30-22:30 น.".
const QStringList &BranchHourSlots();
// Chinese readings of the ten stems, "กะ" … "กุ่ย".
const QStringList &StemChineseReadings();
// Thai month names, "มกราคม" … "ธันวาคม".
const QStringList &MonthNames();
// Month list items "01 = มกราคม" … "12 = ธันวาคม".
const QStringList &MonthComboItems();
// Weekday abbreviations "จ." … "อา.", Monday first, as QDate counts the
// days of the week (index dayOfWeek() - 1).
const QStringList &WeekdayAbbreviations();
// The weekdays' full names, "จันทร์" … "อาทิตย์", in the same order.
const QStringList &WeekdayNames();
// The five elements as the system writes them: "ดิน", "ทอง", "น้ำ", "ไฟ", "ไม้".
const QStringList &ElementNames();
// Their pictures in the same order: "ground.bmp", "gold.bmp", "water.bmp",
// "fire.bmp", "wood.bmp".
const QStringList &ElementPictureNames();

// ---- The sixty-year cycle ---------------------------------------------------

// True when stem 1 … 10 and branch 1 … 12 form a pair of the sixty-year
// cycle, that is when both are odd or both are even.
bool IsSixtyYearPair(int stem, int branch);

// Place 1 … 60 of the pair in the cycle that starts with (1, 1) in Buddhist
// year 2467; 0 when the pair is not one of the cycle.
int SixtyYearCyclePosition(int stem, int branch);

// ---- Lookups ----------------------------------------------------------------

// Thai branch name → branch code "1" … "12"; any other text gives "".
void BranchNameToCode(const QString &name, QString &code);

// Branch code "1" … "12" → Thai name; any other text gives "".
void CodeToBranchName(const QString &code, QString &name);

// Month "01" … "12" → Thai month name; any other text ("1" too) leaves
// name unchanged.
void MonthCodeToName(const QString &month, QString &name);

// Branch 1 … 12 → its hour slot; any other number leaves slot unchanged.
void GetBranchHourSlot(int branch, QString &slot);

// ---- Small text and number steps ---------------------------------------------

// When the first character is "0" the result is the second character alone
// ("05" → "5", "0" → ""); otherwise the text itself. Only two-digit texts
// are ever passed ("012" would give "1").
void StripLeadingZero(const QString &text, QString &result);

// Star n → n + 1, with 1 after 9.
void NextStar(const QString &star, QString &next);

// degree + step, less 360 when the sum reaches 360; degree − step, plus 360
// when the difference falls below 0. An empty degree counts as "0". The
// arithmetic is exact decimal arithmetic on the digits of the texts; the
// result is the shortest plain decimal text, rounded to 15 significant
// digits when it has more ("359.9" + "1" → "0.9", "0" − "45" → "315").
void AddDegree(const QString &degree, const QString &step, QString &result);
void SubtractDegree(const QString &degree, const QString &step, QString &result);

// Buddhist year of birth of a person born in the year of the given stem and
// branch (compared as numbers): the first year from 2467 on that carries the
// pair and lies fewer than 69 years before the reference year. Computed in
// closed form, so it ends at once for any reference year.
// When the pair is not one of the sixty-year cycle (mixed parity, or a code
// outside 1 … 10 / 1 … 12) no year carries it: the result is set to "" and
// false is returned, so that a later age computation stops with a
// conversion error instead of showing a made-up age.
bool FindYearOfBorn(const QString &stem, const QString &branch, const QString &reference,
                    QString &year);

// The year of the given date as a Buddhist year: a year of 2400 or more is
// taken as already Buddhist, any other gets 543 added.
void CurrentBuddhistYear(const QDate &today, QString &year);
// The same for today's date on the system clock.
void CurrentBuddhistYear(QString &year);

// Buddhist year → stem: v = year − 2436, less 10 while above 10. Years before
// 2437 give 0 or less, which no table holds.
void BuddhistYearToStemCode(const QString &buddhistYear, QString &stem);
// Buddhist year → branch: v = year − 2442, less 12 while above 12. Years
// before 2443 give 0 or less.
void BuddhistYearToBranchCode(const QString &buddhistYear, QString &branch);

// Index 1 … count of a code text written as the system writes codes ("1",
// "12": ASCII digits, no leading zero, no blanks or sign); 0 for any other
// text. The relation tables use it to match their inputs.
int CodeIndex(QStringView code, int count);

} // namespace zodiac
