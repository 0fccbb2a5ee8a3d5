/*
 * Ties the coin state's text members to two kinds of lookup: one table that lists them by member,
 * and two functions that turn a slot number into the member holding that slot's date or time.
 */
#include "CoinState.h"

namespace coin {

const zodiac::StateFieldTable<CoinState> &CoinState::fields()
{
    // Built on the first call and shared by every later one, so the returned reference stays good.
    // The flags pairReady and searchFailed are not in it, and a new member joins only when a line
    // is added here.
    static const zodiac::StateFieldTable<CoinState> table{
        ZODIAC_STATE_FIELD(CoinState, LabelRasibon),
        ZODIAC_STATE_FIELD(CoinState, LabelRasiLang),
        ZODIAC_STATE_FIELD(CoinState, LabelCoinDetail1),
        ZODIAC_STATE_FIELD(CoinState, LabelCoinDetail2),
        ZODIAC_STATE_FIELD(CoinState, LabelCoinDetail3),
        ZODIAC_STATE_FIELD(CoinState, ComboBoxDD),
        ZODIAC_STATE_FIELD(CoinState, ComboBoxMM),
        ZODIAC_STATE_FIELD(CoinState, ComboBoxYY),
        ZODIAC_STATE_FIELD(CoinState, LabelAuspiceCoin1),
        ZODIAC_STATE_FIELD(CoinState, LabelAuspiceCoin2),
        ZODIAC_STATE_FIELD(CoinState, LabelAuspiceCoin3),
        ZODIAC_STATE_FIELD(CoinState, LabelAuspiceCoin4),
        ZODIAC_STATE_FIELD(CoinState, LabelAuspiceCoin5),
        ZODIAC_STATE_FIELD(CoinState, LabelAuspiceCoin6),
        ZODIAC_STATE_FIELD(CoinState, LabelAuspiceTimeCoin1),
        ZODIAC_STATE_FIELD(CoinState, LabelAuspiceTimeCoin2),
        ZODIAC_STATE_FIELD(CoinState, LabelAuspiceTimeCoin3),
        ZODIAC_STATE_FIELD(CoinState, LabelAuspiceTimeCoin4),
        ZODIAC_STATE_FIELD(CoinState, LabelAuspiceTimeCoin5),
        ZODIAC_STATE_FIELD(CoinState, LabelAuspiceTimeCoin6),
        ZODIAC_STATE_FIELD(CoinState, LabelCoinDataEnd),
    };
    return table;
}

// Returns a pointer to member, not a text, so the caller picks the state: m_state.*SlotDate(k)
// reads or writes that one.
QString CoinState::*SlotDate(int k)
{
    static QString CoinState::*const dates[] = {
        &CoinState::LabelAuspiceCoin1, &CoinState::LabelAuspiceCoin2, &CoinState::LabelAuspiceCoin3,
        &CoinState::LabelAuspiceCoin4, &CoinState::LabelAuspiceCoin5, &CoinState::LabelAuspiceCoin6};
    // k must be 1 to 6, as nothing checks it: 1 gives dates[0], 6 gives dates[5].
    return dates[k - 1];
}

QString CoinState::*SlotTime(int k)
{
    // Keep the order of the dates array above, or a slot's day would stand beside another slot's
    // hour.
    static QString CoinState::*const times[] = {
        &CoinState::LabelAuspiceTimeCoin1, &CoinState::LabelAuspiceTimeCoin2,
        &CoinState::LabelAuspiceTimeCoin3, &CoinState::LabelAuspiceTimeCoin4,
        &CoinState::LabelAuspiceTimeCoin5, &CoinState::LabelAuspiceTimeCoin6};
    return times[k - 1];
}

} // namespace coin
