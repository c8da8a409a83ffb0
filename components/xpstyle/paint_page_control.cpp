/*
 * Paints a page control's body and the strip behind its tabs, then every tab through PaintTab.
 * Body and strip are skipped after mouse-tracking messages, but the tabs are repainted every time
 * so that a hot tab follows the mouse.
 */
#include "components/xp/palette.h"
#include "components/xpstyle/paint_colors.h"
#include "components/xpstyle/painters.h"

namespace vyr::xpstyle {

void PaintPageControl(TCanvas &canvas, const TRect &client, const TPageControlState &state)
{
    if (!IsMouseTrackingMessage(state.Msg)) {
        xp::TCanvasStateSaver saved(canvas);
        // The body's top rises PageBodyOverlap above the display area, and the tabs drawn
        // afterwards lie over its border.
        const int stripBottom = state.DisplayArea.Top - PageBodyOverlap;
        TRect body = client;
        body.Top = stripBottom;
        canvas.SetBrushColor(xp::PageBody);
        canvas.SetPenColor(xp::PageBorder);
        canvas.Rectangle(body);
        TRect strip = client;
        strip.Bottom = stripBottom;
        canvas.FillRect(strip, state.ParentColor);
    }
    // The active tab last, so that it lies over its neighbours.
    for (int i = 0; i < int(state.Tabs.size()); ++i)
        if (i != state.ActiveIndex)
            PaintTab(canvas, state, i);
    // An ActiveIndex outside the tabs, such as -1, draws no tab last.
    if (state.ActiveIndex >= 0 && state.ActiveIndex < int(state.Tabs.size()))
        PaintTab(canvas, state, state.ActiveIndex);
}

} // namespace vyr::xpstyle
