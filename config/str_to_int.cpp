/*
 * Converts text to int by hand, digit by digit. Any text that is not an optional sign followed by
 * decimal digits within int's range raises vyr::Erro with a fixed message.
 */
#include "str_to_int.h"

#include "platform/error.h"

#include <limits>

namespace vyr {

QString MensagemInteiroInvalido(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

int StrToInt(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // Both the empty text and a lone sign fail here.
    if (i == text.size())
        throw Erro(MensagemInteiroInvalido(text));
    // Accumulated as a negative number so that the lowest int fits too.
    constexpr qint64 Lowest = std::numeric_limits<int>::min();
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            throw Erro(MensagemInteiroInvalido(text));
        // Worked example: for "-2147483648" the value reaches -2147483648, which equals Lowest, so
        // it passes. "2147483648" reaches the same value and fails only at the positive check
        // below.
        value = value * 10 - (c - u'0');
        if (value < Lowest)
            throw Erro(MensagemInteiroInvalido(text));
    }
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<int>::max())
            throw Erro(MensagemInteiroInvalido(text));
    }
    return int(value);
}

} // namespace vyr
