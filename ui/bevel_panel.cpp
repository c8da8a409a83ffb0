#include "ui/bevel_panel.h"

#include <QPainter>

namespace vyr {
namespace {

const QColor BevelHighlight(255, 255, 255);
const QColor BevelShadow(128, 128, 128);

void DrawBevel(QPainter &p, const QRect &r, Bevel bevel)
{
    if (bevel == Bevel::None)
        return;
    const bool raised = bevel == Bevel::Raised;
    p.setPen(raised ? BevelHighlight : BevelShadow);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(raised ? BevelShadow : BevelHighlight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

} // namespace

void PaintPanel(QPainter &p, const QRect &rect, const PanelLook &look)
{
    p.save();
    p.fillRect(rect, look.colour);
    DrawBevel(p, rect, look.outer);
    const QRect inner = look.outer == Bevel::None ? rect : rect.adjusted(1, 1, -1, -1);
    DrawBevel(p, inner, look.inner);
    p.restore();
}

TBevelPanel::TBevelPanel(const PanelLook &look, QWidget *parent) : QWidget(parent), m_look(look) {}

void TBevelPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintPanel(p, rect(), m_look);
}

} // namespace vyr
