/*
 * Turns the state of a finished auspice or marriage reckoning into one BranchLists: four branch
 * sets, readable texts of the persons and inputs, and a key string. Both converters read the slot
 * texts through slotCode and fill the sets before building the key, because the key ends with the
 * sets' own codes. The state is only read, and nothing is kept between calls.
 */
#include "ReckoningLists.h"

#include "auspice/AuspiceState.h"
#include "marriage/MarriageState.h"
#include "zodiac/ZodiacVocabulary.h"

using namespace Qt::StringLiterals;

namespace dates {

namespace {

// A slot's branch code, or 0 for a free slot.
int slotCode(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // Converting back and comparing accepts only the plain spelling: "7" gives 7, while "07" and
    // "+7" parse as 7 but still give 0, as does "13".
    return ok && QString::number(n) == text && n >= 1 && n <= 12 ? n : 0;
}

QString branchName(const QString &code)
{
    // Stays empty when the conversion sets no name; callers take that as a person or parent not
    // given.
    QString name;
    zodiac::CodeToBranchName(code, name);
    return name;
}

QString codesText(const BranchSet &set)
{
    QStringList texts;
    for (int c : set.codes())
        texts << QString::number(c);
    return texts.join(u',');
}

QString listsKey(const BranchLists &l)
{
    // With 1 and 5 in every list this reads "d=1,5;m=1,5;y=1,5;h=1,5", so a code added to one list
    // changes the key.
    return u"d=%1;m=%2;y=%3;h=%4"_s.arg(codesText(l.day), codesText(l.month), codesText(l.year), codesText(l.hour));
}

} // namespace

BranchLists fromAuspice(const auspice::AuspiceState &state)
{
    BranchLists lists;
    lists.reckoning = Reckoning::Auspice;
    for (const auto &slot : zodiac::CanUsedSlots()) {
        // A free slot is passed on as 0 rather than skipped here, so keeping it out of the set is
        // left to insert.
        const int code = slotCode(state.*slot.member);
        lists.day.insert(code);
    }
    lists.month = lists.year = lists.hour = lists.day;

    QStringList persons;
    const QString p1 = branchName(state.Labelcodeperson1);
    const QString p2 = branchName(state.Labelcodeperson2);
    if (!p1.isEmpty())
        persons << u"ผู้ที่ 1 ปี"_s + p1;
    if (!p2.isEmpty())
        persons << u"ผู้ที่ 2 ปี"_s + p2;
    lists.persons = persons.join(u", "_s);
    lists.inputs = u"ปีที่ดำเนินการ พ.ศ. %1, ทิศหลังบ้าน %2 องศา, ทิศประธาน %3 องศา, ทิศกระทำการ %4 องศา"_s.arg(
        state.ComboBoxBudhaYearProcess, state.ComboBoxaspectbackofhome, state.ComboBoxaspectprominent,
        state.ComboBoxaspectperform);
    lists.inputsKey = u"auspice;p1=%1;p2=%2;year=%3;back=%4;prominent=%5;perform=%6;"_s.arg(
                          state.Labelcodeperson1, state.Labelcodeperson2, state.ComboBoxBudhaYearProcess,
                          state.ComboBoxaspectbackofhome, state.ComboBoxaspectprominent, state.ComboBoxaspectperform)
                      + listsKey(lists);
    return lists;
}

BranchLists fromMarriage(const marriage::MarriageState &state)
{
    using marriage::ListSlot;
    using marriage::UsableList;
    BranchLists lists;
    lists.reckoning = Reckoning::Marriage;
    for (int k = 1; k <= 12; ++k) {
        lists.day.insert(slotCode(state.*ListSlot(UsableList::Day, k)));
        lists.month.insert(slotCode(state.*ListSlot(UsableList::Month, k)));
        lists.year.insert(slotCode(state.*ListSlot(UsableList::Year, k)));
        lists.hour.insert(slotCode(state.*ListSlot(UsableList::Hour, k)));
    }
    QStringList persons;
    // The year typed decides whether a person is listed; the groom's branch code comes from
    // LabelRSLchild and the bride's from LabelRSL, which the names don't show.
    if (!state.ComboBoxYearBoy.isEmpty())
        persons << u"เจ้าบ่าว พ.ศ. %1 (ปี%2)"_s.arg(state.ComboBoxYearBoy, branchName(state.LabelRSLchild));
    if (!state.ComboBoxYearGirl.isEmpty())
        persons << u"เจ้าสาว พ.ศ. %1 (ปี%2)"_s.arg(state.ComboBoxYearGirl, branchName(state.LabelRSL));
    lists.persons = persons.join(u", "_s);
    // These fields are read as branch codes, not years. A parent whose code gives no name is left
    // out of the text, yet the raw field still enters the key.
    const std::pair<const char16_t *, const QString *> parents[] = {
        {u"พ่อเจ้าบ่าว", &state.ComboBoxPorYearBoy2},
        {u"แม่เจ้าบ่าว", &state.ComboBoxMaYearBoy2},
        {u"พ่อเจ้าสาว", &state.ComboBoxPorYearGirl2},
        {u"แม่เจ้าสาว", &state.ComboBoxMaYearGirl2},
    };
    QStringList living;
    for (const auto &[who, code] : parents) {
        const QString name = branchName(*code);
        if (!name.isEmpty())
            living << QString::fromUtf16(who) + u" ปี"_s + name;
    }
    lists.inputs = living.isEmpty() ? u"ไม่ได้กรอกปีของพ่อแม่"_s : living.join(u", "_s);
    lists.inputsKey = u"marriage;groom=%1;bride=%2;parents=%3,%4,%5,%6;"_s.arg(
                          state.ComboBoxYearBoy, state.ComboBoxYearGirl, state.ComboBoxPorYearBoy2,
                          state.ComboBoxMaYearBoy2, state.ComboBoxPorYearGirl2, state.ComboBoxMaYearGirl2)
                      + listsKey(lists);
    return lists;
}

} // namespace dates
