// The INI reader over any bytes: no crash, and every value it hands back is one
// line, within the length bound, and found the same whatever the a-z letter case.
#include "platform/ini_reader.h"
#include "platform/text.h"
#include "tests/fuzz/fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString section = QString::fromUtf8(input.ConsumeRandomLengthString(64));
    const QString key = QString::fromUtf8(input.ConsumeRandomLengthString(64));
    const QByteArray file = vyr::fuzz::Bytes(input.ConsumeRemainingBytesAsString());

    const vyr::IniFile ini = vyr::IniFile::Parse(file);
    const std::optional<QString> value = ini.Value(section, key);
    if (value) {
        FUZZ_CHECK(value->size() <= vyr::IniValueMax);
        FUZZ_CHECK(!value->contains(u'\r') && !value->contains(u'\n'));
    }
    FUZZ_CHECK(ini.Value(vyr::fuzz::LowerAZ(section), vyr::UpperAZ(key)) == value);
    const QString fallback = QStringLiteral("default");
    FUZZ_CHECK(ini.Value(section, key, fallback) == value.value_or(fallback));
    return 0;
}
