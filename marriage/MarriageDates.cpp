/*
 * Turns a wedding result into the branch lists from which dates are looked up. The four usable
 * lists are copied slot by slot, then the heading texts and a key are composed from the couple's
 * years and the parents' codes. The state is only read.
 */
#include "MarriageDates.h"

#include "MarriageState.h"
#include "zodiac/ZodiacVocabulary.h"

using namespace Qt::StringLiterals;

namespace marriage {

namespace {

QString branchName(const QString &code)
{
    QString name;
    zodiac::CodeToBranchName(code, name);
    return name;
}

} // namespace

dates::BranchLists dateLists(const MarriageState &state)
{
    dates::BranchLists lists;
    lists.reckoning = dates::Reckoning::Marriage;
    for (int k = 1; k <= 12; ++k) {
        // ListSlot yields a pointer to the state's member for slot k. Empty slots are handed on as
        // well; nothing is filtered here.
        lists.day.insertSlot(state.*ListSlot(UsableList::Day, k));
        lists.month.insertSlot(state.*ListSlot(UsableList::Month, k));
        lists.year.insertSlot(state.*ListSlot(UsableList::Year, k));
        lists.hour.insertSlot(state.*ListSlot(UsableList::Hour, k));
    }
    QStringList persons;
    if (!state.ComboBoxYearBoy.isEmpty())
        persons << u"เจ้าบ่าว พ.ศ. %1 (ปี%2)"_s.arg(state.ComboBoxYearBoy, branchName(state.LabelRSLchild));
    if (!state.ComboBoxYearGirl.isEmpty())
        persons << u"เจ้าสาว พ.ศ. %1 (ปี%2)"_s.arg(state.ComboBoxYearGirl, branchName(state.LabelRSL));
    lists.persons = persons.join(u", "_s);
    const std::pair<const char16_t *, const QString *> parents[] = {
        {u"พ่อเจ้าบ่าว", &state.ComboBoxPorYearBoy2},
        {u"แม่เจ้าบ่าว", &state.ComboBoxMaYearBoy2},
        {u"พ่อเจ้าสาว", &state.ComboBoxPorYearGirl2},
        {u"แม่เจ้าสาว", &state.ComboBoxMaYearGirl2},
    };
    QStringList living;
    for (const auto &[who, code] : parents) {
        // The name is tested, not the code, so a parent whose code yields no branch name is left
        // out of the heading.
        const QString name = branchName(*code);
        if (!name.isEmpty())
            living << QString::fromUtf16(who) + u" ปี"_s + name;
    }
    lists.inputs = living.isEmpty() ? u"ไม่ได้กรอกปีของพ่อแม่"_s : living.join(u", "_s);
    // Made after the loop above, since branchesKey is asked of the filled lists. The parents'
    // codes enter as they are, even those the heading leaves out.
    lists.inputsKey = u"marriage;groom=%1;bride=%2;parents=%3,%4,%5,%6;"_s.arg(
                          state.ComboBoxYearBoy, state.ComboBoxYearGirl, state.ComboBoxPorYearBoy2,
                          state.ComboBoxMaYearBoy2, state.ComboBoxPorYearGirl2, state.ComboBoxMaYearGirl2)
                      + lists.branchesKey();
    return lists;
}

} // namespace marriage
