#pragma once
// What the painters' adapters read of any control: its surfaces and its colours.
#include "components/xp/canvas.h"

class QWidget;

namespace vyr::xpstyle {

// (0, 0, client width, client height).
xp::TRect ClientRect(const QWidget &w);
// (0, 0, Width, Height): the whole window, border included.
xp::TRect WindowRect(const QWidget &w);
// The control's Color: what its text stands on (a scroll area's viewport).
xp::TColor ControlColor(const QWidget &w);
// The colour of what the control stands on.
xp::TColor ParentColor(const QWidget &w);
// The colour the control shows: its own when it fills its background, otherwise
// its parent's, which shows through (the toolkit's parent colour).
xp::TColor ShownColor(const QWidget &w);
// Where the mouse is, in the control's coordinates.
QPoint MousePosition(const QWidget &w);

} // namespace vyr::xpstyle
