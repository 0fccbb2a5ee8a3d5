#include "MarriageState.h"

#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

namespace marriage {

const zodiac::StateFieldTable<MarriageState> &MarriageState::fields()
{
    static const zodiac::StateFieldTable<MarriageState> table{
        ZODIAC_STATE_FIELD(MarriageState, ComboBoxYearBoy1),
        ZODIAC_STATE_FIELD(MarriageState, ComboBoxYearBoy2),
        ZODIAC_STATE_FIELD(MarriageState, ComboBoxYearGirl1),
        ZODIAC_STATE_FIELD(MarriageState, ComboBoxYearGirl2),
        ZODIAC_STATE_FIELD(MarriageState, ComboBoxPorYearBoy1),
        ZODIAC_STATE_FIELD(MarriageState, ComboBoxPorYearBoy2),
        ZODIAC_STATE_FIELD(MarriageState, ComboBoxMaYearBoy1),
        ZODIAC_STATE_FIELD(MarriageState, ComboBoxMaYearBoy2),
        ZODIAC_STATE_FIELD(MarriageState, ComboBoxPorYearGirl1),
        ZODIAC_STATE_FIELD(MarriageState, ComboBoxPorYearGirl2),
        ZODIAC_STATE_FIELD(MarriageState, ComboBoxMaYearGirl1),
        ZODIAC_STATE_FIELD(MarriageState, ComboBoxMaYearGirl2),
    };
    return table;
}

QString MarriageState::*StemHolder(Spouse spouse)
{
    return spouse == Spouse::Groom ? &MarriageState::ComboBoxYearBoy1 : &MarriageState::ComboBoxYearGirl1;
}

QString MarriageState::*BranchHolder(Spouse spouse)
{
    return spouse == Spouse::Groom ? &MarriageState::ComboBoxYearBoy2 : &MarriageState::ComboBoxYearGirl2;
}

void SetBirthYearCodes(MarriageState &state, Spouse spouse, const QString &buddhistYear)
{
    // Reading the year as a number first: a non-number stops here with the
    // holders untouched.
    const QString year = zodiac::IntToStr(zodiac::StrToInt(buddhistYear));
    zodiac::BuddhistYearToStemCode(year, state.*StemHolder(spouse));
    zodiac::BuddhistYearToBranchCode(year, state.*BranchHolder(spouse));
}

} // namespace marriage
