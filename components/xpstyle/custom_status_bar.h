#pragma once
// The toolkit's status bar base class, as far as the XP style needs it: a status
// bar of ours derives from QWidget and from this, and the style recognises it,
// hooks it and paints it with PaintStatusBar.
#include <vector>

namespace vyr {

class TCustomStatusBar {
public:
    virtual ~TCustomStatusBar() = default;

    // Widths of the panels from left to right (the last one may fill the rest).
    virtual std::vector<int> PanelWidths() const = 0;
    // One text across the whole bar instead of panels.
    virtual bool SimplePanel() const { return false; }
    // Whether the bar offers a size grip (it shows only on a resizable form).
    virtual bool SizeGrip() const { return false; }
    // Pixels of empty border around the panels.
    virtual int BorderWidth() const { return 0; }
};

} // namespace vyr
