#pragma once
// The one-pixel bevels of the window's own controls (panels, strip buttons, status
// bar panels, grid titles) and their colours.
#include <QColor>
#include <QRect>

class QPainter;

namespace vyr {

namespace BevelColours {
inline const QColor Light(255, 255, 255);
inline const QColor Shadow(128, 128, 128);
inline const QColor DarkShadow(64, 64, 64);
} // namespace BevelColours

// Top row and left column in `topLeft`, bottom row and right column in `bottomRight`
// (which takes the top-right and bottom-left corners). Leaves the painter's pen set.
void DrawBevelLines(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight);

} // namespace vyr
