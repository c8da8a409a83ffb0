/*
 * Draws a one-pixel rectangular outline in two colours. The top and left sides are drawn first, so
 * the bottom and right lines paint over the top-right and bottom-left corners.
 */
#include "ui/bevel_lines.h"

#include <QPainter>

namespace vyr {

void DrawBevelLines(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace vyr
