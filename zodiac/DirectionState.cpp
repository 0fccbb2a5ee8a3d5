/*
 * Supplies the lookup tables through which routines reach the text fields of a DirectionState
 * without naming them one by one. The tables hold pointers to members, not texts, so they belong
 * to no particular state: a routine picks an entry and applies it to the state at hand, as in
 * state.*view.status. ViewOf serves code that treats the three directions alike, the two slot
 * functions serve the result lists, and DirectionState::fields covers the whole struct. The tables
 * are constant and handed out by reference, so callers share them.
 */
#include "DirectionState.h"

namespace zodiac {

// Lists the 80 fields in the order the struct declares them: 11 for the work and the year, 14 for
// each of the three directions, 3 clash branches and 24 list slots. Order and completeness are
// kept by hand, so a field added to the struct needs its entry at the same place here; code that
// walks the table would otherwise pass it over.
const StateFieldTable<DirectionState> &DirectionState::fields()
{
    // Built on the first call and kept until the program ends, which keeps the returned reference
    // valid. The language guarantees that this initialisation runs only once, even when several
    // threads make the first call together.
    static const StateFieldTable<DirectionState> table = {
        ZODIAC_STATE_FIELD(DirectionState, Label_degree),
        ZODIAC_STATE_FIELD(DirectionState, Label_zodiacbelow1),
        ZODIAC_STATE_FIELD(DirectionState, Label_zodiacbelow2),
        ZODIAC_STATE_FIELD(DirectionState, LabelUniversalElement),
        ZODIAC_STATE_FIELD(DirectionState, LabelRasriUniversalElement),
        ZODIAC_STATE_FIELD(DirectionState, LabelRasibonYearProcess),
        ZODIAC_STATE_FIELD(DirectionState, Labelchongyear),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilyearmaster),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilyearmeans),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilyeartreasury),
        ZODIAC_STATE_FIELD(DirectionState, LabelTidTodToy),
        ZODIAC_STATE_FIELD(DirectionState, Editaspectbackofhome),
        ZODIAC_STATE_FIELD(DirectionState, ComboBoxaspectbackofhome),
        ZODIAC_STATE_FIELD(DirectionState, Labelcodeaspectbackofhome1),
        ZODIAC_STATE_FIELD(DirectionState, Labelclashcodeaspectbackofhome1),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilmastercodeaspectbackofhome1),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilmeanscodeaspectbackofhome1),
        ZODIAC_STATE_FIELD(DirectionState, Labeleviltreasurycodeaspectbackofhome1),
        ZODIAC_STATE_FIELD(DirectionState, Labelcodeaspectbackofhome2),
        ZODIAC_STATE_FIELD(DirectionState, Labelclashcodeaspectbackofhome2),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilmastercodeaspectbackofhome2),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilmeanscodeaspectbackofhome2),
        ZODIAC_STATE_FIELD(DirectionState, Labeleviltreasurycodeaspectbackofhome2),
        ZODIAC_STATE_FIELD(DirectionState, Labelaspectbackofhomestatus),
        ZODIAC_STATE_FIELD(DirectionState, LabelTidTodToybackofhome),
        ZODIAC_STATE_FIELD(DirectionState, Editaspectprominent),
        ZODIAC_STATE_FIELD(DirectionState, ComboBoxaspectprominent),
        ZODIAC_STATE_FIELD(DirectionState, Labelcodeaspectprominent1),
        ZODIAC_STATE_FIELD(DirectionState, Labelclashcodeaspectprominent1),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilmastercodeaspectprominent1),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilmeanscodeaspectprominent1),
        ZODIAC_STATE_FIELD(DirectionState, Labeleviltreasurycodeaspectprominent1),
        ZODIAC_STATE_FIELD(DirectionState, Labelcodeaspectprominent2),
        ZODIAC_STATE_FIELD(DirectionState, Labelclashcodeaspectprominent2),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilmastercodeaspectprominent2),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilmeanscodeaspectprominent2),
        ZODIAC_STATE_FIELD(DirectionState, Labeleviltreasurycodeaspectprominent2),
        ZODIAC_STATE_FIELD(DirectionState, Labelaspectprominentstatus),
        ZODIAC_STATE_FIELD(DirectionState, LabelTidTodToyprominent),
        ZODIAC_STATE_FIELD(DirectionState, Editaspectperform),
        ZODIAC_STATE_FIELD(DirectionState, ComboBoxaspectperform),
        ZODIAC_STATE_FIELD(DirectionState, Labelcodeaspectperform1),
        ZODIAC_STATE_FIELD(DirectionState, Labelclashcodeaspectperform1),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilmastercodeaspectperform1),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilmeanscodeaspectperform1),
        ZODIAC_STATE_FIELD(DirectionState, Labeleviltreasurycodeaspectperform1),
        ZODIAC_STATE_FIELD(DirectionState, Labelcodeaspectperform2),
        ZODIAC_STATE_FIELD(DirectionState, Labelclashcodeaspectperform2),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilmastercodeaspectperform2),
        ZODIAC_STATE_FIELD(DirectionState, Labelevilmeanscodeaspectperform2),
        ZODIAC_STATE_FIELD(DirectionState, Labeleviltreasurycodeaspectperform2),
        ZODIAC_STATE_FIELD(DirectionState, Labelaspectperformstatus),
        ZODIAC_STATE_FIELD(DirectionState, LabelTidTodToyperform),
        ZODIAC_STATE_FIELD(DirectionState, Labelclashcodeperson1),
        ZODIAC_STATE_FIELD(DirectionState, Labelclashcodeperson2),
        ZODIAC_STATE_FIELD(DirectionState, LabelclashcodeYearProcess),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused1),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused2),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused3),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused4),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused5),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused6),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused7),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused8),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused9),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused10),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused11),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused12),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused1),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused2),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused3),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused4),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused5),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused6),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused7),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused8),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused9),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused10),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused11),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused12),
    };
    return table;
}

