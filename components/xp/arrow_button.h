#pragma once
#include "components/xp/canvas.h"
#include "components/xp/marks.h"
#include "components/xp/palette.h"

namespace vyr::xp {

struct TArrowButtonState {
    bool Enabled = true;
    bool Hot = false;
    bool Pressed = false;
};

// The colours of the small arrow button in one state.
struct TArrowButtonLook {
    TColor Brush;
    TColor Pen;
    TColorQuad Frame;
    TColor ChevronPen;
};

TArrowButtonLook ArrowButtonLook(const TArrowButtonState &state);

// A small button with a chevron: rounded border, softened corners, a double frame
// inside and the chevron.
void DrawArrowButton(TCanvas &canvas, const TRect &r, const TArrowButtonState &state,
                     TChevronDirection direction, int size);

} // namespace vyr::xp
