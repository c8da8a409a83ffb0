#pragma once
// The arithmetic of an XP menu item, apart from any drawing: how much an item
// grows when measured, where its image column, text area, check box and separator
// line lie, which highlight it takes, and how far the white end of a menu bar runs.
#include "components/xp/canvas.h"

#include <QSize>

namespace vyr::xpstyle {

using xp::TRect;

inline constexpr int MenuImageColumnWidth = 24;
// A drop-down item grows by the image column and 50 pixels more, and 5 in height.
inline constexpr int MenuExtraWidth = MenuImageColumnWidth + 50;
inline constexpr int MenuExtraHeight = 5;
// Caption, short-cut and separator line keep this far into the text area.
inline constexpr int MenuTextMargin = 6;
// The check box stands this far inside the image column; the mark is 9 by 10.
inline constexpr int MenuCheckInset = 3;
inline constexpr int MenuCheckMarkWidth = 9;
inline constexpr int MenuCheckMarkHeight = 10;
// How much of the bar colour the light end of a bar item's gradient takes.
inline constexpr int MenuBarGradientStart = 25;
// A disabled item's image is greyed and lightened by this much.
inline constexpr int MenuDisabledImageLightening = 20;

// The size of a measured item: a drop-down item grows, a menu bar item keeps
// what the toolkit measured.
QSize MeasureMenuItem(QSize measured, bool menuBarItem);

// The least width of a menu bar item whose caption is captionWidth wide: its image
// column, and the caption with its margin on both sides. The toolkit measures bar
// items for its own drawing, with narrower margins, which would cut the caption.
int MenuBarItemMinWidth(int captionWidth, bool hasImage);

// The two owner-draw states the painter looks at.
struct TOwnerDrawState {
    bool Selected = false; // odSelected
    bool HotLight = false; // odHotLight
};

// What the toolkit's item state means for the painter: a bar item under the mouse
// with its menu closed is hot-lit, one whose menu is open is selected; a drop-down
// item under the mouse or the keyboard is selected.
TOwnerDrawState OwnerDrawStateOf(bool menuBarItem, bool underCursor, bool menuOpen);

enum class TMenuHighlight {
    None,
    BarHot,      // orange gradient, top to bottom
    BarSelected, // blue gradient, top to bottom
    DropDown,    // light fill
};

TMenuHighlight MenuHighlightOf(bool menuBarItem, TOwnerDrawState state);

struct TMenuItemRects {
    TRect ImageColumn; // G: empty for a bar item without an image
    TRect TextArea;    // T
};

// The image column is 24 pixels wide, and 0 for a menu bar item without an image.
TMenuItemRects MenuItemRects(const TRect &item, bool menuBarItem, bool hasImage);

// The check box, inside the image column.
TRect MenuCheckBox(const TRect &imageColumn);
// Where the check mark is drawn inside the check box.
TRect MenuCheckMarkRect(const TRect &checkBox);

// A horizontal line from X1 up to, not including, X2.
struct TMenuLine {
    int X1 = 0;
    int X2 = 0;
    int Y = 0;
    friend constexpr bool operator==(const TMenuLine &, const TMenuLine &) = default;
};

// The separator's line: from 6 pixels into the text area to its right edge, half
// way down.
TMenuLine MenuSeparatorLine(const TRect &textArea);

// Where caption and short-cut are laid out: the text area narrowed on both sides.
TRect MenuCaptionRect(const TRect &textArea);

// The bar right of its last item, up to the form's client edge (clientRight, in
// the item's coordinates); empty when the item reaches that edge.
TRect MenuBarEndRect(const TRect &lastItem, int clientRight);

} // namespace vyr::xpstyle