namespace {

// The entries must stand in the order of the Direction enumerators, because ViewOf uses the
// enumerator as index and does not look at the direction member. Values are matched to members by
// position, and all the field pointers have the same type, so two swapped ones would still
// compile. Within a slot the order is code, clash, evilMaster, evilMeans, evilTreasury. Swapping
// edit and degreeHolder, for instance, would make IsCodeUsable judge the accepted degree instead
// of the typed one.
const std::array<DirectionView, 3> kViews = {{
    DirectionView{
        Direction::BackOfHome,
        QStringView(u"backofhome"),
        &DirectionState::Editaspectbackofhome,
        &DirectionState::ComboBoxaspectbackofhome,
        {{{&DirectionState::Labelcodeaspectbackofhome1, &DirectionState::Labelclashcodeaspectbackofhome1,
           &DirectionState::Labelevilmastercodeaspectbackofhome1, &DirectionState::Labelevilmeanscodeaspectbackofhome1,
           &DirectionState::Labeleviltreasurycodeaspectbackofhome1},
          {&DirectionState::Labelcodeaspectbackofhome2, &DirectionState::Labelclashcodeaspectbackofhome2,
           &DirectionState::Labelevilmastercodeaspectbackofhome2, &DirectionState::Labelevilmeanscodeaspectbackofhome2,
           &DirectionState::Labeleviltreasurycodeaspectbackofhome2}}},
        &DirectionState::Labelaspectbackofhomestatus,
        &DirectionState::LabelTidTodToybackofhome,
    },
    DirectionView{
        Direction::Prominent,
        QStringView(u"prominent"),
        &DirectionState::Editaspectprominent,
        &DirectionState::ComboBoxaspectprominent,
        {{{&DirectionState::Labelcodeaspectprominent1, &DirectionState::Labelclashcodeaspectprominent1,
           &DirectionState::Labelevilmastercodeaspectprominent1, &DirectionState::Labelevilmeanscodeaspectprominent1,
           &DirectionState::Labeleviltreasurycodeaspectprominent1},
          {&DirectionState::Labelcodeaspectprominent2, &DirectionState::Labelclashcodeaspectprominent2,
           &DirectionState::Labelevilmastercodeaspectprominent2, &DirectionState::Labelevilmeanscodeaspectprominent2,
           &DirectionState::Labeleviltreasurycodeaspectprominent2}}},
        &DirectionState::Labelaspectprominentstatus,
        &DirectionState::LabelTidTodToyprominent,
    },
    DirectionView{
        Direction::Perform,
        QStringView(u"perform"),
        &DirectionState::Editaspectperform,
        &DirectionState::ComboBoxaspectperform,
        {{{&DirectionState::Labelcodeaspectperform1, &DirectionState::Labelclashcodeaspectperform1,
           &DirectionState::Labelevilmastercodeaspectperform1, &DirectionState::Labelevilmeanscodeaspectperform1,
           &DirectionState::Labeleviltreasurycodeaspectperform1},
          {&DirectionState::Labelcodeaspectperform2, &DirectionState::Labelclashcodeaspectperform2,
           &DirectionState::Labelevilmastercodeaspectperform2, &DirectionState::Labelevilmeanscodeaspectperform2,
           &DirectionState::Labeleviltreasurycodeaspectperform2}}},
        &DirectionState::Labelaspectperformstatus,
        &DirectionState::LabelTidTodToyperform,
    },
}};

} // namespace

// Gives the field pointers of one direction, so that CheckAspectStatus and IsCodeUsable need no
// separate code for each. The reference stays valid while the state changes, since the table holds
// none of its texts.
const DirectionView &ViewOf(Direction direction)
{
    // The value must be one of the three enumerators, as the index is not range-checked;
    // Direction::Perform reads index 2, the last entry. A further direction would need an entry in
    // kViews and in kDirections.
    return kViews[static_cast<size_t>(direction)];
}

// The order of the slots decides how the list fills, since AddCanUsedCode takes the first free
// one: with all slots free, the first number lands in Labelcanused1 and the second in
// Labelcanused2. Each entry pairs a member with its name, which IsFreeSlot compares with the
// caption to tell a placeholder from a number.
const std::array<StateField<DirectionState>, 12> &CanUsedSlots()
{
    // Twelve slots match the twelve branches, so filing each branch once after a reset cannot run
    // out of room.
    static const std::array<StateField<DirectionState>, 12> list = {{
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused1),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused2),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused3),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused4),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused5),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused6),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused7),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused8),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused9),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused10),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused11),
        ZODIAC_STATE_FIELD(DirectionState, Labelcanused12),
    }};
    // ResetUsedCodeLists takes the address of this result, so it has to be a lasting object and
    // not a temporary.
    return list;
}

// The counterpart of CanUsedSlots for forbidden branches. Both return the same type, which lets
// AddToFirstFreeSlot and ResetUsedCodeLists handle either list with the same code.
const std::array<StateField<DirectionState>, 12> &CannotUsedSlots()
{
    // The names differ from those of the usable list, so a placeholder copied from one list into
    // the other would count as taken.
    static const std::array<StateField<DirectionState>, 12> list = {{
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused1),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused2),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused3),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused4),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused5),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused6),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused7),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused8),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused9),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused10),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused11),
        ZODIAC_STATE_FIELD(DirectionState, Labelcannotused12),
    }};
    return list;
}

} // namespace zodiac
