#pragma once
// The dates a wedding result allows: the day list "วัน"
// (Labelusedraseeone1 … 12), the month list "เดือน" (Labelusedraseedeang),
// the year list "ปี" (Labelusedraseepee) and the hour list "ยาม"
// (Labelusedraseeyam); the heading names the couple and the living
// parents.

#include "dates/DateList.h"

namespace marriage {

struct MarriageState;

dates::BranchLists dateLists(const MarriageState &state);

} // namespace marriage
