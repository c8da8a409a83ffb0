#pragma once
// Text rules shared by the whole suite. They differ from Qt's own on purpose:
// QString::trimmed keeps control characters and strips U+00A0, and
// QString::toUpper maps accented letters and ß, which the suite never does.
#include <QString>

namespace vyr {

// Removes every UTF-16 unit up to and including U+0020 from both ends, nothing inside.
QString Trim(const QString &text);

// Upper-cases the letters a to z only; every other character is kept as it is.
QString UpperAZ(const QString &text);

} // namespace vyr
