/*
 * Checks what is typed or chosen on the auspice tab and carries accepted values into the
 * AuspiceState. Each direction has an edit text and a separate holder for its last accepted
 * degree; leaving an edit validates the text, copies it to the later directions and refreshes
 * their statuses. Accepting a year refreshes all directions too, as their statuses depend on it.
 * The step buttons change edit texts only.
 */
#include "AuspiceInputs.h"

#include "zodiac/Conversion.h"
#include "zodiac/DirectionReckoning.h"
#include "zodiac/ZodiacVocabulary.h"

using namespace Qt::StringLiterals;
using zodiac::Direction;
using zodiac::ViewOf;

namespace auspice {

bool IsDegreeText(const QString &text)
{
    // "0" … "359" without leading zeros, optionally "." and one digit 1–9.
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? QStringView(text) : QStringView(text).left(point);
    // An empty whole part refuses "" and ".5"; the length limit also keeps toInt below within
    // range.
    if (whole.isEmpty() || whole.size() > 3)
        return false;
    // The explicit range admits ASCII digits only, so Thai digits are refused.
    for (QChar c : whole) {
        if (c < u'0' || c > u'9')
            return false;
    }
    if (whole.size() > 1 && whole.front() == u'0')
        return false;
    if (whole.toInt() > 359)
        return false;
    if (point < 0)
        return true;
    const QStringView tenth = QStringView(text).mid(point + 1);
    // Refuses "12.", "12.0" and "12.34". A second point, as in "1.2.3", fails on length.
    return tenth.size() == 1 && tenth.front() >= u'1' && tenth.front() <= u'9';
}

QString NoPersonText()
{
    return u"(ไม่มี)"_s;
}

const QStringList &Person1Items()
{
    return zodiac::BranchComboItems();
}

const QStringList &Person2Items()
{
    static const QStringList items = QStringList{NoPersonText(), QString()} + zodiac::BranchComboItems();
    return items;
}

void RefreshDirection(AuspiceState &state, Direction direction)
{
    const zodiac::DirectionView &v = ViewOf(direction);
    (state.*v.status).clear();
    (state.*v.decline).clear();
    // Label_degree is shared scratch: the lookup works on it, and it stays at this direction's
    // degree afterwards.
    state.Label_degree = state.*v.degreeHolder;
    zodiac::FindZodiacBelowOfDegree(state);
    zodiac::CheckAspectStatus(state, direction);
}

// Leaving the prominent edit with "90" sets the prominent and perform degrees to 90 and keeps
// back-of-home. A refused text has already emptied its own status and the decline flags from there
// on, but the holders keep their last accepted degree.
bool LeaveDirectionEdit(AuspiceState &state, Direction direction)
{
    const auto first = static_cast<int>(direction);
    const auto later = [first](Direction d) { return static_cast<int>(d) >= first; };
    const zodiac::DirectionView &own = ViewOf(direction);
    QString &edit = state.*own.edit;

    if (edit.isEmpty())
        edit = u"0"_s;
    (state.*own.status).clear();
    for (Direction d : zodiac::kDirections) {
        if (later(d))
            (state.*ViewOf(d).decline).clear();
    }
    if (!IsDegreeText(edit))
        return false;

    const QString degree = edit;
    for (Direction d : zodiac::kDirections) {
        if (!later(d))
            continue;
        state.*ViewOf(d).degreeHolder = degree;
        if (d != direction)
            state.*ViewOf(d).edit = degree;
    }
    // A second pass, so that each refresh finds all the holders on the new degree.
    for (Direction d : zodiac::kDirections) {
        if (later(d)) {
            // The own status is already empty; a later one is emptied here.
            RefreshDirection(state, d);
        }
    }
    if (direction == Direction::BackOfHome)
        state.calculateEnabled = true;
    return true;
}

bool EditaspectbackofhomeExit(AuspiceState &state)
{
    return LeaveDirectionEdit(state, Direction::BackOfHome);
}

bool EditaspectprominentExit(AuspiceState &state)
{
    return LeaveDirectionEdit(state, Direction::Prominent);
}

bool EditaspectperformExit(AuspiceState &state)
{
    return LeaveDirectionEdit(state, Direction::Perform);
}

QString &StepCaption(AuspiceState &state, Direction direction)
{
    switch (direction) {
    case Direction::BackOfHome:
        return state.SpeedButtonDeffaspectbackofhome;
    case Direction::Prominent:
        return state.SpeedButtonDeffaspectprominent;
    // Perform leaves the switch for the final return, so a reference is returned on every path.
    case Direction::Perform:
        break;
    }
    return state.SpeedButtonDeffaspectperform;
}

void StepDirectionDegree(AuspiceState &state, Direction direction, bool increase)
{
    QString &edit = state.*ViewOf(direction).edit;
    // The result goes into a separate text first, so a conversion that throws leaves the edits as
    // they were.
    QString stepped;
    if (increase)
        zodiac::AddDegree(edit, StepCaption(state, direction), stepped);
    else
        zodiac::SubtractDegree(edit, StepCaption(state, direction), stepped);
    edit = stepped;
    for (Direction d : zodiac::kDirections) {
        if (static_cast<int>(d) > static_cast<int>(direction))
            state.*ViewOf(d).edit = stepped;
    }
    if (direction == Direction::BackOfHome)
        state.calculateEnabled = true;
}

void NextDegreeStep(QString &caption)
{
    static const QStringList cycle{u"45"_s, u"90"_s, u"180"_s, u"1"_s};
    const qsizetype at = cycle.indexOf(caption);
    // An unknown caption starts the cycle at "45"; "1" has index 3, and (3 + 1) % 4 leads back to
    // "45".
    caption = cycle.at(at < 0 ? 0 : (at + 1) % cycle.size());
}

bool ComboBoxperson1Exit(const AuspiceState &state)
{
    return Person1Items().contains(state.ComboBoxperson1);
}

bool ComboBoxperson2Exit(const AuspiceState &state)
{
    return Person2Items().contains(state.ComboBoxperson2);
}

bool ComboBoxBudhaYearProcessExit(AuspiceState &state, const QStringList &yearItems)
{
    // Tested before any conversion, so a refused text changes nothing in the state.
    if (!yearItems.contains(state.ComboBoxBudhaYearProcess))
        return false;
    const QString year = zodiac::IntToStr(zodiac::StrToInt(state.ComboBoxBudhaYearProcess));
    SetYearOfWorkCodes(state, year);
    SetYearOfWorkRelations(state);
    zodiac::SetTidTodToyDegree(state);
    // Runs last, because statuses and decline flags are judged against the year's codes and
    // decline degree set above.
    for (Direction d : zodiac::kDirections)
        RefreshDirection(state, d);
    return true;
}

} // namespace auspice
