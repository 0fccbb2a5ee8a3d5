/*
 * Turns one zodiac code into another by reading constant tables. Apart from GetFirstMonthStar,
 * each public routine only picks a table and an Outside policy and hands both to Lookup, which has
 * CodeIndex check the text, reads the column and writes the number as text. GetFirstMonthStar
 * takes its column from the name's position in BranchNames instead. No state is kept between
 * calls, so the order of calls is free and a branch result can be the input of the next branch
 * relation.
 */
#include "RelationTables.h"

#include "Conversion.h"
#include "ZodiacVocabulary.h"

#include <array>

using namespace Qt::StringLiterals;

namespace zodiac {

namespace {

// What Lookup writes for a text that matches no column. With Unchanged the caller's previous value
// survives, so a caller that must tell a miss from a hit has to set the result beforehand.
enum class Outside { Empty, Zero, Unchanged };

using StemTable = std::array<int, 10>;
using BranchTable = std::array<int, 12>;

// Column k (0-based) holds the result for the code k + 1.
template <size_t N>
void Lookup(const std::array<int, N> &table, Outside outside, const QString &input, QString &result)
{
    // N comes from the table's type, so "11" has a column in a BranchTable but counts as outside
    // for a StemTable. The input is read completely before result is written, so both may be the
    // same string.
    const int i = CodeIndex(input, static_cast<int>(N));
    if (i != 0) {
        // CodeIndex returned 1 … N here, so i - 1 stays inside the array: with kClash and "8",
        // column 7 holds 2 and the result is "2".
        result = IntToStr(table[static_cast<size_t>(i - 1)]);
        return;
    }
    switch (outside) {
    case Outside::Empty:
        result = QString();
        break;
    case Outside::Zero:
        // "0" is no valid code itself, since CodeIndex refuses a leading zero, so handing it to
        // another relation ends in that relation's outside case.
        result = u"0"_s;
        break;
    case Outside::Unchanged:
        break;
    }
}

// Stems.
constexpr StemTable kTangeigjueningLang1 = {2, 1, 10, 10, 2, 1, 3, 3, 4, 4};
constexpr StemTable kTangeigjueningLang2 = {8, 9, 12, 12, 8, 9, 7, 7, 6, 6};
constexpr StemTable kNumNengKeng = {11, 12, 2, 3, 2, 3, 5, 6, 8, 9};
// Change this together with kNumNengKeng, column by column: stem 1 has 11 there and 5 here (11 + 6
// − 12).
constexpr StemTable kNumNengKengChong = {5, 6, 8, 9, 8, 9, 11, 12, 2, 3};

// Branches, one result per input.
constexpr BranchTable kClash = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};
// The identity still goes through Lookup so that the input is checked: "13" or "01" gives the
// empty text instead of being copied.
constexpr BranchTable kSame = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// Its own inverse: 1 gives 6 and 6 gives 1. A changed column needs its partner column changed too,
// and both again in kAsoneJorBol2.
constexpr BranchTable kAsoneJorBol1 = {6, 9, 8, 11, 10, 1, 12, 3, 2, 5, 4, 7};
constexpr BranchTable kAsoneJorBol2 = {12, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 1};
// Odd branches go four places forward and even ones four back, round the twelve: 1 gives 5, 2
// gives 10.
constexpr BranchTable kKordPorMaJorSol1 = {5, 10, 7, 12, 9, 2, 11, 4, 1, 6, 3, 8};
constexpr BranchTable kKordPorMaJorSol2 = {11, 4, 1, 6, 3, 8, 5, 10, 7, 12, 9, 2};
// Odd branches go three places forward and even ones three back: 1 gives 4, 2 gives 11.
constexpr BranchTable kKordPorMaJorBol1 = {4, 11, 6, 1, 8, 3, 10, 5, 12, 7, 2, 9};
constexpr BranchTable kKordPorMaJorBol2 = {10, 5, 12, 7, 2, 9, 4, 11, 6, 1, 8, 3};
// The inverse of kKordPorMaJorSol2: 1 gives 3 here, 3 gives 1 there. kDornLarp2 undoes
// kKordPorMaJorSol1 in the same way.
constexpr BranchTable kDornLarp1 = {3, 12, 5, 2, 7, 4, 9, 6, 11, 8, 1, 10};
constexpr BranchTable kDornLarp2 = {9, 6, 11, 8, 1, 10, 3, 12, 5, 2, 7, 4};
constexpr BranchTable kDornChok1 = {2, 1, 4, 3, 6, 5, 8, 7, 10, 9, 12, 11};
constexpr BranchTable kDornChok2 = {8, 7, 10, 9, 12, 11, 2, 1, 4, 3, 6, 5};
// Each result is three places away, but the direction does not follow parity: 1, 2, 4, 7, 8 and 10
// go forward, the others back (3 gives 12).
constexpr BranchTable kPoyovJorBol = {4, 5, 12, 7, 2, 3, 10, 11, 6, 1, 8, 9};

// Branches, one result per group.
constexpr BranchTable kEvilYearMaster = {7, 4, 1, 10, 7, 4, 1, 10, 7, 4, 1, 10};
// One branch before kEvilYearMaster, as kEvilYearTreasury is one after it; for branch 3 the three
// tables hold 12, 1 and 2.
constexpr BranchTable kEvilYearMeans = {6, 3, 12, 9, 6, 3, 12, 9, 6, 3, 12, 9};
constexpr BranchTable kEvilYearTreasury = {8, 5, 2, 11, 8, 5, 2, 11, 8, 5, 2, 11};
// The season {12, 1, 2} runs over the end of the year, so the last column matches the first two
// and not its left neighbour.
constexpr BranchTable kEvilMaster = {7, 7, 10, 10, 10, 1, 1, 1, 4, 4, 4, 7};
// The first branch of the season after the input's: 4 lies in {3, 4, 5} and gives 6, while 9 … 11
// give 12.
constexpr BranchTable kNextSeasonFirst = {3, 3, 6, 6, 6, 9, 9, 9, 12, 12, 12, 3};
// The last branch of the season before the input's: 4 gives 2, and 1 goes back over the year's end
// to 11.
constexpr BranchTable kSeasonBeforeLast = {11, 11, 2, 2, 2, 5, 5, 5, 8, 8, 8, 11};
constexpr BranchTable kByFours = {2, 4, 9, 2, 4, 9, 2, 4, 9, 2, 4, 9};
constexpr BranchTable kTigerEatSon = {11, 8, 5, 2, 11, 8, 5, 2, 11, 8, 5, 2};
constexpr BranchTable kPoyovJorSol = {8, 6, 5, 3, 8, 6, 5, 3, 8, 6, 5, 3};
constexpr BranchTable kTisolsilJorBol = {3, 8, 6, 4, 3, 8, 6, 4, 3, 8, 6, 4};
constexpr BranchTable kTisolsilJorSol = {2, 11, 9, 10, 2, 11, 9, 10, 2, 11, 9, 10};

// Branch in name order.
constexpr BranchTable kFirstMonthStar = {8, 5, 2, 8, 5, 2, 8, 5, 2, 8, 5, 2};

} // namespace

