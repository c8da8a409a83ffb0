/*
 * Reads the geometry, colours and mouse position the XP painters need from a Qt widget. All
 * rectangles start at (0, 0) in the widget's own coordinates.
 */
#include "components/xpstyle/control_surface.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QWidget>

namespace vyr::xpstyle {

xp::TRect ClientRect(const QWidget &w)
{
    const QRect client = w.contentsRect();
    return xp::TRect{0, 0, client.width(), client.height()};
}

xp::TRect WindowRect(const QWidget &w) { return xp::TRect{0, 0, w.width(), w.height()}; }

xp::TColor ControlColor(const QWidget &w)
{
    const QWidget *surface = &w;
    // A scroll area's visible background is its viewport's, so the viewport's palette is read
    // instead.
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(&w); area && area->viewport())
        surface = area->viewport();
    return xp::FromQColor(surface->palette().color(surface->backgroundRole()));
}

xp::TColor ParentColor(const QWidget &w)
{
    const QWidget *parent = w.parentWidget() ? w.parentWidget() : &w;
    return xp::FromQColor(parent->palette().color(parent->backgroundRole()));
}

xp::TColor ShownColor(const QWidget &w)
{
    if (w.autoFillBackground() || !w.parentWidget())
        return xp::FromQColor(w.palette().color(w.backgroundRole()));
    // Climbs until some ancestor fills its background or the top-level window is reached.
    return ShownColor(*w.parentWidget());
}

QPoint MousePosition(const QWidget &w) { return w.mapFromGlobal(QCursor::pos()); }

} // namespace vyr::xpstyle
