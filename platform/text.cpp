/*
 * Implements the suite's trim and case rules on raw UTF-16 units, without consulting Qt's Unicode
 * tables.
 */
#include "text.h"

namespace vyr {

QString Trim(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Units up to 0x20 include tab, CR, LF and every other C0 control; a string made only of them
    // becomes empty.
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

QString UpperAZ(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - (u'a' - u'A')));
    }
    return out;
}

} // namespace vyr
