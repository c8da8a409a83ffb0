/*
 * Paints a push button: the face comes from PaintButtonFace, then the caption is drawn on one
 * line, centred inside ButtonCaptionMargin on each side, ellipsised when too long and in the
 * disabled colour when the button is disabled.
 */
#include "components/xp/frames.h"
#include "components/xp/gradient.h"
#include "components/xp/palette.h"
#include "components/xpstyle/paint_button_face.h"
#include "components/xpstyle/paint_colors.h"
#include "components/xpstyle/painters.h"

namespace vyr::xpstyle {

void PaintPushButton(TCanvas &canvas, const TRect &client, const TButtonState &state)
{
    xp::TCanvasStateSaver saved(canvas);
    PaintButtonFace(canvas, client, state);

    canvas.SetFont(state.Font);
    canvas.SetFontColor(state.Enabled ? state.FontColor : xp::DisabledText);
    TRect text = client;
    text.Left += ButtonCaptionMargin;
    text.Right -= ButtonCaptionMargin;
    // A clear brush lays the caption on the face without a background box.
    canvas.SetBrushStyle(xp::TBrushStyle::Clear);
    canvas.DrawText(state.Caption, text, xp::DT_CENTER | xp::DT_VCENTER | xp::DT_SINGLELINE | xp::DT_END_ELLIPSIS);
}

} // namespace vyr::xpstyle
