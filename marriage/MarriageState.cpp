#include "MarriageState.h"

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

} // namespace marriage
