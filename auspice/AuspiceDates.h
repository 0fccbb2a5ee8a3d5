#pragma once
// The dates a ceremony and house result allows: its usable branches
// ("ราศีที่ใช้ได้", Labelcanused1 … 12) are the day, month, year and hour
// list at once; the heading names the persons and the other inputs.

#include "dates/DateList.h"

namespace auspice {

struct AuspiceState;

dates::BranchLists dateLists(const AuspiceState &state);

} // namespace auspice
