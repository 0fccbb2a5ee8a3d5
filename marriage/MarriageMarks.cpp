/*
 * Decides whether a branch may be used for the wedding, by comparing its code with the marks of
 * the reckoning. Each of the three tests names the marks it watches as member pointers, and one
 * shared template does the comparing and writes the answer. The marks are only read, so the tests
 * can be called in any order once the marks are filled.
 */
#include "MarriageMarks.h"

#include <array>

using namespace Qt::StringLiterals;

namespace marriage {

const zodiac::StateFieldTable<MarriageMarks> &MarriageMarks::fields()
{
    // Built once, at the first call. The 21 rows match the struct's 21 marks one for one, so a
    // mark added to the struct needs a row here too.
    static const zodiac::StateFieldTable<MarriageMarks> table = {
        ZODIAC_STATE_FIELD(MarriageMarks, LabelRSLchildchong),
        ZODIAC_STATE_FIELD(MarriageMarks, LabelRSLchong),
        ZODIAC_STATE_FIELD(MarriageMarks, LabelRSLporchildchong),
        ZODIAC_STATE_FIELD(MarriageMarks, LabelRSLmachildchong),
        ZODIAC_STATE_FIELD(MarriageMarks, LabelRSLporchong),
        ZODIAC_STATE_FIELD(MarriageMarks, LabelRSLmachong),
        ZODIAC_STATE_FIELD(MarriageMarks, Label_numnengkengchong),
        ZODIAC_STATE_FIELD(MarriageMarks, Label_yarmzingbud),
        ZODIAC_STATE_FIELD(MarriageMarks, Label_kordpormajorsol1),
        ZODIAC_STATE_FIELD(MarriageMarks, Label_kordpormajorsol2),
        ZODIAC_STATE_FIELD(MarriageMarks, Label_kordpormajorbol1),
        ZODIAC_STATE_FIELD(MarriageMarks, Label_kordpormajorbol2),
        ZODIAC_STATE_FIELD(MarriageMarks, Label_asonejorbol1),
        ZODIAC_STATE_FIELD(MarriageMarks, Label_asonejorbol2),
        ZODIAC_STATE_FIELD(MarriageMarks, Label_asonejorsol1),
        ZODIAC_STATE_FIELD(MarriageMarks, Label_asonejorsol2),
        ZODIAC_STATE_FIELD(MarriageMarks, Label_dernhorrang),
        ZODIAC_STATE_FIELD(MarriageMarks, Labelpoyovjorbol),
        ZODIAC_STATE_FIELD(MarriageMarks, Labelpoyovjorsol),
        ZODIAC_STATE_FIELD(MarriageMarks, Labeltisolsiljorbol),
        ZODIAC_STATE_FIELD(MarriageMarks, Labeltisolsiljorsol),
    };
    return table;
}

namespace {

using Mark = QString MarriageMarks::*;

// The comparison is of text, not of numbers: "1" does not match "01", and an empty code matches an
// empty mark and gives "no". With code "5" and one watched mark holding "5", the answer is "no"
// whatever the others hold.
template <size_t N>
void Usability(const QString &code, const MarriageMarks &marks, const std::array<Mark, N> &watched,
               QString &result)
{
    // Collected in a local and written at the end, so the result may even be the same string as
    // the code without upsetting the comparisons.
    QString answer = u"yes"_s;
    for (Mark mark : watched) {
        if (code == marks.*mark)
            answer = u"no"_s;
    }
    result = answer;
}

} // namespace

void IsRaseeUsable(const QString &code, const MarriageMarks &marks, QString &result)
{
    // The size must equal the number of entries: a larger one would leave null member pointers at
    // the end, which the loop would then dereference.
    static constexpr std::array<Mark, 7> watched = {
        &MarriageMarks::LabelRSLchildchong,   &MarriageMarks::LabelRSLchong,
        &MarriageMarks::LabelRSLporchildchong, &MarriageMarks::LabelRSLmachildchong,
        &MarriageMarks::LabelRSLporchong,     &MarriageMarks::LabelRSLmachong,
        &MarriageMarks::Label_numnengkengchong,
    };
    Usability(code, marks, watched, result);
}

void IsRaseeYamUsable(const QString &code, const MarriageMarks &marks, QString &result)
{
    static constexpr std::array<Mark, 1> watched = {&MarriageMarks::Label_yarmzingbud};
    Usability(code, marks, watched, result);
}

void IsRaseeDeangUsable(const QString &code, const MarriageMarks &marks, QString &result)
{
    static constexpr std::array<Mark, 13> watched = {
        &MarriageMarks::Label_kordpormajorsol1, &MarriageMarks::Label_kordpormajorsol2,
        &MarriageMarks::Label_kordpormajorbol1, &MarriageMarks::Label_kordpormajorbol2,
        &MarriageMarks::Label_asonejorbol1,     &MarriageMarks::Label_asonejorbol2,
        &MarriageMarks::Label_asonejorsol1,     &MarriageMarks::Label_asonejorsol2,
        &MarriageMarks::Label_dernhorrang,      &MarriageMarks::Labelpoyovjorbol,
        &MarriageMarks::Labelpoyovjorsol,       &MarriageMarks::Labeltisolsiljorbol,
        &MarriageMarks::Labeltisolsiljorsol,
    };
    Usability(code, marks, watched, result);
}

} // namespace marriage
