#include "components/xp/palette.h"
#include "components/xpstyle/painters.h"

namespace vyr::xpstyle {

// The two-pixel sunken edge becomes a one-pixel blue line with a one-pixel ring of
// the control's own colour inside it.
void PaintEditFrame(TCanvas &canvas, const TRect &window, const TEditFrameState &state)
{
    if (!state.Combo && !state.SunkenEdge)
        return;
    xp::TCanvasStateSaver saved(canvas);
    canvas.SetBrushStyle(xp::TBrushStyle::Clear);
    canvas.SetPenColor(xp::EditLine);
    TRect r = window;
    canvas.Rectangle(r);
    r.Shrink(1);
    canvas.SetPenColor(state.ControlColor);
    canvas.Rectangle(r);
}

} // namespace vyr::xpstyle