void GetTangeigjueningLang1(const QString &stem, QString &branch) { Lookup(kTangeigjueningLang1, Outside::Empty, stem, branch); }
void GetTangeigjueningLang2(const QString &stem, QString &branch) { Lookup(kTangeigjueningLang2, Outside::Empty, stem, branch); }
void GetNumNengKengCode(const QString &stem, QString &branch) { Lookup(kNumNengKeng, Outside::Empty, stem, branch); }
void GetNumNengKengChongCode(const QString &stem, QString &branch) { Lookup(kNumNengKengChong, Outside::Empty, stem, branch); }

void GetClashCode(const QString &branch, QString &result) { Lookup(kClash, Outside::Empty, branch, result); }
void GetAsoneJorSol1Code(const QString &branch, QString &result) { Lookup(kClash, Outside::Empty, branch, result); }
void GetChongCodeOrZero(const QString &branch, QString &result) { Lookup(kClash, Outside::Zero, branch, result); }
void GetAsoneJorSol2Code(const QString &branch, QString &result) { Lookup(kSame, Outside::Empty, branch, result); }
void GetAsoneJorBol1Code(const QString &branch, QString &result) { Lookup(kAsoneJorBol1, Outside::Empty, branch, result); }
void GetAsoneJorBol2Code(const QString &branch, QString &result) { Lookup(kAsoneJorBol2, Outside::Empty, branch, result); }
void GetKordPorMaJorSol1Code(const QString &branch, QString &result) { Lookup(kKordPorMaJorSol1, Outside::Empty, branch, result); }
void GetKordPorMaJorSol2Code(const QString &branch, QString &result) { Lookup(kKordPorMaJorSol2, Outside::Empty, branch, result); }
void GetKordPorMaJorBol1Code(const QString &branch, QString &result) { Lookup(kKordPorMaJorBol1, Outside::Empty, branch, result); }
void GetKordPorMaJorBol2Code(const QString &branch, QString &result) { Lookup(kKordPorMaJorBol2, Outside::Empty, branch, result); }
void GetDornLarp1Code(const QString &branch, QString &result) { Lookup(kDornLarp1, Outside::Empty, branch, result); }
void GetDornLarp2Code(const QString &branch, QString &result) { Lookup(kDornLarp2, Outside::Empty, branch, result); }
void GetDornChok1Code(const QString &branch, QString &result) { Lookup(kDornChok1, Outside::Empty, branch, result); }
void GetDornChok2Code(const QString &branch, QString &result) { Lookup(kDornChok2, Outside::Empty, branch, result); }
void GetPoyovJorBolCode(const QString &branch, QString &result) { Lookup(kPoyovJorBol, Outside::Unchanged, branch, result); }

