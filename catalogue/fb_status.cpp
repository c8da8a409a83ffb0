/*
 * Formats a status vector into text with the client library's own formatter, trims the trailing
 * newlines and NULs, and puts a fixed message in place of an empty result.
 */
#include "fb_status.h"

#include <algorithm>
#include <vector>

namespace vyr {

QString FormatStatus(Firebird::IMaster *master, const Firebird::IStatus *status)
{
    std::vector<char> buffer(4096);
    Firebird::IUtil *util = master->getUtilInterface();
    const unsigned length = util->formatStatus(buffer.data(), unsigned(buffer.size()),
                                               const_cast<Firebird::IStatus *>(status));
    // The reported length is capped at the buffer's 4096 bytes so that the read never goes past
    // what was allocated.
    QString text = QString::fromLocal8Bit(buffer.data(), qsizetype(std::min<std::size_t>(length, buffer.size())));
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\0')))
        text.chop(1);
    if (text.isEmpty())
        text = QStringLiteral("Erro do Firebird sem mensagem");
    return text;
}

} // namespace vyr
