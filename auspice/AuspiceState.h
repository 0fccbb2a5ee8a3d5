#pragma once
// The state of the ceremony and house auspice tab: the direction
// reckoning's fields plus the tab's own, each named as the field it stands
// for, all texts.

#include "zodiac/DirectionState.h"

namespace auspice {

struct AuspiceState : zodiac::DirectionState
{
    // Branch number and Thai branch name of the year of the work.
    QString LabelRasirangYearProcess;
    QString ComboBoxYearProcess;

    static const zodiac::StateFieldTable<AuspiceState> &fields();
};

// The year of the work from its Buddhist year text: its stem and branch
// numbers and the branch's Thai name.
void SetYearOfWorkCodes(AuspiceState &state, const QString &buddhistYear);

// The year's clash and evil branches from its branch number.
void SetYearOfWorkRelations(AuspiceState &state);

} // namespace auspice
