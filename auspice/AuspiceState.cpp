#include "AuspiceState.h"

#include "zodiac/RelationTables.h"
#include "zodiac/ZodiacVocabulary.h"

namespace auspice {

const zodiac::StateFieldTable<AuspiceState> &AuspiceState::fields()
{
    static const auto table = zodiac::InheritFields<AuspiceState>(
        zodiac::DirectionState::fields(),
        {ZODIAC_STATE_FIELD(AuspiceState, LabelRasirangYearProcess),
         ZODIAC_STATE_FIELD(AuspiceState, ComboBoxYearProcess)});
    return table;
}

void SetYearOfWorkCodes(AuspiceState &state, const QString &buddhistYear)
{
    zodiac::BuddhistYearToStemCode(buddhistYear, state.LabelRasibonYearProcess);
    zodiac::BuddhistYearToBranchCode(buddhistYear, state.LabelRasirangYearProcess);
    zodiac::CodeToBranchName(state.LabelRasirangYearProcess, state.ComboBoxYearProcess);
}

void SetYearOfWorkRelations(AuspiceState &state)
{
    const QString &branch = state.LabelRasirangYearProcess;
    zodiac::GetClashCode(branch, state.Labelchongyear);
    zodiac::GetEvilYearTreasuryCode(branch, state.Labelevilyeartreasury);
    zodiac::GetEvilYearMasterCode(branch, state.Labelevilyearmaster);
    zodiac::GetEvilYearMeansCode(branch, state.Labelevilyearmeans);
}

} // namespace auspice
