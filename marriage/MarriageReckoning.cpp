/*
 * Runs the marriage calculation on a plain MarriageState, with no widget involved. The two box
 * exits check a text against its permitted entries and write the person's codes into the holders.
 * The calculation then copies the holders, derives clashes and marks from the copies, and fills
 * the lists of usable branches by testing against those marks. The page builders read the finished
 * state, so the holders must be set before the calculation, and the calculation run before a page
 * can show its results.
 */
#include "MarriageReckoning.h"

#include "zodiac/RelationTables.h"
#include "zodiac/ZodiacVocabulary.h"

using namespace Qt::StringLiterals;

namespace marriage {

// Built at the first call and kept for the program's life, so the returned reference stays valid,
// and the tab's boxes and ParentBoxExit work from the same entries.
const QStringList &ParentItems()
{
    static const QStringList items = QStringList{QString()} + zodiac::BranchComboItems();
    return items;
}

bool YearBoxExit(MarriageState &state, Spouse spouse, const QString &text, const QStringList &yearItems)
{
    if (!yearItems.contains(text))
        return false;
    state.*YearBox(spouse) = text;
    SetBirthYearCodes(state, spouse, text);
    return true;
}

bool ParentBoxExit(MarriageState &state, Parent parent, const QString &text)
{
    // The empty text passes, being the first entry, so a parent's year can be taken back after one
    // was chosen.
    if (!ParentItems().contains(text))
        return false;
    // "03 = …" is cut to "03", read as 3 and stored as "3", the same form without a leading zero
    // that the lists below use.
    state.*ParentBox(parent) = text;
    // The entries begin with "01" … "12".
    state.*ParentBranchHolder(parent) = text.isEmpty() ? u"0"_s : QString::number(text.left(2).toInt());
    return true;
}

// The order of the four steps matters: the clashes and marks read the copies, and the list tests
// read the MarriageMarks part of s. A step moved up would work on the previous run's values.
void ButtonCalcAuspiceMarryClick(MarriageState &s)
{
    using namespace zodiac;

    // 1. The holders, copied: bride, groom, groom's parents, bride's parents.
    s.LabelRSB = s.ComboBoxYearGirl1;
    s.LabelRSL = s.ComboBoxYearGirl2;
    s.LabelRSBchild = s.ComboBoxYearBoy1;
    s.LabelRSLchild = s.ComboBoxYearBoy2;
    s.LabelRSBporchild = s.ComboBoxPorYearBoy1;
    s.LabelRSLporchild = s.ComboBoxPorYearBoy2;
    s.LabelRSBmachild = s.ComboBoxMaYearBoy1;
    s.LabelRSLmachild = s.ComboBoxMaYearBoy2;
    s.LabelRSBpor = s.ComboBoxPorYearGirl1;
    s.LabelRSLpor = s.ComboBoxPorYearGirl2;
    s.LabelRSBma = s.ComboBoxMaYearGirl1;
    s.LabelRSLma = s.ComboBoxMaYearGirl2;

    // 2. The clashes; a parent without a year clashes with nothing ("0").
    GetChongCodeOrZero(s.LabelRSLchild, s.LabelRSLchildchong);
    GetChongCodeOrZero(s.LabelRSL, s.LabelRSLchong);
    GetChongCodeOrZero(s.LabelRSLporchild, s.LabelRSLporchildchong);
    GetChongCodeOrZero(s.LabelRSLmachild, s.LabelRSLmachildchong);
    GetChongCodeOrZero(s.LabelRSLpor, s.LabelRSLporchong);
    GetChongCodeOrZero(s.LabelRSLma, s.LabelRSLmachong);

    // 3. The marks, mostly of the bride's branch.
    GetAsoneJorSol1Code(s.LabelRSL, s.Label_asonejorsol1);
    GetAsoneJorSol2Code(s.LabelRSL, s.Label_asonejorsol2);
    GetAsoneJorBol1Code(s.LabelRSL, s.Label_asonejorbol1);
    GetAsoneJorBol2Code(s.LabelRSL, s.Label_asonejorbol2);
    GetKordPorMaJorSol1Code(s.LabelRSL, s.Label_kordpormajorsol1);
    GetKordPorMaJorSol2Code(s.LabelRSL, s.Label_kordpormajorsol2);
    GetKordPorMaJorBol1Code(s.LabelRSL, s.Label_kordpormajorbol1);
    GetKordPorMaJorBol2Code(s.LabelRSL, s.Label_kordpormajorbol2);
    GetDornLarp1Code(s.LabelRSL, s.Label_dornlarp1);
    GetDornLarp2Code(s.LabelRSL, s.Label_dornlarp2);
    GetDornChok1Code(s.LabelRSL, s.Label_dornchok1);
    GetDornChok2Code(s.LabelRSL, s.Label_dornchok2);
    GetNumNengKengCode(s.LabelRSB, s.Label_numnengkeng);
    GetNumNengKengChongCode(s.LabelRSB, s.Label_numnengkengchong);
    GetGozingChildCode(s.LabelRSLchild, s.Label_gozingchild);
    GetGozingHingCode(s.LabelRSL, s.Label_gozinghing);
    GetDernHorRangCode(s.LabelRSL, s.Label_dernhorrang);
    GetYarmZingBudCode(s.LabelRSL, s.Label_yarmzingbud);
    GetTigerEatSonCode(s.LabelRSL, s.Label_tigereatson);
    GetPoyovJorBolCode(s.LabelRSLchild, s.Labelpoyovjorbol);
    GetPoyovJorSolCode(s.LabelRSL, s.Labelpoyovjorsol);
    GetTisolsilJorBolCode(s.LabelRSLchild, s.Labeltisolsiljorbol);
    GetTisolsilJorSolCode(s.LabelRSL, s.Labeltisolsiljorsol);

    // 4. The lists, each emptied, then filled from its first slot in
    // rising branch order.
    const auto yes = [](void (*test)(const QString &, const MarriageMarks &, QString &),
                        const QString &code, const MarriageMarks &marks) {
        // Starts empty, so a test that writes nothing counts as a no.
        QString answer;
        test(code, marks, answer);
        return answer == u"yes"_s;
    };
    for (UsableList list : {UsableList::Base, UsableList::Hour, UsableList::Day, UsableList::Month,
                            UsableList::Year}) {
        // A result shorter than the last run's would otherwise leave old branches standing behind
        // the new ones.
        for (int k = 1; k <= 12; ++k)
            (s.*ListSlot(list, k)).clear();
        int next = 1;
        // next moves on only when a branch is written, so a list has no gaps: with 2, 5 and 9
        // usable, slots 1 to 3 hold "2", "5" and "9", and slots 4 to 12 stay empty.
        for (int n = 1; n <= 12; ++n) {
            const QString code = QString::number(n);
            // The base test applies to all five lists. Hour and month add one of their own, so
            // they can be shorter than the base list but not longer, while day and year come out
            // equal to it.
            bool usable = yes(IsRaseeUsable, code, s);
            if (usable && list == UsableList::Hour)
                usable = yes(IsRaseeYamUsable, code, s);
            if (usable && list == UsableList::Month)
                usable = yes(IsRaseeDeangUsable, code, s);
            if (usable)
                s.*ListSlot(list, next++) = code;
        }
    }
}

report::Page RunMarriageReckoning(MarriageState &state, const PrintContext &context)
{
    ButtonCalcAuspiceMarryClick(state);
    return BuildMarriagePage(state, context);
}

// Starts from a new page and leaves the state unchanged, so it can be repeated for the same
// results.
report::Page BuildMarriagePage(const MarriageState &state, const PrintContext &context)
{
    report::Page page = NewMarriagePage();
    FillMarriagePage(page, state, context);
    return page;
}

} // namespace marriage
