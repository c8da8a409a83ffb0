#pragma once
// What every fuzz target shares: turning the fuzzer's bytes into text and failing
// loudly when an invariant breaks (libFuzzer keeps the input that did it).
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vyr::fuzz {

// The bytes as UTF-16 units, unpaired surrogates and NULs included: anything a
// text box or a file can hand over.
inline QString Utf16Units(const std::uint8_t *data, std::size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    return text;
}

inline QString Utf16Units(const std::string &bytes)
{
    return Utf16Units(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
}

// The letters A to Z lowered, nothing else: the other half of UpperAZ, to try a
// lookup in another letter case.
inline QString LowerAZ(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return out;
}

inline QByteArray Bytes(const std::string &bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

[[noreturn]] inline void Broken(const char *invariant, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, invariant);
    std::abort();
}

} // namespace vyr::fuzz

#define FUZZ_CHECK(condition) \
    ((condition) ? (void)0 : ::vyr::fuzz::Broken(#condition, __FILE__, __LINE__))
