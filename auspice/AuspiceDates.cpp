/*
 * Turns a calculated auspice state into the branch lists, heading texts and key from which its
 * dates are listed.
 */
#include "AuspiceDates.h"

#include "AuspiceState.h"
#include "zodiac/ZodiacVocabulary.h"

using namespace Qt::StringLiterals;

namespace auspice {

dates::BranchLists dateLists(const AuspiceState &state)
{
    dates::BranchLists lists;
    lists.reckoning = dates::Reckoning::Auspice;
    for (const auto &slot : zodiac::CanUsedSlots())
        lists.day.insertSlot(state.*slot.member);
    // Copied only after the loop, so all four lists hold the same branches.
    lists.month = lists.year = lists.hour = lists.day;

    QStringList persons;
    QString name;
    zodiac::CodeToBranchName(state.Labelcodeperson1, name);
    // A person without a branch name is left out, and the other keeps their own number: person 2
    // alone is still headed as 2.
    if (!name.isEmpty())
        persons << u"ผู้ที่ 1 ปี"_s + name;
    name.clear();
    zodiac::CodeToBranchName(state.Labelcodeperson2, name);
    if (!name.isEmpty())
        persons << u"ผู้ที่ 2 ปี"_s + name;
    lists.persons = persons.join(u", "_s);
    lists.inputs = u"ปีที่ดำเนินการ พ.ศ. %1, ทิศหลังบ้าน %2 องศา, ทิศประธาน %3 องศา, ทิศกระทำการ %4 องศา"_s.arg(
        state.ComboBoxBudhaYearProcess, state.ComboBoxaspectbackofhome, state.ComboBoxaspectprominent,
        state.ComboBoxaspectperform);
    // The key uses branch codes, not display names, and ends with the branches, so it must be
    // built after the lists.
    lists.inputsKey = u"auspice;p1=%1;p2=%2;year=%3;back=%4;prominent=%5;perform=%6;"_s.arg(
                          state.Labelcodeperson1, state.Labelcodeperson2, state.ComboBoxBudhaYearProcess,
                          state.ComboBoxaspectbackofhome, state.ComboBoxaspectprominent, state.ComboBoxaspectperform)
                      + lists.branchesKey();
    return lists;
}

} // namespace auspice
