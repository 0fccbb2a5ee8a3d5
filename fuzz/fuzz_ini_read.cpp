// The INI reader on any file and any names: a value is one trimmed line.

#include "FuzzSupport.h"
#include "platform/IniFile.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString section = QString::fromStdString(input.ConsumeRandomLengthString(24));
    const QString key = QString::fromStdString(input.ConsumeRandomLengthString(24));
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray file(rest.data(), qsizetype(rest.size()));

    const QString value = platform::ini::readValue(file, section, key);
    FUZZ_REQUIRE(!value.contains(u'\n'), value);
    FUZZ_REQUIRE(value == value.trimmed(), value);
    return 0;
}
