/*
 * Paints the face shared by the buttons. It lays down a base fill and a gradient band chosen by
 * the pressed look, then a rounded border, then an inner double frame for the first of hot,
 * focused or default that holds. Corner pixels and a focus rectangle follow. Each step draws over
 * the one before, so the order of the steps matters.
 */
#include "components/xpstyle/paint_button_face.h"

#include "components/xp/frames.h"
#include "components/xp/gradient.h"
#include "components/xp/palette.h"
#include "components/xpstyle/paint_colors.h"

namespace vyr::xpstyle {

bool ButtonLooksPressed(const TButtonState &state)
{
    // Holding the button with the mouse off it does not give the pressed look, unless Pressed is
    // set.
    return (state.LButtonDown && state.Hot) || state.Pressed;
}

namespace {

bool Held(const TButtonState &state) { return state.LButtonDown || state.Pressed; }

// The lower half under the mouse, else the lower three quarters.
TRect GradientBand(const TRect &r, const TButtonState &state)
{
    const int h = r.Bottom - r.Top;
    // For a 24-high button, the band starts at 12 when hot and not held, otherwise at 6.
    const int top = (state.Hot && !Held(state)) ? r.Top + h / 2 : r.Top + h / 4;
    return TRect{r.Left, top, r.Right, r.Bottom};
}

// The first of hot, focused and default that holds; nothing while held down.
const xp::TColorQuad *InnerFrame(const TButtonState &state)
{
    if (Held(state))
        return nullptr;
    if (state.Hot)
        return &xp::HotFrame;
    if (state.Focused || state.DefaultFrame)
        return &xp::FocusFrame;
    return nullptr;
}

} // namespace

void PaintButtonFace(TCanvas &canvas, const TRect &client, const TButtonState &state)
{
    xp::TCanvasStateSaver saved(canvas);
    TRect r = client;
    const TRect band = GradientBand(r, state);
    if (ButtonLooksPressed(state)) {
        canvas.FillRect(r, xp::ButtonPressed);
        xp::GradientFill(canvas, band, xp::TGradientDirection::TopToBottom, xp::ButtonPressed,
                         ButtonPressedGradientEnd);
    } else {
        canvas.FillRect(r, xp::clWhite);
        xp::GradientFill(canvas, band, xp::TGradientDirection::TopToBottom, ButtonGradientTop, xp::ButtonPressed);
    }

    // Clearing the brush makes RoundRect draw only the outline; the brush is made solid again for
    // the later fills.
    canvas.SetBrushStyle(xp::TBrushStyle::Clear);
    canvas.SetPenColor(xp::ButtonBorder);
    canvas.RoundRect(r, ButtonCornerEllipse, ButtonCornerEllipse);
    canvas.SetBrushStyle(xp::TBrushStyle::Solid);

    r.Shrink(1);
    if (const xp::TColorQuad *frame = InnerFrame(state))
        xp::DrawDoubleFrame(canvas, r, *frame);

    // Uses client rather than the shrunk r, so the corners treated are those of the outer border.
    xp::SetRoundCornerPixels(canvas, client, xp::ButtonBorder, state.ParentColor);

    if (state.Focused) {
        // The focus rectangle sits one pixel further in than the rectangle the inner frame was
        // drawn on.
        r.Shrink(1);
        canvas.DrawFocusRect(r);
    }
}

} // namespace vyr::xpstyle
