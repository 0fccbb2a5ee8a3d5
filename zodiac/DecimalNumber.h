#pragma once
// Exact decimal numbers read from degree texts.
//
// Degrees travel as decimal texts ("359.9"). Adding a step to them or testing
// them against the ends of a sector must not pick up binary rounding: 359.9 + 1
// is "0.9", never "0.899999999999977", and 14.45 lies strictly between 14.4 and
// 14.5. A DecimalNumber keeps every digit of the text it was read from, so sums,
// differences and comparisons are exact on every platform.

#include <QString>

#include <compare>
#include <string>

namespace zodiac {

class DecimalNumber
{
public:
    DecimalNumber() = default; // zero

    // Reads a number text by the rules of StrToFloat (leading blanks, sign,
    // digits, one point). Throws ConversionError with StrToFloat's message
    // for any other text, including the empty one.
    static DecimalNumber fromText(const QString &text);

    // An exact number of tenths: fromTenths(1425) is 142.5.
    static DecimalNumber fromTenths(long long tenths);

    bool isZero() const { return m_digits.empty(); }
    bool isNegative() const { return m_negative; }

    friend DecimalNumber operator+(const DecimalNumber &a, const DecimalNumber &b);
    friend DecimalNumber operator-(const DecimalNumber &a, const DecimalNumber &b);
    friend bool operator==(const DecimalNumber &a, const DecimalNumber &b);
    friend std::strong_ordering operator<=>(const DecimalNumber &a, const DecimalNumber &b);

    // Plain decimal text (never an exponent, so StrToFloat reads it back):
    // rounded half away from zero to at most maxSignificantDigits significant
    // digits, without trailing zeros after the point and without a bare point.
    QString toText(int maxSignificantDigits = 15) const;

private:
    // Normalised form: value = (-1)^negative * digits * 10^-scale, where
    // digits holds ASCII digits without leading zeros and, when scale > 0,
    // without trailing zeros. Zero has no digits, scale 0 and no sign.
    bool m_negative = false;
    std::string m_digits;
    int m_scale = 0;

    void normalise();
    static std::string magnitudeAtScale(const DecimalNumber &n, int scale);
};

} // namespace zodiac
