/*
 * Turns degree texts into branches, elements and pictures, rates each direction against the year,
 * and files branch numbers in the usable or forbidden list. Each degree lookup reads the text as
 * an exact DecimalNumber and walks a table of closed intervals to the first match. The routines
 * work together only through the DirectionState they are given, so order matters:
 * FindZodiacBelowOfDegree leaves its branch in Label_zodiacbelow1 for CheckAspectStatus, which
 * also needs a number in LabelTidTodToy, as SetTidTodToyDegree supplies. IsCodeUsable changes
 * nothing; storing a branch is left to AddCanUsedCode and AddCannotUsedCode.
 */
#include "DirectionReckoning.h"

#include "Conversion.h"
#include "DecimalNumber.h"
#include "ZodiacVocabulary.h"

#include <array>

using namespace Qt::StringLiterals;

namespace zodiac {

namespace {

// A closed interval of degrees, its ends given in tenths of a degree.
struct Interval
{
    int lowTenths;
    int highTenths;

    bool contains(const DecimalNumber &degree) const
    {
        return DecimalNumber::fromTenths(lowTenths) <= degree
               && degree <= DecimalNumber::fromTenths(highTenths);
    }
};

// Branch sectors. Ordinary edges carry a one-degree zone shared by both
// neighbours (edge ± 0.5); the edges at 135 and 315 carry a wide zone that
// runs on to 142.5 and 322.5. Slot 2 is 0 where there is no second branch.
struct BranchSector
{
    Interval interval;
    int slot1;
    int slot2;
};

// Twelve branches and twelve edge zones make 24 sectors; the one around north is cut in two at 360
// and 0, hence 25. No two entries overlap, so their order does not affect the result.
constexpr std::array<BranchSector, 25> kBranchSectors = {{
    {{3456, 3600}, 1, 0},   {{0, 144}, 1, 0},       {{145, 155}, 1, 2},
    {{156, 444}, 2, 0},     {{445, 455}, 2, 3},     {{456, 744}, 3, 0},
    {{745, 755}, 3, 4},     {{756, 1044}, 4, 0},    {{1045, 1055}, 4, 5},
    {{1056, 1344}, 5, 0},   {{1345, 1425}, 5, 6},   {{1426, 1644}, 6, 0},
    {{1645, 1655}, 6, 7},   {{1656, 1944}, 7, 0},   {{1945, 1955}, 7, 8},
    {{1956, 2244}, 8, 0},   {{2245, 2255}, 8, 9},   {{2256, 2544}, 9, 0},
    {{2545, 2555}, 9, 10},  {{2556, 2844}, 10, 0},  {{2845, 2855}, 10, 11},
    {{2856, 3144}, 11, 0},  {{3145, 3225}, 11, 12}, {{3226, 3444}, 12, 0},
    {{3445, 3455}, 12, 1},
}};

// Universal elements of the 15-degree sectors, tested in this order. Each
// sector is its own interval: 22.55 lies in none.
struct ElementSector
{
    Interval interval;
    QStringView startBranch;
    QStringView element;
};

constexpr QStringView kEarth = u"ดิน";
constexpr QStringView kFire = u"ไฟ";
constexpr QStringView kWood = u"ไม้";
constexpr QStringView kWater = u"น้ำ";
constexpr QStringView kMetal = u"ทอง";

// Ends step by a tenth (7.5, then 7.6), so no degree fits two entries. For example, 80 lies in
// 67.6 – 82.5 and gives "9" with kWater.
constexpr std::array<ElementSector, 25> kElementSectors = {{
    {{3526, 3600}, u"9", kEarth},  {{0, 75}, u"9", kEarth},
    {{76, 225}, u"3", kFire},      {{226, 375}, u"3", kFire},
    {{376, 525}, u"12", kWood},    {{526, 675}, u"12", kWood},
    {{676, 825}, u"9", kWater},    {{826, 975}, u"9", kWater},
    {{976, 1125}, u"6", kMetal},   {{1126, 1275}, u"6", kMetal},
    {{1276, 1425}, u"9", kEarth},  {{1426, 1575}, u"9", kEarth},
    {{1576, 1725}, u"3", kFire},   {{1726, 1875}, u"3", kFire},
    {{1876, 2025}, u"12", kWood},  {{2026, 2175}, u"12", kWood},
    {{2176, 2325}, u"9", kWater},  {{2326, 2475}, u"9", kWater},
    {{2476, 2625}, u"6", kMetal},  {{2626, 2775}, u"6", kMetal},
    {{2776, 2925}, u"9", kEarth},  {{2926, 3075}, u"9", kEarth},
    {{3076, 3225}, u"3", kFire},   {{3226, 3375}, u"3", kFire},
    {{3376, 3525}, u"9", kEarth},
}};

// Pictures of the 15-degree sectors, tested in this order; neighbours share
// their ends, so an end belongs to the earlier entry.
struct PictureSector
{
    Interval interval;
    QStringView picture;
};

constexpr QStringView kBlank = u"BS0.bmp";

constexpr std::array<PictureSector, 25> kPictureSectors = {{
    {{3525, 3600}, kBlank},        {{0, 75}, kBlank},
    {{75, 225}, u"OS10.bmp"},      {{225, 375}, kBlank},
    {{375, 525}, u"C45.bmp"},      {{525, 675}, kBlank},
    {{675, 825}, u"OS1.bmp"},      {{825, 975}, kBlank},
    {{975, 1125}, u"OS2.bmp"},     {{1125, 1275}, kBlank},
    {{1275, 1425}, u"C135.bmp"},   {{1425, 1575}, kBlank},
    {{1575, 1725}, u"OS3.bmp"},    {{1725, 1875}, kBlank},
    {{1875, 2025}, u"OS4.bmp"},    {{2025, 2175}, kBlank},
    {{2175, 2325}, u"C225.bmp"},   {{2325, 2475}, kBlank},
    {{2475, 2625}, u"OS7.bmp"},    {{2625, 2775}, kBlank},
    {{2775, 2925}, u"OS8.bmp"},    {{2925, 3075}, kBlank},
    {{3075, 3225}, u"C315.bmp"},   {{3225, 3375}, kBlank},
    {{3375, 3525}, u"OS9.bmp"},
}};

// The parts of the two wide edge zones that lie beyond an ordinary
// one-degree zone. A direction typed there has its slot-1 clash excused.
constexpr std::array<Interval, 2> kExcusedClashZones = {{{1356, 1425}, {3156, 3225}}};

// Decline windows: W − 22.5 … W + 22.5, and for W = "0" the window that
// wraps through north.
constexpr int kDeclineHalfWidthTenths = 225;
constexpr std::array<Interval, 2> kNorthDeclineWindow = {{{0, 225}, {3375, 3600}}};

bool DeclinesAt(const QString &declineDegree, const DecimalNumber &degree)
{
    // A plain window around 0 would run from -22.5 and miss 337.5 – 360. Only the exact text "0"
    // gets the split window; the other degrees SetTidTodToyDegree writes, 45 to 270, stay clear of
    // both ends.
    if (declineDegree == u"0") {
        for (const Interval &window : kNorthDeclineWindow) {
            if (window.contains(degree))
                return true;
        }
        return false;
    }
    // An empty decline degree throws here. For "45" the window is 22.5 – 67.5.
    const DecimalNumber centre = DecimalNumber::fromText(declineDegree);
    const DecimalNumber halfWidth = DecimalNumber::fromTenths(kDeclineHalfWidthTenths);
    return centre - halfWidth <= degree && degree <= centre + halfWidth;
}

// The caption itself marks a slot as taken: once a number replaces the placeholder, the next call
// moves on. Repeats are not filtered, so adding 5 twice takes two slots.
void AddToFirstFreeSlot(DirectionState &state,
                        const std::array<StateField<DirectionState>, 12> &list, int n)
{
    for (const StateField<DirectionState> &slot : list) {
        QString &caption = state.*slot.member;
        if (IsFreeSlot(caption, slot.name)) {
            caption = IntToStr(n);
            return;
        }
    }
}

} // namespace

void FindZodiacBelowOfDegree(DirectionState &state)
{
    // Emptied before the text is read, so a throw cannot leave the branches of an earlier degree
    // behind.
    state.Label_zodiacbelow1.clear();
    state.Label_zodiacbelow2.clear();
    const DecimalNumber degree = DecimalNumber::fromText(state.Label_degree);
    for (const BranchSector &sector : kBranchSectors) {
        if (sector.interval.contains(degree)) {
            // 140 lies in 134.5 – 142.5 and gives "5" and "6"; 100 lies in 75.6 – 104.4 and gives
            // "4" and "".
            state.Label_zodiacbelow1 = IntToStr(sector.slot1);
            state.Label_zodiacbelow2 = sector.slot2 == 0 ? QString() : IntToStr(sector.slot2);
            return;
        }
    }
}

void FindUniversalElementOfDegree(DirectionState &state)
{
    state.LabelUniversalElement.clear();
    state.LabelRasriUniversalElement.clear();
    const DecimalNumber degree = DecimalNumber::fromText(state.Label_degree);
    for (const ElementSector &sector : kElementSectors) {
        if (sector.interval.contains(degree)) {
            state.LabelUniversalElement = sector.startBranch.toString();
            state.LabelRasriUniversalElement = sector.element.toString();
            return;
        }
    }
}

QString GetDirectionPictureName(const QString &degree)
{
    const DecimalNumber d = DecimalNumber::fromText(degree);
    for (const PictureSector &sector : kPictureSectors) {
        if (sector.interval.contains(d))
            return sector.picture.toString();
    }
    // Reached only for degrees below 0 or above 360.
    return QString();
}

void CheckAspectStatus(DirectionState &state, Direction direction)
{
    const DirectionView &view = ViewOf(direction);
    QString &status = state.*view.status;

    // Label_zodiacbelow1 is shared by the directions, so it must still hold the branch of this one
    // and not of another looked up since.
    const QString code = state.Label_zodiacbelow1;
    state.*view.slotFields[0].code = code;

    // Tested before the evil branches, because the demon step looks at the status: a branch that
    // is both gets the broken text plus the suffix.
    if (code == state.Labelchongyear)
        status = kBrokenDirectionStatus.toString();

    if (code == state.Labelevilyeartreasury || code == state.Labelevilyearmaster
        || code == state.Labelevilyearmeans) {
        // A status left from an earlier run also gets the suffix, so it has to be emptied before a
        // direction is rated again.
        if (!status.isEmpty())
            status += kDemonStatusSuffix;
        else
            status = kDemonDirectionStatus.toString();
    }

    // Uses the accepted degree, not Label_degree; the two must agree for flag and branch to
    // describe the same direction. A throw from here on leaves code and status written.
    const DecimalNumber degree = DecimalNumber::fromText(state.*view.degreeHolder);
    if (DeclinesAt(state.LabelTidTodToy, degree))
        state.*view.decline = kDecliningDirectionFlag.toString();
}

void CheckAspectBackOfHomeStatus(DirectionState &state)
{
    CheckAspectStatus(state, Direction::BackOfHome);
}

void CheckAspectProminentStatus(DirectionState &state)
{
    CheckAspectStatus(state, Direction::Prominent);
}

void CheckAspectPerformStatus(DirectionState &state)
{
    CheckAspectStatus(state, Direction::Perform);
}

void SetTidTodToyDegree(DirectionState &state)
{
    // Decline degree by stem 1 … 10.
    static constexpr std::array<QStringView, 10> kDeclineByStem = {
        u"0", u"90", u"45", u"45", u"225", u"225", u"135", u"135", u"270", u"270",
    };
    // An index of 0 means the text is no stem. Stem "3" reads entry 2 and gives "45".
    const int stem = CodeIndex(state.LabelRasibonYearProcess, 10);
    if (stem != 0)
        state.LabelTidTodToy = kDeclineByStem[static_cast<size_t>(stem - 1)].toString();
}

QString IsCodeUsable(const DirectionState &state, int n)
{
    const QString code = IntToStr(n);
    bool usable = true;
    // Once false, the answer stays false. The loop still runs to its end, so a bad typed degree
    // throws even when n is already ruled out.
    auto watch = [&](const QString &caption) {
        if (caption == code)
            usable = false;
    };

    for (Direction direction : kDirections) {
        const DirectionView &view = ViewOf(direction);
        const DecimalNumber typed = DecimalNumber::fromText(state.*view.edit);
        bool clashExcused = false;
        for (const Interval &zone : kExcusedClashZones)
            clashExcused = clashExcused || zone.contains(typed);

        const DirectionSlot &slot1 = view.slotFields[0];
        const DirectionSlot &slot2 = view.slotFields[1];
        // A typed 140 excuses only the clash of slot 1; its evil branches and all of slot 2 still
        // count.
        if (!clashExcused)
            watch(state.*slot1.clash);
        watch(state.*slot1.evilMaster);
        watch(state.*slot1.evilMeans);
        watch(state.*slot1.evilTreasury);
        watch(state.*slot2.clash);
        watch(state.*slot2.evilMaster);
        watch(state.*slot2.evilMeans);
        watch(state.*slot2.evilTreasury);
    }
    watch(state.Labelclashcodeperson1);
    watch(state.Labelclashcodeperson2);
    watch(state.LabelclashcodeYearProcess);

    return usable ? u"yes"_s : u"no"_s;
}

bool IsFreeSlot(const QString &caption, QStringView slotName)
{
    // Ignoring case lets both the initial "Labelcanused1" and the reset form "labelcanused1" count
    // as free.
    return caption.toLower() == slotName.toString().toLower();
}

void AddCanUsedCode(DirectionState &state, int n)
{
    AddToFirstFreeSlot(state, CanUsedSlots(), n);
}

void AddCannotUsedCode(DirectionState &state, int n)
{
    AddToFirstFreeSlot(state, CannotUsedSlots(), n);
}

void ResetUsedCodeLists(DirectionState &state)
{
    // Without this step before a new filling, old numbers would keep their slots.
    for (const auto *list : {&CanUsedSlots(), &CannotUsedSlots()}) {
        for (const StateField<DirectionState> &slot : *list)
            state.*slot.member = slot.name.toString().toLower();
    }
}

} // namespace zodiac
