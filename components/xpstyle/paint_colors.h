#pragma once
// Colours and metrics of the painters that the palette does not already name.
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

inline constexpr int CheckBoxSize = 13;

inline constexpr int RadioButtonSize = 14;
inline constexpr int RadioCellWidth = 15;       // the picture's cells, side by side
inline constexpr int RadioFirstCellLeft = 1;    // unchecked, inside its cell's margin
inline constexpr int RadioHotCellLeft = 31;     // hot unchecked
inline constexpr int RadioCentre = 6;           // from a cell's left edge and ...
inline constexpr int RadioCentreRow = 7;        // ... its top row
inline constexpr int RadioRingMix = 50;         // ring edge toward the control's colour
inline constexpr char RadioButtonResource[] = ":/components/XP_BMP_RADIOBUTTON.bmp";

inline constexpr int GroupCaptionLeft = 8;
inline constexpr int GroupFrameEllipse = 6;

inline constexpr int ToolListSpacing = 2;  // glyph left of the caption
inline constexpr int ToolStackSpacing = 1; // glyph above the caption
inline constexpr int ToolDividerInset = 3;

inline constexpr int TabSpacing = 4;
inline constexpr int TabCornerEllipse = 4;
inline constexpr int TabActiveWiden = 2;
inline constexpr int TabExtraRows = 4;   // built taller, the bottom rows left out of the copy
inline constexpr int TabCutRows = 3;
inline constexpr int TabHotBarRows = 3;
inline constexpr int TabFocusInset = 3;
inline constexpr int PageBodyOverlap = 2; // the body starts this far above the display area

} // namespace vyr::xpstyle
