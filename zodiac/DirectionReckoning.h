#pragma once
// Reckoning of the three compass directions of a site.
//
// A degree (0 north, 90 east) lies in the 30-degree sector of one branch, or
// on a sector edge where it belongs to two; it also lies in a 15-degree
// sector that has a universal element and a picture. Against the year of the
// work each direction is rated: broken when its branch is the year's clash,
// demon when it is one of the year's evil branches, declining when its degree
// lies within 22.5 degrees of the year's decline degree. Finally each of the
// twelve branches is usable unless it is a clash or evil branch of a
// direction, a person's clash or the year's clash; the usable and the
// forbidden ones fill two lists of twelve slots.
//
// The routines read and write the text fields of a DirectionState in the
// order their callers give: the caller puts the degree into Label_degree and
// runs FindZodiacBelowOfDegree before a direction's status routine. All
// degree intervals are closed and exact: a degree with a second decimal that
// falls between two intervals lies in neither. A degree text that is not a
// number throws ConversionError; fields the routine had already emptied or
// written stay so.

#include <QString>
#include <QStringView>

#include "zodiac/DirectionState.h"

namespace zodiac {

// Status and flag texts of a direction.
inline constexpr QStringView kBrokenDirectionStatus = u"เป็นทิศแตกสลาย";
inline constexpr QStringView kDemonDirectionStatus = u"เป็นทิศอสูร";
inline constexpr QStringView kDemonStatusSuffix = u", อสูร";
inline constexpr QStringView kDecliningDirectionFlag = u"เป็นทิศถดถอย";

// Label_degree → Label_zodiacbelow1 (the sector's branch) and
// Label_zodiacbelow2 (the neighbour on a sector edge, else ""). Both are
// emptied first; a degree in no interval leaves both empty.
void FindZodiacBelowOfDegree(DirectionState &state);

// Label_degree → LabelUniversalElement (start branch "9", "3", "12" or "6")
// and LabelRasriUniversalElement (element name). Both are emptied first.
void FindUniversalElementOfDegree(DirectionState &state);

// Picture of the 15-degree sector of a degree: "BS0.bmp" around the
// multiples of 30, "C45.bmp" … "C315.bmp" around the corners, the stem
// pictures "OS1.bmp" … "OS10.bmp" between; "" for a degree in no sector.
// A degree exactly on a shared end takes the earlier sector of the list.
QString GetDirectionPictureName(const QString &degree);

// The status of one direction: copies Label_zodiacbelow1 into the
// direction's slot-1 code; sets the status to the broken text when that code
// is the year's clash, and to the demon text (or appends the demon suffix to
// a status already there) when it is one of the year's evil branches; sets
// the decline flag when the direction's accepted degree lies in the decline
// window of LabelTidTodToy. It never empties the status or the flag.
void CheckAspectStatus(DirectionState &state, Direction direction);
void CheckAspectBackOfHomeStatus(DirectionState &state);
void CheckAspectProminentStatus(DirectionState &state);
void CheckAspectPerformStatus(DirectionState &state);

// LabelRasibonYearProcess (stem "1" … "10") → LabelTidTodToy ("0", "90",
// "45", "225", "135" or "270"); any other text leaves it unchanged.
void SetTidTodToyDegree(DirectionState &state);

// "yes", or "no" when branch n is a clash or evil branch of a direction's
// slot 1 or slot 2, a person's clash or the year's clash. A direction whose
// typed degree lies in 135.6 – 142.5 or 315.6 – 322.5 has its slot-1 clash
// excused. Throws ConversionError when a typed degree is not a number.
QString IsCodeUsable(const DirectionState &state, int n);

// Writes n into the first free slot of the usable (resp. forbidden) list;
// with no free slot nothing is written.
void AddCanUsedCode(DirectionState &state, int n);
void AddCannotUsedCode(DirectionState &state, int n);

// A list slot is free while its caption, in lower case, is its own name in
// lower case.
bool IsFreeSlot(const QString &caption, QStringView slotName);

// Marks all 24 list slots free again with the placeholders "labelcanused1"
// … "labelcanused12" and "labelcannotused1" … "labelcannotused12".
void ResetUsedCodeLists(DirectionState &state);

} // namespace zodiac
