/*
 * Paints the window's panels as a colour fill with up to two one-pixel bevel rings, each drawn by
 * DrawBevelLines. TBevelPanel keeps its PanelLook and repaints its whole rectangle through
 * PaintPanel on every paint event.
 */
#include "ui/bevel_panel.h"

#include "ui/bevel_lines.h"
#include "ui/painter_state.h"

#include <QPainter>

namespace vyr {
namespace {

void DrawBevel(QPainter &p, const QRect &r, Bevel bevel)
{
    if (bevel == Bevel::None)
        return;
    // Raised puts light on the top and left and shadow on the bottom and right; lowered swaps the
    // two.
    const bool raised = bevel == Bevel::Raised;
    DrawBevelLines(p, r, raised ? BevelColours::Light : BevelColours::Shadow,
                   raised ? BevelColours::Shadow : BevelColours::Light);
}

} // namespace

void PaintPanel(QPainter &p, const QRect &rect, const PanelLook &look)
{
    PainterState keep(p);
    p.fillRect(rect, look.colour);
    DrawBevel(p, rect, look.outer);
    // The inner ring steps in one pixel only when an outer ring was drawn. For example, Panel1
    // (694 x 388) gets a raised ring on x 0..693 and a lowered one on x 1..692.
    const QRect inner = look.outer == Bevel::None ? rect : rect.adjusted(1, 1, -1, -1);
    DrawBevel(p, inner, look.inner);
}

TBevelPanel::TBevelPanel(const PanelLook &look, QWidget *parent) : QWidget(parent), m_look(look) {}

void TBevelPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintPanel(p, rect(), m_look);
}

} // namespace vyr
