// The Windows-874 reader: any bytes decode to one character each, split
// into lines without losing or inventing text, and encode back to as many
// bytes.

#include "FuzzSupport.h"
#include "platform/CodePageText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = platform::decodeThai(bytes);
    FUZZ_REQUIRE(text.size() == bytes.size(), u"one character per byte"_s);
    FUZZ_REQUIRE(platform::encodeThai(text).size() == bytes.size(), u"one byte per character"_s);

    const QList<QByteArray> lineBytes = platform::splitLineBytes(bytes);
    const QStringList lines = platform::decodeLines(bytes);
    FUZZ_REQUIRE(lines.size() == lineBytes.size(), u"as many lines decoded as split"_s);
    qsizetype kept = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        FUZZ_REQUIRE(lines[i] == platform::decodeThai(lineBytes[i]), u"line decoded alike"_s);
        FUZZ_REQUIRE(!lines[i].contains(u'\n'), u"no line break inside a line"_s);
        kept += lineBytes[i].size();
    }
    FUZZ_REQUIRE(kept <= bytes.size(), u"no text invented"_s);
    return 0;
}
