#pragma once
#include "components/xp/color.h"

#include <array>

// The fixed colours of the XP look, in one place: the frame quadruples, the pixel
// offset tables and every other colour the primitives and painters use.
namespace vyr::xp {

// Read as (outer top-left, inner top-left, outer bottom-right, inner bottom-right)
// by DrawDoubleFrame.
struct TColorQuad {
    TColor OuterTopLeft;
    TColor InnerTopLeft;
    TColor OuterBottomRight;
    TColor InnerBottomRight;
};

inline constexpr TColorQuad FocusFrame{0x00F6D4BC, 0x00F6D4BC, 0x00EE8269, 0x00EBBB9D};
inline constexpr TColorQuad HotFrame{0x0095DDFE, 0x0089D8FD, 0x000097E5, 0x003BB7F9};
inline constexpr TColorQuad TabFrame{0x00FFFFFF, 0x00EAF5F5, 0x00C4D0D5, 0x00D6DFE2};
inline constexpr TColorQuad FlatFrame{0x00FFFFFF, 0x00EAF5F5, 0x00D6E1E4, 0x00E8F0F0};
inline constexpr TColorQuad CheckFrame{0x00D6DFE2, 0x00EAF0F0, 0x00EAF5F5, 0x00EAF5F5};
inline constexpr TColorQuad ArrowFrame{0x00FCD8C9, 0x00FCD8C9, 0x00FBCDB2, 0x00FBD1B6};
inline constexpr TColorQuad ArrowHotFrame{0x00FEF0DD, 0x00FDEDDC, 0x00FCE2C2, 0x00FEE8C4};
inline constexpr TColorQuad ArrowDownFrame{0x00F0A47C, 0x00F4A683, 0x00EEB2A2, 0x00EEA797};
inline constexpr TColorQuad ArrowOffFrame{0x00ECF1F1, 0x00EAF0F0, 0x00E3EBEB, 0x00E4ECEC};

struct TPixelOffset {
    int X;
    int Y;
};

// The three pixels of each corner that SetRoundCornerPixels softens.
inline constexpr std::array<TPixelOffset, 3> CornerRounding{{{0, 1}, {1, 1}, {1, 0}}};

// The outermost edge pixels of the radio button's ring, from its centre (mirrored
// into the four quadrants).
inline constexpr std::array<TPixelOffset, 4> RadioRingEdge{{{2, 6}, {4, 5}, {5, 4}, {6, 2}}};

// Small arrow button (combo box drop-down).
inline constexpr TColor ArrowBrushOff = 0x00E6EDED;     // #EDEDE6
inline constexpr TColor ArrowBrushPressed = 0x00F2AC93; // #93ACF2
inline constexpr TColor ArrowBrushHot = 0x00FEEAD2;     // #D2EAFE
inline constexpr TColor ArrowBrush = 0x00FBD3C1;        // #C1D3FB
inline constexpr TColor ArrowPenOff = 0x00DBE5E5;       // #E5E5DB
inline constexpr TColor ArrowPenPressed = 0x00D99285;   // #8592D9
inline constexpr TColor ArrowPen = 0x00E7B9A5;          // #A5B9E7
inline constexpr TColor ChevronPenOff = 0x00C2C9C9;     // #C9C9C2
inline constexpr TColor ChevronPen = 0x0085644D;        // #4D6485, also the flat buttons' arrow

// Buttons.
inline constexpr TColor ButtonBorder = 0x00743C00;   // #003C74
inline constexpr TColor ButtonFace = 0x00EEF4F4;     // #F4F4EE
inline constexpr TColor ButtonPressed = 0x00DFCCCD;  // #CDCCDF, pressed face and gradient end
inline constexpr TColor ButtonDownFace = 0x00DBE3E3; // #E3E3DB
inline constexpr TColor DisabledText = 0x0092A1A1;   // #A1A192, also disabled borders and separators

// Edit frame.
inline constexpr TColor EditLine = 0x00C39D75; // #759DC3

// Check box.
inline constexpr TColor CheckBorder = 0x0080511C;   // #1C5180
inline constexpr TColor CheckGreen = 0x0021A121;    // #21A121, check mark and hot grayed fill
inline constexpr TColor CheckGrayed = 0x0072C173;   // #73C172

// Radio button.
inline constexpr TColor RadioRing = 0x00815421; // #215481

// Group box.
inline constexpr TColor GroupCaption = 0x00A64D28; // #284DA6
inline constexpr TColor GroupFrame = 0x0099A8AC;   // #ACA899

// Page control and tabs.
inline constexpr TColor PageBody = 0x00F6F7F8;   // #F8F7F6
inline constexpr TColor PageBorder = 0x009C9B91; // #919B9C
inline constexpr TColor TabBorder = 0x00B4A791;  // #91A7B4
inline constexpr TColor TabHotBar = HotFrame.InnerBottomRight;     // #F9B73B
inline constexpr TColor TabHotBarDark = HotFrame.OuterBottomRight; // #E59700
inline constexpr TColor TabHotBarLight = HotFrame.InnerTopLeft;    // #FDD889

// Status bar.
inline constexpr TColor StatusEdge = 0x00859395; // #959385

// Menus.
inline constexpr TColor MenuColumnEnd = 0x00E4AD87;  // #87ADE4, image column gradient, bar selection
inline constexpr TColor MenuSelection = 0x00800000;  // #000080, selection box and check border
inline constexpr TColor MenuBarHot = 0x0097D4FF;     // #FFD497
inline constexpr TColor MenuItemFill = 0x00C2EEFF;   // #FFEEC2
inline constexpr TColor MenuCheckHot = 0x003E80FE;   // #FE803E
inline constexpr TColor MenuCheck = 0x006FC0FF;      // #FFC06F
inline constexpr TColor MenuSeparator = 0x00CB8C6A;  // #6A8CCB

} // namespace vyr::xp
