// The code page both ways: every byte comes back unchanged through text, and text
// through the code page keeps each character the code page carries and turns any
// other into one '?', so no character can become a quote or another byte.
#include "platform/win1252.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// The 256 characters the code page carries.
const QString &Carried()
{
    static const QString carried = [] {
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        return vyr::FromWin1252(all);
    }();
    return carried;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString decoded = vyr::FromWin1252(bytes);
    FUZZ_CHECK(decoded.size() == bytes.size());
    FUZZ_CHECK(vyr::ToWin1252(decoded) == bytes);

    const QString text = vyr::fuzz::Utf16Units(data, size);
    const QString back = vyr::FromWin1252(vyr::ToWin1252(text));
    qsizetype j = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++j) {
        FUZZ_CHECK(j < back.size());
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;   // one character outside the code page
            FUZZ_CHECK(back.at(j) == u'?');
        } else {
            FUZZ_CHECK(back.at(j) == (Carried().contains(c) ? c : QChar(u'?')));
        }
    }
    FUZZ_CHECK(j == back.size());
    return 0;
}
