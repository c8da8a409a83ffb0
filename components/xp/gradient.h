#pragma once
#include "components/xp/canvas.h"

namespace vyr::xp {

enum class TGradientDirection { TopToBottom = 1, LeftToRight = 3 };

inline constexpr int GradientBands = 256;

// Colour of band i (0..255): start + (i x (end - start)) / 255 per channel,
// truncated toward zero; start and end must be RGB.
TColor GradientBandColor(TColor start, TColor end, int i);

// Band i of a gradient over r, kept inside r (for 255 rows or more the last band
// would otherwise reach past r's far edge). It may be empty.
TRect GradientBand(const TRect &r, TGradientDirection direction, int i);

// Fills r with 256 bands from start to end (system colours resolved first).
void GradientFill(TCanvas &canvas, const TRect &r, TGradientDirection direction, TColor start, TColor end);

} // namespace vyr::xp
