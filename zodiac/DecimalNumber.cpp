/*
 * Does exact signed decimal arithmetic on digit strings, with no binary rounding. A value is its
 * digits without the point, a count of those behind the point and a sign: 12.50 is held as "125"
 * with scale 1. The factories and operator+ end in normalise, which gives equal values equal
 * fields. Subtraction goes through addition and ordering through subtraction, so the sign rules
 * sit in operator+ alone. Only toText rounds, and it works on copies.
 */
#include "DecimalNumber.h"

#include "Conversion.h"

#include <algorithm>

namespace zodiac {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Magnitudes are digit strings without leading zeros; the empty string is zero.
int compareMagnitudes(const std::string &a, const std::string &b)
{
    // More digits means a larger number only because leading zeros are barred: "9" is below "10",
    // but "09" would not be.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string addMagnitudes(const std::string &a, const std::string &b)
{
    std::string sum;
    sum.reserve(std::max(a.size(), b.size()) + 1);
    int carry = 0;
    auto ia = a.rbegin();
    auto ib = b.rbegin();
    // The carry keeps the loop going after both strings end: "95" + "7" writes 2, 0 and then the
    // carried 1, reversed to "102".
    while (ia != a.rend() || ib != b.rend() || carry) {
        int d = carry;
        if (ia != a.rend())
            d += *ia++ - '0';
        if (ib != b.rend())
            d += *ib++ - '0';
        sum.push_back(char('0' + d % 10));
        carry = d / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return sum;
}

// a - b for a >= b.
std::string subtractMagnitudes(const std::string &a, const std::string &b)
{
    std::string diff;
    diff.reserve(a.size());
    int borrow = 0;
    auto ib = b.rbegin();
    for (auto ia = a.rbegin(); ia != a.rend(); ++ia) {
        int d = (*ia - '0') - borrow;
        if (ib != b.rend())
            d -= *ib++ - '0';
        borrow = d < 0 ? 1 : 0;
        if (d < 0)
            d += 10;
        diff.push_back(char('0' + d));
    }
    // Digits are still in reverse here, so the zeros at the back are leading ones: "100" - "93"
    // gives 7, 0, 0 and is cut to "7".
    while (!diff.empty() && diff.back() == '0')
        diff.pop_back();
    std::reverse(diff.begin(), diff.end());
    return diff;
}

} // namespace

DecimalNumber DecimalNumber::fromText(const QString &text)
{
    // StrToFloat decides what is a number and carries the user's message.
    StrToFloat(text);

    DecimalNumber n;
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        n.m_negative = text[i] == u'-';
        ++i;
    }
    bool afterPoint = false;
    // Digits are copied as characters, since a double could not hold 0.1 exactly. " -07.50"
    // collects "0750" with scale 2, which normalise turns into "75" with scale 1.
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.') {
            afterPoint = true;
        } else if (isAsciiDigit(c)) {
            n.m_digits.push_back(char(c.unicode()));
            if (afterPoint)
                ++n.m_scale;
        }
    }
    n.normalise();
    return n;
}

DecimalNumber DecimalNumber::fromTenths(long long tenths)
{
    DecimalNumber n;
    n.m_negative = tenths < 0;
    // Negating in unsigned arithmetic also works for the smallest long long, whose positive
    // counterpart does not fit the signed type.
    const unsigned long long magnitude = tenths < 0 ? 0ULL - static_cast<unsigned long long>(tenths)
                                                    : static_cast<unsigned long long>(tenths);
    n.m_digits = std::to_string(magnitude);
    n.m_scale = 1;
    n.normalise();
    return n;
}

void DecimalNumber::normalise()
{
    const auto firstSignificant = m_digits.find_first_not_of('0');
    m_digits.erase(0, firstSignificant == std::string::npos ? m_digits.size() : firstSignificant);
    // Only zeros behind the point may go: "1200" with scale 1 becomes "120" with scale 0 and stops
    // there.
    while (m_scale > 0 && !m_digits.empty() && m_digits.back() == '0') {
        m_digits.pop_back();
        --m_scale;
    }
    // Zero has one form, without sign or scale, so -0.0 equals 0.
    if (m_digits.empty()) {
        m_negative = false;
        m_scale = 0;
    }
}