void GetEvilYearMasterCode(const QString &branch, QString &result) { Lookup(kEvilYearMaster, Outside::Empty, branch, result); }
void GetEvilYearMeansCode(const QString &branch, QString &result) { Lookup(kEvilYearMeans, Outside::Empty, branch, result); }
void GetEvilYearTreasuryCode(const QString &branch, QString &result) { Lookup(kEvilYearTreasury, Outside::Empty, branch, result); }
void GetTigerEatSonCode(const QString &branch, QString &result) { Lookup(kTigerEatSon, Outside::Empty, branch, result); }
void GetPoyovJorSolCode(const QString &branch, QString &result) { Lookup(kPoyovJorSol, Outside::Unchanged, branch, result); }
void GetTisolsilJorBolCode(const QString &branch, QString &result) { Lookup(kTisolsilJorBol, Outside::Unchanged, branch, result); }
void GetTisolsilJorSolCode(const QString &branch, QString &result) { Lookup(kTisolsilJorSol, Outside::Unchanged, branch, result); }
void GetEvilMasterCode(const QString &branch, QString &result) { Lookup(kEvilMaster, Outside::Empty, branch, result); }
// GetKozingCode and GetGozingChildCode read this table too, so changing a value for one of these
// marks alone needs a separate table.
void GetEvilMeansCode(const QString &branch, QString &result) { Lookup(kNextSeasonFirst, Outside::Empty, branch, result); }
void GetEvilTreasuryCode(const QString &branch, QString &result) { Lookup(kSeasonBeforeLast, Outside::Empty, branch, result); }
void GetKozingCode(const QString &branch, QString &result) { Lookup(kNextSeasonFirst, Outside::Empty, branch, result); }
void GetKozoungCode(const QString &branch, QString &result) { Lookup(kSeasonBeforeLast, Outside::Empty, branch, result); }
void GetGozingChildCode(const QString &branch, QString &result) { Lookup(kNextSeasonFirst, Outside::Empty, branch, result); }
void GetGozingHingCode(const QString &branch, QString &result) { Lookup(kSeasonBeforeLast, Outside::Empty, branch, result); }
void GetYarmZingBudCode(const QString &branch, QString &result) { Lookup(kByFours, Outside::Empty, branch, result); }
void GetDernHorRangCode(const QString &branch, QString &result) { Lookup(kByFours, Outside::Empty, branch, result); }

void GetFirstMonthStar(const QString &branchName, QString &star)
{
    // The position is already 0-based, so it is the column without subtracting 1: the third name
    // has index 2 and gives "2". A name not in the list gives -1, which must be caught before the
    // cast to size_t.
    const qsizetype i = BranchNames().indexOf(branchName);
    star = i < 0 ? QString() : IntToStr(kFirstMonthStar[static_cast<size_t>(i)]);
}

} // namespace zodiac
