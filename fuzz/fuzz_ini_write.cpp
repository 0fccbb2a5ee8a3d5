// The INI writer on any file, names and value: every line of the file but
// the written key's is kept byte for byte; at most the key's line is
// replaced (perhaps by the same text) or inserted, or the section and the
// key are added at the end; a name with a line break is refused.

#include "FuzzSupport.h"
#include "platform/CodePageText.h"
#include "platform/IniFile.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

bool sameLines(const QList<QByteArray> &a, qsizetype aFrom, const QList<QByteArray> &b, qsizetype bFrom)
{
    if (a.size() - aFrom != b.size() - bFrom)
        return false;
    for (qsizetype i = 0; aFrom + i < a.size(); ++i) {
        if (a[aFrom + i] != b[bFrom + i])
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString section = QString::fromUtf8(input.ConsumeRandomLengthString(24));
    const QString key = QString::fromUtf8(input.ConsumeRandomLengthString(24));
    const QString value = QString::fromUtf8(input.ConsumeRandomLengthString(48));
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray file(rest.data(), qsizetype(rest.size()));

    const std::optional<QByteArray> written = platform::ini::withValue(file, section, key, value);
    const bool breaks = section.contains(u'\n') || section.contains(u'\r') || key.contains(u'\n')
                        || key.contains(u'\r');
    FUZZ_REQUIRE(written.has_value() == !breaks, u"refused exactly the names with line breaks"_s);
    if (!written)
        return 0;

    // The key already held the value: the file comes back byte for byte.
    if (*written == file)
        return 0;
    const QList<QByteArray> before = platform::splitLineBytes(file);
    const QList<QByteArray> after = platform::splitLineBytes(*written);
    qsizetype first = 0;
    while (first < before.size() && first < after.size() && before[first] == after[first])
        ++first;
    const bool replaced = first < before.size() && sameLines(before, first + 1, after, first + 1);
    const bool inserted = sameLines(before, first, after, first + 1);
    const bool appended = first == before.size() && after.size() == before.size() + 2;
    FUZZ_REQUIRE(replaced || inserted || appended, u"only the key's line changed"_s);
    return 0;
}
