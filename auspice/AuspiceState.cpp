/*
 * Lists the tab's text fields in a lookup table on top of the inherited direction fields, and
 * derives the values that hang on the year of the work. SetYearOfWorkRelations reads the branch
 * number that SetYearOfWorkCodes writes, so the codes must be set first whenever the year changes.
 */
#include "AuspiceState.h"

#include "zodiac/RelationTables.h"
#include "zodiac/ZodiacVocabulary.h"

namespace auspice {

const zodiac::StateFieldTable<AuspiceState> &AuspiceState::fields()
{
    // Built once on the first call and shared by later ones. A text field added to the struct
    // joins the table only when it is also listed here; calculateEnabled, a bool, is not listed.
    static const auto table = zodiac::InheritFields<AuspiceState>(
        zodiac::DirectionState::fields(),
        {ZODIAC_STATE_FIELD(AuspiceState, ComboBoxperson1),
         ZODIAC_STATE_FIELD(AuspiceState, ComboBoxperson2),
         ZODIAC_STATE_FIELD(AuspiceState, ComboBoxBudhaYearProcess),
         ZODIAC_STATE_FIELD(AuspiceState, SpeedButtonDeffaspectbackofhome),
         ZODIAC_STATE_FIELD(AuspiceState, SpeedButtonDeffaspectprominent),
         ZODIAC_STATE_FIELD(AuspiceState, SpeedButtonDeffaspectperform),
         ZODIAC_STATE_FIELD(AuspiceState, LabelRasirangYearProcess),
         ZODIAC_STATE_FIELD(AuspiceState, ComboBoxYearProcess),
         ZODIAC_STATE_FIELD(AuspiceState, Labelcodeperson1),
         ZODIAC_STATE_FIELD(AuspiceState, Labelcodeperson2),
         ZODIAC_STATE_FIELD(AuspiceState, labelevilreturntreasurycodeperson1),
         ZODIAC_STATE_FIELD(AuspiceState, labelevilreturntreasurycodeperson2),
         ZODIAC_STATE_FIELD(AuspiceState, LabelcodeYearProcess),
         ZODIAC_STATE_FIELD(AuspiceState, Labelyearstar),
         ZODIAC_STATE_FIELD(AuspiceState, Labelmonthstar1),
         ZODIAC_STATE_FIELD(AuspiceState, Labelmonthstar2),
         ZODIAC_STATE_FIELD(AuspiceState, Labelmonthstar3),
         ZODIAC_STATE_FIELD(AuspiceState, Labelmonthstar4),
         ZODIAC_STATE_FIELD(AuspiceState, Labelnextmonthstar1),
         ZODIAC_STATE_FIELD(AuspiceState, Labelnextmonthstar2),
         ZODIAC_STATE_FIELD(AuspiceState, Labelnextmonthstar3),
         ZODIAC_STATE_FIELD(AuspiceState, Labelwarning5)});
    return table;
}

void SetYearOfWorkCodes(AuspiceState &state, const QString &buddhistYear)
{
    zodiac::BuddhistYearToStemCode(buddhistYear, state.LabelRasibonYearProcess);
    zodiac::BuddhistYearToBranchCode(buddhistYear, state.LabelRasirangYearProcess);
    // Reads the branch number written one line above, so these two calls cannot be swapped.
    zodiac::CodeToBranchName(state.LabelRasirangYearProcess, state.ComboBoxYearProcess);
}

void SetYearOfWorkRelations(AuspiceState &state)
{
    // A reference, not a copy: the four calls write other fields, so the branch stays the same
    // throughout.
    const QString &branch = state.LabelRasirangYearProcess;
    zodiac::GetClashCode(branch, state.Labelchongyear);
    zodiac::GetEvilYearTreasuryCode(branch, state.Labelevilyeartreasury);
    zodiac::GetEvilYearMasterCode(branch, state.Labelevilyearmaster);
    zodiac::GetEvilYearMeansCode(branch, state.Labelevilyearmeans);
}

} // namespace auspice
