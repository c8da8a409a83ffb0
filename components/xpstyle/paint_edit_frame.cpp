#include "components/xp/frames.h"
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
    // The toolkit's frame is rounded: its corners reach one pixel further in than
    // its sides, and would stay as a stray pixel in each corner.
    xp::SetCornerPixels(canvas, r.Shrunk(1), state.ControlColor, state.ControlColor);
}

} // namespace vyr::xpstyle
