#pragma once
// The face both button painters share: gradient, pressed look, border, the frame
// of the first state that holds, rounded corners and the focus rectangle.
#include "components/xpstyle/painters.h"

namespace vyr::xpstyle {

// True when the button shows the pressed look.
bool ButtonLooksPressed(const TButtonState &state);

void PaintButtonFace(TCanvas &canvas, const TRect &client, const TButtonState &state);

} // namespace vyr::xpstyle
