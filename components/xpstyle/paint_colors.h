#pragma once
// Colours of the four painters that the palette does not already name.
#include "components/xp/palette.h"

namespace vyr::xpstyle {

inline constexpr xp::TColor ButtonGradientTop = xp::ButtonFace;      // #F4F4EE
inline constexpr xp::TColor ButtonPressedGradientEnd = xp::clWhite;  // lighter toward the bottom
inline constexpr int ButtonCornerEllipse = 4;
inline constexpr int ButtonCaptionMargin = 3;

inline constexpr int StatusEdgeRows = 3;
inline constexpr int StatusEdgeStep = 38;  // percent per row toward the bar's colour
inline constexpr int StatusGrooveMix = 50; // groove and grip shade
inline constexpr int StatusGripWidth = 16;

} // namespace vyr::xpstyle
