#pragma once
// The marks of the wedding reckoning that its usability tests read, named
// as the tab's fields, and the three tests: a branch is usable for the
// wedding's hour, day, month or year unless it stands in a mark the test
// watches. The relations that fill the marks are zodiac's
// (zodiac/RelationTables.h).

#include "zodiac/StateFields.h"

#include <QString>

namespace marriage {

// The marks of the marriage tab that the usability tests compare with, named
// as the tab's fields. The marriage state holds or extends this struct.
struct MarriageMarks
{
    // Clashes of the six persons' branches, and the clash of the child sign.
    QString LabelRSLchildchong;
    QString LabelRSLchong;
    QString LabelRSLporchildchong;
    QString LabelRSLmachildchong;
    QString LabelRSLporchong;
    QString LabelRSLmachong;
    QString Label_numnengkengchong;
    // Hour mark.
    QString Label_yarmzingbud;
    // Day, month and year marks.
    QString Label_kordpormajorsol1;
    QString Label_kordpormajorsol2;
    QString Label_kordpormajorbol1;
    QString Label_kordpormajorbol2;
    QString Label_asonejorbol1;
    QString Label_asonejorbol2;
    QString Label_asonejorsol1;
    QString Label_asonejorsol2;
    QString Label_dernhorrang;
    QString Labelpoyovjorbol;
    QString Labelpoyovjorsol;
    QString Labeltisolsiljorbol;
    QString Labeltisolsiljorsol;

    static const zodiac::StateFieldTable<MarriageMarks> &fields();
};

// Each writes "yes", or "no" when the code equals (as text) one of the marks
// it watches:
// IsRaseeUsable: the six clash marks and Label_numnengkengchong.
void IsRaseeUsable(const QString &code, const MarriageMarks &marks, QString &result);
// IsRaseeYamUsable: Label_yarmzingbud.
void IsRaseeYamUsable(const QString &code, const MarriageMarks &marks, QString &result);
// IsRaseeDeangUsable: the parents' and the demon marks, Label_dernhorrang,
// and the two Poyov and two Tisolsil marks.
void IsRaseeDeangUsable(const QString &code, const MarriageMarks &marks, QString &result);

} // namespace marriage
