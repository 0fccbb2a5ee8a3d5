#pragma once
// The auspice tab's input rules, free of widgets: what leaving each input
// does, the step buttons, and the year of the work.
//
// A leave handler returns true when the text is accepted and false when it
// is refused (the tab then puts the focus back, without a message).
// Validation is an exact text comparison: a degree must be one of the 3600
// texts "0", "0.1" … "359.9" (no leading zeros, no sign, whole degrees
// without ".0"); a list's text one of its items.
//
// Propagation runs back-of-home → prominent → perform: a valid degree
// overwrites the directions after it, never those before.

#include "AuspiceState.h"

#include <QStringList>

namespace auspice {

bool IsDegreeText(const QString &text);

// The person lists' items: person 1 the twelve branch items; person 2
// "(ไม่มี)", the empty text, then the twelve.
const QStringList &Person1Items();
const QStringList &Person2Items();
QString NoPersonText(); // "(ไม่มี)"

// Leaving a direction edit (EditaspectbackofhomeExit, EditaspectprominentExit,
// EditaspectperformExit).
bool LeaveDirectionEdit(AuspiceState &state, zodiac::Direction direction);
bool EditaspectbackofhomeExit(AuspiceState &state);
bool EditaspectprominentExit(AuspiceState &state);
bool EditaspectperformExit(AuspiceState &state);

// The plus and minus buttons of a direction: the edit's text stepped by
// the direction's step, copied to the later edits. A text that is not a
// number throws ConversionError and changes nothing.
void StepDirectionDegree(AuspiceState &state, zodiac::Direction direction, bool increase);

// A step button's caption moves along "45" → "90" → "180" → "1" → "45".
void NextDegreeStep(QString &caption);
QString &StepCaption(AuspiceState &state, zodiac::Direction direction);

bool ComboBoxperson1Exit(const AuspiceState &state);
bool ComboBoxperson2Exit(const AuspiceState &state);

// Leaving the year list: the year's codes, clash and evil branches,
// decline degree, and every direction's status and decline flag anew.
bool ComboBoxBudhaYearProcessExit(AuspiceState &state, const QStringList &yearItems);

// A direction's status and decline flag from its accepted degree and the
// year of the work (both emptied first).
void RefreshDirection(AuspiceState &state, zodiac::Direction direction);

} // namespace auspice
