/*
 * Gives access to the fields of the marriage state in two ways: a table for code that walks
 * through them, and functions that turn a person or a list slot into a pointer to member. A caller
 * applies such a pointer with state.*, to read or to write, so the same code serves groom and
 * bride, the four parents or the five lists. The birth-year conversion at the end uses these
 * pointers itself to fill one spouse's stem and branch.
 */
#include "MarriageState.h"

#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

namespace marriage {

// Pastes the numbers 1 to 12 onto a prefix, matching the members that MARRIAGE_LIST_SLOTS
// declares. The last entry has no comma after it, as the place of use supplies one.
#define MARRIAGE_LIST_FIELDS(p)                                                                         \
    ZODIAC_STATE_FIELD(MarriageState, p##1), ZODIAC_STATE_FIELD(MarriageState, p##2),                  \
        ZODIAC_STATE_FIELD(MarriageState, p##3), ZODIAC_STATE_FIELD(MarriageState, p##4),              \
        ZODIAC_STATE_FIELD(MarriageState, p##5), ZODIAC_STATE_FIELD(MarriageState, p##6),              \
        ZODIAC_STATE_FIELD(MarriageState, p##7), ZODIAC_STATE_FIELD(MarriageState, p##8),              \
        ZODIAC_STATE_FIELD(MarriageState, p##9), ZODIAC_STATE_FIELD(MarriageState, p##10),             \
        ZODIAC_STATE_FIELD(MarriageState, p##11), ZODIAC_STATE_FIELD(MarriageState, p##12)

// Joins the table of MarriageMarks with the fields declared in MarriageState itself, so marks kept
// in the base, such as Label_asonejorsol1, need no entry here. The list is written by hand: a
// member added to the struct stays out of the table until it is named here too.
const zodiac::StateFieldTable<MarriageState> &MarriageState::fields()
{
    // Built once, at the first call; later callers share the same table by reference.
    static const auto table = zodiac::InheritFields<MarriageState>(
        MarriageMarks::fields(),
        {
            ZODIAC_STATE_FIELD(MarriageState, ComboBoxYearBoy),
            ZODIAC_STATE_FIELD(MarriageState, ComboBoxYearGirl),
            ZODIAC_STATE_FIELD(MarriageState, ComboBoxPorYearBoy),
            ZODIAC_STATE_FIELD(MarriageState, ComboBoxMaYearBoy),
            ZODIAC_STATE_FIELD(MarriageState, ComboBoxPorYearGirl),
            ZODIAC_STATE_FIELD(MarriageState, ComboBoxMaYearGirl),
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
            ZODIAC_STATE_FIELD(MarriageState, LabelRSB),
            ZODIAC_STATE_FIELD(MarriageState, LabelRSL),
            ZODIAC_STATE_FIELD(MarriageState, LabelRSBchild),
            ZODIAC_STATE_FIELD(MarriageState, LabelRSLchild),
            ZODIAC_STATE_FIELD(MarriageState, LabelRSBporchild),
            ZODIAC_STATE_FIELD(MarriageState, LabelRSLporchild),
            ZODIAC_STATE_FIELD(MarriageState, LabelRSBmachild),
            ZODIAC_STATE_FIELD(MarriageState, LabelRSLmachild),
            ZODIAC_STATE_FIELD(MarriageState, LabelRSBpor),
            ZODIAC_STATE_FIELD(MarriageState, LabelRSLpor),
            ZODIAC_STATE_FIELD(MarriageState, LabelRSBma),
            ZODIAC_STATE_FIELD(MarriageState, LabelRSLma),
            ZODIAC_STATE_FIELD(MarriageState, Label_dornlarp1),
            ZODIAC_STATE_FIELD(MarriageState, Label_dornlarp2),
            ZODIAC_STATE_FIELD(MarriageState, Label_dornchok1),
            ZODIAC_STATE_FIELD(MarriageState, Label_dornchok2),
            ZODIAC_STATE_FIELD(MarriageState, Label_numnengkeng),
            ZODIAC_STATE_FIELD(MarriageState, Label_gozingchild),
            ZODIAC_STATE_FIELD(MarriageState, Label_gozinghing),
            ZODIAC_STATE_FIELD(MarriageState, Label_tigereatson),
            MARRIAGE_LIST_FIELDS(labelusedrasee),
            MARRIAGE_LIST_FIELDS(Labelusedraseeyam),
            MARRIAGE_LIST_FIELDS(Labelusedraseeone),
            MARRIAGE_LIST_FIELDS(Labelusedraseedeang),
            MARRIAGE_LIST_FIELDS(Labelusedraseepee),
        });
    return table;
}

// The result names a member and is bound to no particular state until applied:
// state.*StemHolder(Spouse::Bride) is state.ComboBoxYearGirl1, open to assignment when state is
// not const.
QString MarriageState::*StemHolder(Spouse spouse)
{
    return spouse == Spouse::Groom ? &MarriageState::ComboBoxYearBoy1 : &MarriageState::ComboBoxYearGirl1;
}

// Has to stay paired with StemHolder: for the same spouse the stem is the member ending in 1 and
// the branch the one ending in 2. SetBirthYearCodes writes through both, and the tab picks its
// pictures from both.
QString MarriageState::*BranchHolder(Spouse spouse)
{
    return spouse == Spouse::Groom ? &MarriageState::ComboBoxYearBoy2 : &MarriageState::ComboBoxYearGirl2;
}

QString MarriageState::*YearBox(Spouse spouse)
{
    return spouse == Spouse::Groom ? &MarriageState::ComboBoxYearBoy : &MarriageState::ComboBoxYearGirl;
}

// The bride's mother leaves the switch by break and gets the return below it, so every path ends
// in a return. With no default label, a compiler can still warn when a new Parent has no case.
QString MarriageState::*ParentBox(Parent parent)
{
    switch (parent) {
    case Parent::GroomFather:
        return &MarriageState::ComboBoxPorYearBoy;
    case Parent::GroomMother:
        return &MarriageState::ComboBoxMaYearBoy;
    case Parent::BrideFather:
        return &MarriageState::ComboBoxPorYearGirl;
    case Parent::BrideMother:
        break;
    }
    return &MarriageState::ComboBoxMaYearGirl;
}

// There is no stem counterpart for parents, since their boxes offer a branch alone. ParentBoxExit
// stores "0" through this pointer for no year, otherwise "1" to "12".
QString MarriageState::*ParentBranchHolder(Parent parent)
{
    switch (parent) {
    case Parent::GroomFather:
        return &MarriageState::ComboBoxPorYearBoy2;
    case Parent::GroomMother:
        return &MarriageState::ComboBoxMaYearBoy2;
    case Parent::BrideFather:
        return &MarriageState::ComboBoxPorYearGirl2;
    case Parent::BrideMother:
        break;
    }
    return &MarriageState::ComboBoxMaYearGirl2;
}

// k counts from 1, as the member names do, and must lie within 1–12 because it indexes the table
// directly. ListSlot(UsableList::Month, 3) reads row 3, column 2, which is Labelusedraseedeang3.
QString MarriageState::*ListSlot(UsableList list, int k)
{
#define MARRIAGE_LIST_POINTERS(p)                                                                       \
    {&MarriageState::p##1, &MarriageState::p##2, &MarriageState::p##3, &MarriageState::p##4,          \
     &MarriageState::p##5, &MarriageState::p##6, &MarriageState::p##7, &MarriageState::p##8,          \
     &MarriageState::p##9, &MarriageState::p##10, &MarriageState::p##11, &MarriageState::p##12}
    using Slot = QString MarriageState::*;
    // The rows stand in the order of the UsableList enumerators, whose values pick the row, from
    // Base as 0 to Year as 4. Reordering one without the other would still compile but send a
    // list's branches into another list's slots.
    static const Slot table[5][12] = {
        MARRIAGE_LIST_POINTERS(labelusedrasee),     MARRIAGE_LIST_POINTERS(Labelusedraseeyam),
        MARRIAGE_LIST_POINTERS(Labelusedraseeone),  MARRIAGE_LIST_POINTERS(Labelusedraseedeang),
        MARRIAGE_LIST_POINTERS(Labelusedraseepee),
    };
#undef MARRIAGE_LIST_POINTERS
    return table[static_cast<int>(list)][k - 1];
}

// Sets the two holders and nothing else; the text of the visible box is the caller's to store, as
// YearBoxExit and ApplyBirthYear do.
void SetBirthYearCodes(MarriageState &state, Spouse spouse, const QString &buddhistYear)
{
    // Reading the year as a number first: a non-number stops here with the
    // holders untouched.
    const QString year = zodiac::IntToStr(zodiac::StrToInt(buddhistYear));
    // Stem and branch are taken from the same converted text, so the pair describes one year.
    zodiac::BuddhistYearToStemCode(year, state.*StemHolder(spouse));
    zodiac::BuddhistYearToBranchCode(year, state.*BranchHolder(spouse));
}

} // namespace marriage
