#include "Conversion.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace zodiac {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Splits "  -12.5" into its sign, whole digits and fraction digits.
// Returns false unless the text has that form exactly; a point is only
// accepted when allowPoint is set, and needs a digit on at least one side.
struct DecimalParts
{
    bool negative = false;
    QStringView whole;
    QStringView fraction;
    bool hasPoint = false;
};

bool splitDecimal(QStringView text, bool allowPoint, DecimalParts *out)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        out->negative = text[i] == u'-';
        ++i;
    }
    const qsizetype wholeStart = i;
    while (i < n && isAsciiDigit(text[i]))
        ++i;
    out->whole = text.mid(wholeStart, i - wholeStart);
    if (i < n && allowPoint && text[i] == u'.') {
        out->hasPoint = true;
        ++i;
        const qsizetype fracStart = i;
        while (i < n && isAsciiDigit(text[i]))
            ++i;
        out->fraction = text.mid(fracStart, i - fracStart);
    }
    if (i != n)
        return false;
    return !out->whole.isEmpty() || !out->fraction.isEmpty();
}

} // namespace

bool TryStrToInt(const QString &text, int *value)
{
    DecimalParts parts;
    if (!splitDecimal(text, false, &parts))
        return false;
    long long v = 0;
    for (QChar c : parts.whole) {
        v = v * 10 + (c.unicode() - u'0');
        if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (parts.negative)
        v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    if (value)
        *value = static_cast<int>(v);
    return true;
}

int StrToInt(const QString &text)
{
    int value = 0;
    if (!TryStrToInt(text, &value))
        throw ConversionError(u"'%1' is not a valid integer value"_s.arg(text));
    return value;
}

double StrToFloat(const QString &text)
{
    DecimalParts parts;
    if (!splitDecimal(text, true, &parts))
        throw ConversionError(u"'%1' is not a valid floating point value"_s.arg(text));
    // The text is now known to be plain ASCII digits, so the C locale
    // conversion reads all of it.
    bool ok = false;
    const double v = QStringView(text).trimmed().toDouble(&ok);
    if (!ok)
        throw ConversionError(u"'%1' is not a valid floating point value"_s.arg(text));
    return v;
}

QString IntToStr(long long value)
{
    return QString::number(value);
}

} // namespace zodiac
