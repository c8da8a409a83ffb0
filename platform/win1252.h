#pragma once
// The suite's single-byte code page, with a table of our own both ways.
// Encoding never uses a best-fit: a character the code page cannot carry becomes
// '?', so nothing but U+0027 can ever turn into a quote byte.
#include <QByteArray>
#include <QString>

namespace vyr {

QByteArray ToWin1252(const QString &text);
QString FromWin1252(const QByteArray &bytes);
QString FromWin1252(const char *data, qsizetype size);

} // namespace vyr
