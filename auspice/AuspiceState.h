#pragma once
// The state of the ceremony and house auspice tab: the direction
// reckoning's fields plus the tab's own, each named as the field or control
// it stands for, all texts.
//
// The visible inputs (the three direction edits, the person lists, the year
// list and the step buttons' captions) are mirrored here, so that the rules
// run the same without a window (the command-line companion) as with one.

#include "zodiac/DirectionState.h"

namespace auspice {

struct AuspiceState : zodiac::DirectionState
{
    // Visible inputs.
    QString ComboBoxperson1 = QStringLiteral("01 = ชวด");
    QString ComboBoxperson2 = QStringLiteral("(ไม่มี)");
    QString ComboBoxBudhaYearProcess;
    QString SpeedButtonDeffaspectbackofhome = QStringLiteral("45");
    QString SpeedButtonDeffaspectprominent = QStringLiteral("45");
    QString SpeedButtonDeffaspectperform = QStringLiteral("45");

    // The year of the work: branch number and Thai branch name.
    QString LabelRasirangYearProcess;
    QString ComboBoxYearProcess;

    // Results of the calculation.
    QString Labelcodeperson1;
    QString Labelcodeperson2;
    QString labelevilreturntreasurycodeperson1;
    QString labelevilreturntreasurycodeperson2;
    QString LabelcodeYearProcess;
    QString Labelyearstar;
    QString Labelmonthstar1;
    QString Labelmonthstar2;
    QString Labelmonthstar3;
    QString Labelmonthstar4;
    QString Labelnextmonthstar1;
    QString Labelnextmonthstar2;
    QString Labelnextmonthstar3;
    // The palace of star 5 on the printout ("Center", "0", "45" …).
    QString Labelwarning5;

    // Buttoncalculateauspice: disabled until a back-of-home degree is
    // accepted or stepped.
    bool calculateEnabled = false;

    static const zodiac::StateFieldTable<AuspiceState> &fields();
};

// The year of the work from its Buddhist year text: its stem and branch
// numbers and the branch's Thai name.
void SetYearOfWorkCodes(AuspiceState &state, const QString &buddhistYear);

// The year's clash and evil branches from its branch number.
void SetYearOfWorkRelations(AuspiceState &state);

} // namespace auspice
