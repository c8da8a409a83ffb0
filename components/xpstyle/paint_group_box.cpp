/*
 * Paints a group box: a two-line frame in the control's colour, a rounded frame over it, then the
 * caption cutting across the top line on the control's colour. Nothing is drawn after a
 * mouse-tracking message, and the saver restores the canvas state when the painter returns.
 */
#include "components/xp/palette.h"
#include "components/xpstyle/paint_colors.h"
#include "components/xpstyle/painters.h"

#include <array>

namespace vyr::xpstyle {

bool IsMouseTrackingMessage(QEvent::Type msg)
{
    // A linear search over four message types; Paint and every other type give false.
    static constexpr std::array MouseMessages{QEvent::MouseMove, QEvent::Enter, QEvent::Leave,
                                              QEvent::MouseButtonRelease};
    for (const QEvent::Type m : MouseMessages)
        if (m == msg)
            return true;
    return false;
}

void PaintGroupBox(TCanvas &canvas, const TRect &client, const TGroupBoxState &state)
{
    if (IsMouseTrackingMessage(state.Msg))
        return;
    xp::TCanvasStateSaver saved(canvas);
    canvas.SetFont(state.Font);
    canvas.SetFontColor(state.ParentFont ? xp::GroupCaption : state.FontColor);

    // The toolkit's two-line frame goes under the control's colour.
    TRect r = client;
    // The frame starts half a text line down so its top line runs through the caption's middle; a
    // text height of 14 moves the top down 6 pixels.
    r.Top += canvas.TextHeight(QStringLiteral("H")) / 2 - 1;
    canvas.SetBrushStyle(xp::TBrushStyle::Clear);
    canvas.SetPenColor(state.Color);
    canvas.Rectangle(r);
    r.Shrink(1);
    canvas.Rectangle(r);
    canvas.SetPenColor(xp::GroupFrame);
    canvas.RoundRect(r, GroupFrameEllipse, GroupFrameEllipse);

    // The caption cuts the frame line, on the control's colour.
    canvas.SetBrushColor(state.Color);
    TRect text = client;
    text.Left += GroupCaptionLeft;
    // With DT_CALCRECT this call only measures and shrinks text to the caption's extent, so the
    // next call fills just that rectangle with the brush colour over the frame.
    canvas.DrawText(state.Caption, text, xp::DT_CALCRECT | xp::DT_SINGLELINE);
    canvas.DrawText(state.Caption, text, 0);
}

} // namespace vyr::xpstyle
