// The number and degree texts: a conversion either gives a number whose
// text reads back to it, or a conversion error; a valid degree text stepped
// up or down by any of the four steps is again a valid degree text.

#include "FuzzSupport.h"
#include "auspice/AuspiceInputs.h"
#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    int value = 0;
    const bool isInt = zodiac::TryStrToInt(text, &value);
    try {
        const int n = zodiac::StrToInt(text);
        FUZZ_REQUIRE(isInt && n == value, text);
        FUZZ_REQUIRE(zodiac::StrToInt(zodiac::IntToStr(n)) == n, text);
    } catch (const zodiac::ConversionError &e) {
        FUZZ_REQUIRE(!isInt, text);
        FUZZ_REQUIRE(!e.message().isEmpty(), text);
    }
    try {
        const double d = zodiac::StrToFloat(text);
        FUZZ_REQUIRE(!std::isnan(d), text);
    } catch (const zodiac::ConversionError &) {
    }

    if (auspice::IsDegreeText(text)) {
        for (const QString step : {u"45"_s, u"90"_s, u"180"_s, u"1"_s}) {
            QString up, down;
            zodiac::AddDegree(text, step, up);
            zodiac::SubtractDegree(text, step, down);
            FUZZ_REQUIRE(auspice::IsDegreeText(up), text + u" + "_s + step + u" = "_s + up);
            FUZZ_REQUIRE(auspice::IsDegreeText(down), text + u" - "_s + step + u" = "_s + down);
        }
    }
    return 0;
}
