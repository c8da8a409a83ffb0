#pragma once
// A short string of the suite: one length byte (0 to 255) followed by that many
// single-byte WIN1252 characters. The broadcast library takes a pointer to the
// length byte. Two short strings are equal when their bytes are equal.
#include "platform/win1252.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace vyr {

class ShortString {
public:
    static constexpr int MaxLength = 255;

    ShortString() { bytes_.fill(0); }

    // The text in WIN1252 (unmappable characters become '?'), cut to 255 bytes.
    explicit ShortString(const QString &text) : ShortString(ToWin1252(text)) {}

    // Raw bytes, cut to 255.
    explicit ShortString(const QByteArray &raw)
    {
        bytes_.fill(0);
        const int length = static_cast<int>(std::min<qsizetype>(raw.size(), MaxLength));
        bytes_[0] = static_cast<std::uint8_t>(length);
        if (length > 0)
            std::memcpy(bytes_.data() + 1, raw.constData(), static_cast<std::size_t>(length));
    }

    int length() const { return bytes_[0]; }
    bool isEmpty() const { return bytes_[0] == 0; }

    // The length byte, followed by the characters: what the library receives.
    const std::uint8_t *data() const { return bytes_.data(); }

    QByteArray bytes() const
    {
        return QByteArray(reinterpret_cast<const char *>(bytes_.data() + 1), length());
    }

    QString toQString() const { return FromWin1252(bytes()); }

    friend bool operator==(const ShortString &a, const ShortString &b)
    {
        return a.bytes_[0] == b.bytes_[0]
            && std::memcmp(a.bytes_.data() + 1, b.bytes_.data() + 1, a.bytes_[0]) == 0;
    }

private:
    std::array<std::uint8_t, 1 + MaxLength> bytes_;
};

} // namespace vyr
