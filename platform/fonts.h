#pragma once
#include <QFont>

namespace vyr {

// Registers Tahoma and Tahoma Bold from fonts-wine with the application (they have
// no fontconfig entry there) once; returns whether the family is available.
bool RegisterTahoma();

// "Tahoma" at the given point size, or DejaVu Sans when Tahoma is not installed.
QFont TahomaFont(int pointSize = 8, bool bold = false);

} // namespace vyr
