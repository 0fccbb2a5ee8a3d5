/*
 * Works out the ceremony and house auspice inside one AuspiceState, whose fields carry results
 * from step to step. CalculateAuspice derives the branch codes of persons, year and directions,
 * then sorts the twelve branches, and sets the flying stars last. The order counts, because later
 * steps are handed the fields that earlier ones filled. The star and cell functions take plain
 * arguments, so the printed page can follow the same star path.
 */
#include "AuspiceCalculation.h"

#include "zodiac/Conversion.h"
#include "zodiac/DirectionReckoning.h"
#include "zodiac/RelationTables.h"
#include "zodiac/ZodiacVocabulary.h"

using namespace Qt::StringLiterals;
using zodiac::Direction;
using zodiac::ViewOf;

namespace auspice {

namespace {

// Sum of the two digits of a two-digit number; other numbers unchanged.
int foldTwoDigits(int s)
{
    // Folds once only: 27 gives 9, but 19 gives 10 and stays there. Zero and negative numbers pass
    // through.
    return (s >= 10 && s <= 99) ? s / 10 + s % 10 : s;
}

QString twoDigits(int n)
{
    return u"%1"_s.arg(n, 2, 10, QLatin1Char('0'));
}

void setPerson(const QString &bare, QString &code, QString &clash, QString &demon)
{
    // The code must be in place first, since clash and demon are both looked up from it.
    zodiac::BranchNameToCode(bare, code);
    zodiac::GetClashCode(code, clash);
    zodiac::GetEvilYearTreasuryCode(code, demon);
}

} // namespace

QString BarePersonText(const QString &listText)
{
    // The item test guards the cut: without a separator indexOf gives -1, and mid(2) would drop
    // the first two characters.
    if (zodiac::BranchComboItems().contains(listText))
        return listText.mid(listText.indexOf(u" = "_s) + 3);
    return listText;
}

QString YearStar(const QString &buddhistYear, int month)
{
    // For 2567 the digits add up to 20, which folds to 2; 14 - 2 is 12, which folds to star 3. In
    // January the sum is 19, which folds to 10, and 14 - 10 gives star 4.
    int s = 0;
    for (qsizetype i = 0; i < 4; ++i)
        s += zodiac::StrToInt(buddhistYear.mid(i, 1));
    if (month == 1)
        s -= 1;
    s = foldTwoDigits(s);
    s = 14 - s;
    s = foldTwoDigits(s);
    return zodiac::IntToStr(s);
}

void SetMonthStars(AuspiceState &state, int month)
{
    QString first;
    zodiac::GetFirstMonthStar(state.ComboBoxYearProcess, first);
    // Month 2 takes the first star unchanged. With first star 8 in December, 8 - 12 + 2 is -2,
    // raised to 7; first star 1 gives -9 and needs two turns of the loop.
    int star = zodiac::StrToInt(first) - month + 2;
    while (star < 1)
        star += 9;
    QString *stars[] = {&state.Labelmonthstar1, &state.Labelmonthstar2, &state.Labelmonthstar3,
                        &state.Labelmonthstar4};
    QString *months[] = {&state.Labelnextmonthstar1, &state.Labelnextmonthstar2,
                         &state.Labelnextmonthstar3};
    *stars[0] = zodiac::IntToStr(star);
    // From month 11 the codes run "12", "01", "02", while the star falls by one a month and passes
    // from 1 to 9.
    for (int k = 1; k <= 3; ++k) {
        int next = month + k;
        if (next > 12)
            next -= 12;
        *months[k - 1] = twoDigits(next);
        star -= 1;
        if (star < 1)
            star += 9;
        *stars[k] = zodiac::IntToStr(star);
    }
}

void CalculateAuspice(AuspiceState &state, const QDate &today)
{
    // Persons, person 1 first, from their bare texts.
    setPerson(state.ComboBoxperson1, state.Labelcodeperson1, state.Labelclashcodeperson1,
              state.labelevilreturntreasurycodeperson1);
    setPerson(state.ComboBoxperson2, state.Labelcodeperson2, state.Labelclashcodeperson2,
              state.labelevilreturntreasurycodeperson2);

    // The year of the work.
    zodiac::BranchNameToCode(state.ComboBoxYearProcess, state.LabelcodeYearProcess);
    zodiac::GetClashCode(state.LabelcodeYearProcess, state.LabelclashcodeYearProcess);

    // The directions; the universal element left at the end is the perform
    // direction's.
    for (Direction d : zodiac::kDirections) {
        const zodiac::DirectionView &v = ViewOf(d);
        // Label_degree hands the degree to both lookups. The two zodiacbelow fields are scratch
        // that the next direction overwrites, so they are copied into the slots within the same
        // turn.
        state.Label_degree = state.*v.degreeHolder;
        zodiac::FindZodiacBelowOfDegree(state);
        zodiac::FindUniversalElementOfDegree(state);
        state.*v.slotFields[0].code = state.Label_zodiacbelow1;
        state.*v.slotFields[1].code = state.Label_zodiacbelow2;
        for (const zodiac::DirectionSlot &slot : v.slotFields) {
            const QString &code = state.*slot.code;
            zodiac::GetClashCode(code, state.*slot.clash);
            zodiac::GetEvilMasterCode(code, state.*slot.evilMaster);
            zodiac::GetEvilMeansCode(code, state.*slot.evilMeans);
            zodiac::GetEvilTreasuryCode(code, state.*slot.evilTreasury);
        }
    }

    // Usable and forbidden branches, in rising order.
    zodiac::ResetUsedCodeLists(state);
    for (int n = 1; n <= 12; ++n) {
        if (zodiac::IsCodeUsable(state, n).toLower() == u"yes"_s)
            zodiac::AddCanUsedCode(state, n);
        else
            zodiac::AddCannotUsedCode(state, n);
    }

    // Stars of the year and of this and the next three months; the palace
    // the year's star 5 flies to.
    state.Labelyearstar = YearStar(state.ComboBoxBudhaYearProcess, today.month());
    SetMonthStars(state, today.month());
    // Reads the year star set just above, so it has to follow it.
    state.Labelwarning5 = Star5Palace(state.Labelyearstar);
}

const QList<YearStarCell> &YearStarCells()
{
    static const QList<YearStarCell> cells{
        {u"QRLabelyearstar1"_s, u"Center"_s, 1, 1}, {u"QRLabelyearstar2"_s, u"315"_s, 2, 2},
        {u"QRLabelyearstar3"_s, u"270"_s, 2, 1},    {u"QRLabelyearstar4"_s, u"45"_s, 0, 2},
        {u"QRLabelyearstar5"_s, u"180"_s, 1, 0},    {u"QRLabelyearstar6"_s, u"0"_s, 1, 2},
        {u"QRLabelyearstar7"_s, u"225"_s, 2, 0},    {u"QRLabelyearstar8"_s, u"90"_s, 0, 1},
        {u"QRLabelyearstar9"_s, u"135"_s, 0, 0},
    };
    return cells;
}

QStringList YearStarsOfCells(const QString &yearStar)
{
    QStringList stars{yearStar};
    while (stars.size() < YearStarCells().size()) {
        QString next;
        zodiac::NextStar(stars.last(), next);
        stars << next;
    }
    return stars;
}

QString Star5Palace(const QString &yearStar)
{
    // Star list and cell list run in parallel, so the star's index is also its cell's. Year star 5
    // sits in the first cell and gives "Center".
    const qsizetype cell = YearStarsOfCells(yearStar).indexOf(u"5"_s);
    return cell < 0 ? QString() : YearStarCells().at(cell).palace;
}

} // namespace auspice
