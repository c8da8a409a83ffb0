#include "components/xp/blend.h"
#include "components/xp/frames.h"
#include "components/xp/palette.h"
#include "components/xpstyle/paint_colors.h"
#include "components/xpstyle/painters.h"

namespace vyr::xpstyle {
namespace {

// Three rows graded from the edge colour toward the bar's colour along the top, and
// the second and third of them along the bottom.
void PaintEdge(TCanvas &canvas, int w, int h, TColor color)
{
    TRect r{-3, 0, w + 3, h + 1};
    for (int i = 0; i < StatusEdgeRows; ++i) {
        const TColor m = xp::BlendColor(canvas, xp::StatusEdge, color, StatusEdgeStep * i);
        xp::DrawBevelFrame(canvas, r, m, m);
    }
}

// A groove two pixels wide between two panels: dark on the left, white on the right.
void PaintGroove(TCanvas &canvas, int x, int h, int bw, TColor shade)
{
    canvas.FillRect(TRect{x - 1, 3, x + 3, h - 2});
    TRect groove{x, bw + 4, x + 2, h - bw - 3};
    xp::DrawBevelFrame(canvas, groove, shade, xp::clWindow);
}

// Six shaded dots in a triangle in the bottom-right corner, three in the bottom row.
void PaintSizeGrip(TCanvas &canvas, int w, int h, TColor shade)
{
    canvas.FillRect(TRect{w - StatusGripWidth, 3, w, h - 2});
    for (int n = 3; n >= 1; --n) {
        for (int j = 1; j <= n; ++j) {
            const int x = w - 3 - 4 * (j - 1);
            const int y = h - 3 - 4 * (3 - n);
            canvas.FillRect(TRect{x, y, x + 2, y + 2}, xp::clWindow);
            canvas.FillRect(TRect{x - 1, y - 1, x + 1, y + 1}, shade);
        }
    }
}

} // namespace

void PaintStatusBar(TCanvas &canvas, const TRect &window, const TStatusBarState &state)
{
    xp::TCanvasStateSaver saved(canvas);
    const int w = window.Width();
    const int h = window.Height();
    const int bw = state.BorderWidth;

    PaintEdge(canvas, w, h, state.Color);

    canvas.SetBrushColor(state.Color);
    if (bw > 0) {
        canvas.FillRect(TRect{bw, 3, w, bw + 3});
        canvas.FillRect(TRect{bw, h - 2 - bw, w, h - 2});
    }
    canvas.FillRect(TRect{bw, 3, bw + 1, h - 2});

    const TColor shade = xp::BlendColor(canvas, xp::StatusEdge, state.Color, StatusGrooveMix);
    if (!state.SimplePanel) {
        int x = bw;
        for (std::size_t i = 0; i + 1 < state.PanelWidths.size(); ++i) {
            x += state.PanelWidths[i];
            PaintGroove(canvas, x, h, bw, shade);
        }
    }

    if (state.SizeGrip && state.FormSizeable)
        PaintSizeGrip(canvas, w, h, shade);
}

} // namespace vyr::xpstyle
