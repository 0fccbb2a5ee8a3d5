#pragma once
// The four branch lists of a reckoning's result, for the date list.
//
// Auspice: the usable list ("ราศีที่ใช้ได้", Labelcanused1 … 12) is the
// day, month, year and hour list at once. Wedding: the day list "วัน"
// (Labelusedraseeone1 … 12), the month list "เดือน" (Labelusedraseedeang),
// the year list "ปี" (Labelusedraseepee) and the hour list "ยาม"
// (Labelusedraseeyam). A slot counts when it holds a branch code 1–12; a
// free slot (placeholder or empty) counts for nothing.

#include "DateList.h"

namespace auspice { struct AuspiceState; }
namespace marriage { struct MarriageState; }

namespace dates {

BranchLists fromAuspice(const auspice::AuspiceState &state);
BranchLists fromMarriage(const marriage::MarriageState &state);

} // namespace dates
