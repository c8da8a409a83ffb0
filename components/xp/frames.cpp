/*
 * Draws one-pixel bevelled frames and corner pixels on a canvas. DrawDoubleFrame runs
 * DrawBevelFrame twice on a copy of r, so the first call's shrink sets the second frame one pixel
 * inside the first.
 */
#include "components/xp/frames.h"

#include "components/xp/blend.h"

namespace vyr::xp {

void DrawBevelFrame(TCanvas &canvas, TRect &r, TColor topLeft, TColor bottomRight)
{
    const int x1 = r.Right - 1;
    const int y1 = r.Bottom - 1;
    // The top-left colour stops one short of the far corners, which the bottom-right colour owns:
    // for r (0,0,4,3) the left column covers y 0..1, the top row x 0..2, the right column x 3, y
    // 0..2, and the bottom row y 2, x 0..3.
    canvas.FillRect({r.Left, r.Top, r.Left + 1, y1}, topLeft);       // left column, up to y1 - 1
    canvas.FillRect({r.Left, r.Top, x1, r.Top + 1}, topLeft);        // top row, up to x1 - 1
    canvas.FillRect({x1, r.Top, x1 + 1, y1 + 1}, bottomRight);       // right column
    canvas.FillRect({r.Left, y1, x1 + 1, y1 + 1}, bottomRight);      // bottom row
    r.Shrink(1);
}

void DrawDoubleFrame(TCanvas &canvas, const TRect &r, const TColorQuad &quad)
{
    TRect frame = r;
    DrawBevelFrame(canvas, frame, quad.OuterTopLeft, quad.OuterBottomRight);
    DrawBevelFrame(canvas, frame, quad.InnerTopLeft, quad.InnerBottomRight);
}

void SetCornerPixels(TCanvas &canvas, const TRect &r, TColor a, TColor b)
{
    const TColor m = BlendColor(canvas, a, b, 50);
    canvas.SetPixel(r.Left, r.Top, m);
    canvas.SetPixel(r.Right - 1, r.Top, m);
    canvas.SetPixel(r.Left, r.Bottom - 1, m);
    canvas.SetPixel(r.Right - 1, r.Bottom - 1, m);
}

void SetRoundCornerPixels(TCanvas &canvas, const TRect &r, TColor a, TColor b)
{
    const TColor m = BlendColor(canvas, a, b, 50);
    // Each rounding offset is mirrored into all four corners, measured inward from r's edges.
    for (const TPixelOffset &o : CornerRounding) {
        canvas.SetPixel(r.Left + o.X, r.Top + o.Y, m);
        canvas.SetPixel(r.Right - 1 - o.X, r.Top + o.Y, m);
        canvas.SetPixel(r.Left + o.X, r.Bottom - 1 - o.Y, m);
        canvas.SetPixel(r.Right - 1 - o.X, r.Bottom - 1 - o.Y, m);
    }
}

} // namespace vyr::xp