std::string DecimalNumber::magnitudeAtScale(const DecimalNumber &n, int scale)
{
    // Zero stays empty, as padding would give it leading zeros and mislead compareMagnitudes. The
    // scale must be at least n.m_scale, or the padding length would wrap to a huge number.
    if (n.m_digits.empty())
        return {};
    return n.m_digits + std::string(static_cast<size_t>(scale - n.m_scale), '0');
}

DecimalNumber operator+(const DecimalNumber &a, const DecimalNumber &b)
{
    const int scale = std::max(a.m_scale, b.m_scale);
    const std::string ma = DecimalNumber::magnitudeAtScale(a, scale);
    const std::string mb = DecimalNumber::magnitudeAtScale(b, scale);

    DecimalNumber sum;
    sum.m_scale = scale;
    // With unlike signs the smaller magnitude is taken from the larger, whose sign wins: 1.5 +
    // -2.25 compares "150" with "225" and gives -0.75.
    if (a.m_negative == b.m_negative) {
        sum.m_negative = a.m_negative;
        sum.m_digits = addMagnitudes(ma, mb);
    } else if (compareMagnitudes(ma, mb) >= 0) {
        sum.m_negative = a.m_negative;
        sum.m_digits = subtractMagnitudes(ma, mb);
    } else {
        sum.m_negative = b.m_negative;
        sum.m_digits = subtractMagnitudes(mb, ma);
    }
    sum.normalise();
    return sum;
}

DecimalNumber operator-(const DecimalNumber &a, const DecimalNumber &b)
{
    DecimalNumber negated = b;
    if (!negated.isZero())
        negated.m_negative = !negated.m_negative;
    return a + negated;
}

bool operator==(const DecimalNumber &a, const DecimalNumber &b)
{
    // Comparing fields is enough because both sides are normalised: 1.50 and 1.5 are both "15"
    // with scale 1.
    return a.m_negative == b.m_negative && a.m_scale == b.m_scale && a.m_digits == b.m_digits;
}

std::strong_ordering operator<=>(const DecimalNumber &a, const DecimalNumber &b)
{
    const DecimalNumber diff = a - b;
    if (diff.isZero())
        return std::strong_ordering::equal;
    return diff.isNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
}

QString DecimalNumber::toText(int maxSignificantDigits) const
{
    if (m_digits.empty())
        return QStringLiteral("0");

    std::string digits = m_digits;
    int scale = m_scale;
    const int keep = std::max(1, maxSignificantDigits);
    if (digits.size() > static_cast<size_t>(keep)) {
        const int cut = static_cast<int>(digits.size()) - keep;
        const bool roundUp = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        // The first dropped digit decides, so halves round away from zero. 99.6 kept to two digits
        // turns "99" into "00" and gains a leading 1, giving 100.
        if (roundUp) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
                digits[static_cast<size_t>(i--)] = '0';
            if (i >= 0)
                ++digits[static_cast<size_t>(i)];
            else
                digits.insert(digits.begin(), '1');
        }
        // Dropping more digits than the fraction has makes the scale negative; zeros then restore
        // the size, so 12345 kept to two digits is 12000.
        scale -= cut;
        if (scale < 0) {
            digits.append(static_cast<size_t>(-scale), '0');
            scale = 0;
        }
        while (scale > 0 && digits.back() == '0') {
            digits.pop_back();
            --scale;
        }
    }

    std::string whole;
    std::string fraction;
    if (digits.size() > static_cast<size_t>(scale)) {
        whole = digits.substr(0, digits.size() - static_cast<size_t>(scale));
        fraction = digits.substr(digits.size() - static_cast<size_t>(scale));
    } else {
        // The fraction needs zeros in front when there are fewer digits than places: "5" with
        // scale 2 is 0.05.
        whole = "0";
        fraction = std::string(static_cast<size_t>(scale) - digits.size(), '0') + digits;
    }
    std::string text = m_negative ? "-" : "";
    text += whole;
    if (!fraction.empty())
        text += "." + fraction;
    return QString::fromLatin1(text);
}

} // namespace zodiac
