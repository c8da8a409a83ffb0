// The message dialog's tag parser over any text: one style per character left,
// only whole tags taken out, and line breaks of one kind only.
#include "components/msgdlg/style_tags.h"
#include "platform/text.h"
#include "tests/fuzz/fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

constexpr qsizetype TagLength = 3;   // "<B>", "<I>", "<U>"
constexpr quint8 AllStyles = vyr::tsBold | vyr::tsItalic | vyr::tsUnderline;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QChar separator(input.ConsumeIntegral<char16_t>());
    const QString text = vyr::fuzz::Utf16Units(input.ConsumeRemainingBytesAsString());

    const vyr::StyledText styled = vyr::ApplyStyleTags(text);
    FUZZ_CHECK(styled.styles.size() == size_t(styled.text.size()));
    FUZZ_CHECK((text.size() - styled.text.size()) % TagLength == 0);
    for (quint8 style : styled.styles)
        FUZZ_CHECK((style & ~AllStyles) == 0);
    // The last tag kind is removed until none is left, whatever the earlier ones uncovered.
    FUZZ_CHECK(!vyr::UpperAZ(styled.text).contains(QLatin1String("<U>")));
    if (!text.contains(u'<')) {
        FUZZ_CHECK(styled.text == text);
        for (quint8 style : styled.styles)
            FUZZ_CHECK(style == 0);
    }

    const QString broken = vyr::WithLineBreaks(text, separator);
    FUZZ_CHECK(!broken.contains(u'\n'));
    FUZZ_CHECK(separator == u'\r' || !broken.contains(separator));
    FUZZ_CHECK(broken.size() <= text.size());
    return 0;
}
