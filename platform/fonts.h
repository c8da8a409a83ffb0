#pragma once
#include <QFont>

namespace vyr {

// Registers Tahoma from fonts-wine with the application (it has
// no fontconfig entry there) once; returns whether the family is available.
bool RegisterTahoma();

// "Tahoma" at the given point size, or DejaVu Sans when Tahoma is not installed.
QFont TahomaFont(int pointSize = 8, bool bold = false);

} // namespace vyr
