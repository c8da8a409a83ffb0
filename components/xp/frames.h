#pragma once
#include "components/xp/canvas.h"
#include "components/xp/palette.h"

namespace vyr::xp {

// A one-pixel frame: left column and top row in topLeft, right column and bottom
// row in bottomRight; then r shrinks by 1.
void DrawBevelFrame(TCanvas &canvas, TRect &r, TColor topLeft, TColor bottomRight);

// Two nested bevel frames from a colour quadruple; r itself is left alone.
void DrawDoubleFrame(TCanvas &canvas, const TRect &r, const TColorQuad &quad);

// The four corner pixels of r in the half-way colour of a and b.
void SetCornerPixels(TCanvas &canvas, const TRect &r, TColor a, TColor b);

// The three pixels of each corner of the corner rounding table, in the half-way
// colour of a (a rounded border) and b (its background).
void SetRoundCornerPixels(TCanvas &canvas, const TRect &r, TColor a, TColor b);

} // namespace vyr::xp
