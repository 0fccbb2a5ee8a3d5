#pragma once
// Text-to-number conversion with the rules every reckoning relies on.
//
// Values travel as texts. Where a routine needs a number, the text must be
// a whole number in the strict sense: optional leading blanks, an optional
// sign, then decimal digits only (and, for a degree, one decimal point).
// Anything else ("1x", "", "١", "1e5") is a conversion error, never a
// partial parse. The error carries the message the user sees in the error
// box, e.g. "'abc' is not a valid integer value".

#include "common/Error.h"

#include <QString>

namespace zodiac {

class ConversionError : public common::Error
{
public:
    using common::Error::Error;
};

// Whole number; throws ConversionError when the text is not one or does not
// fit in an int.
int StrToInt(const QString &text);

// Whole number or a decimal fraction with a point ("12", "-0.5", " 7.25");
// throws ConversionError otherwise.
double StrToFloat(const QString &text);

// True when StrToInt would accept the text; writes the value when it does.
bool TryStrToInt(const QString &text, int *value);

// Shortest decimal text of an integer ("7", "-12").
QString IntToStr(long long value);

} // namespace zodiac
