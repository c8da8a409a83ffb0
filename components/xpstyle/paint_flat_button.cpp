/*
 * Paints flat and speed buttons. PaintSpeedButton turns the speed button's state into a face
 * description, with the glyph picked from a strip, and DrawFlatButtonFace draws that face. The
 * face is filled only when its brush differs from the background. An optional drop-down arrow
 * follows, then the glyph and caption, an inner frame in resting states, and corner pixels. Brush
 * and pen come from the flags in a fixed order of priority.
 */
#include "components/xp/blend.h"
#include "components/xp/frames.h"
#include "components/xp/marks.h"
#include "components/xp/palette.h"
#include "components/xpstyle/paint_colors.h"
#include "components/xpstyle/painters.h"

namespace vyr::xpstyle {
namespace {

TColor FaceBrush(const TCanvas &canvas, const TFlatButtonFace &f)
{
    // Priority: a disabled flat button shows the background; then held-pressed takes a 50 percent
    // blend; then down; then hot or non-flat takes the plain face.
    if (!f.Enabled && f.Flat)
        return f.Background;
    if (f.Pressed)
        return xp::BlendColor(canvas, xp::ButtonDownFace, xp::ButtonFace, 50);
    if (f.Down)
        return xp::ButtonDownFace;
    if (f.Hot || !f.Flat)
        return xp::ButtonFace;
    return f.Background;
}

TColor FacePen(const TFlatButtonFace &f)
{
    // A non-flat button always keeps its border. A flat one shows it only when enabled and hot,
    // shows a darker line when down, and otherwise uses the background, so the outline vanishes.
    if (!f.Flat)
        return xp::ButtonBorder;
    if (!f.Enabled)
        return f.Background;
    if (f.Hot)
        return xp::ButtonBorder;
    if (f.Down)
        return xp::DisabledText;
    return f.Background;
}

// The separator and the chevron of a drop-down button; returns the content rectangle.
TRect DrawDropDownArrow(TCanvas &canvas, const TRect &r, bool hot)
{
    if (hot) {
        // The two-pixel separator, 12 to 14 pixels from the right edge, is shown only while hot.
        // The chevron always takes the span from 12 to 4 pixels from the right.
        TRect separator{r.Right - 14, r.Top + 3, r.Right - 12, r.Bottom - 2};
        xp::DrawBevelFrame(canvas, separator, xp::DisabledText, xp::clWindow);
    }
    canvas.SetPenColor(xp::ChevronPen);
    xp::DrawChevron(canvas, TRect{r.Right - 12, r.Top + 3, r.Right - 4, r.Bottom - 3}, xp::TChevronDirection::Down, 0);
    // Content stops 15 pixels short of the right edge, left of both the separator and the chevron.
    return TRect{r.Left, r.Top, r.Right - 15, r.Bottom};
}

} // namespace

void DrawFlatButtonFace(TCanvas &canvas, const TRect &r, const TFlatButtonFace &f)
{
    xp::TCanvasStateSaver saved(canvas);
    canvas.SetFont(f.Font);
    canvas.SetFontColor(f.FontColor);
    const TColor brush = FaceBrush(canvas, f);
    canvas.SetPenColor(FacePen(f));
    // Resolved colours are compared, so a brush that equals the background skips both fill and
    // outline and leaves the parent showing through.
    if (canvas.Resolve(brush) == canvas.Resolve(f.Background)) {
        canvas.SetBrushStyle(xp::TBrushStyle::Clear);
    } else {
        canvas.SetBrushColor(brush);
        canvas.RoundRect(r, ButtonCornerEllipse, ButtonCornerEllipse);
    }

    const TRect content = f.Arrow ? DrawDropDownArrow(canvas, r, f.Hot) : r;
    if (!f.Enabled)
        canvas.SetFontColor(xp::DisabledText);
    canvas.SetBrushStyle(xp::TBrushStyle::Clear);
    xp::TGlyphCaptionStyle style;
    style.Spacing = f.Spacing;
    style.Layout = f.Layout;
    style.Pressed = f.Down || (f.Pressed && f.Hot);
    style.Centred = f.Centred;
    xp::DrawGlyphAndCaption(canvas, content, f.Glyph, f.Caption, style);

    if (f.Enabled && !f.Pressed && !f.Down) {
        const TRect inner = r.Shrunk(1);
        // A flat button that is hot, or a non-flat one that is not, gets the flat frame; only a
        // non-flat hot button gets the hot frame.
        if (f.Flat == f.Hot)
            xp::DrawDoubleFrame(canvas, inner, xp::FlatFrame);
        else if (!f.Flat && f.Hot)
            xp::DrawDoubleFrame(canvas, inner, xp::HotFrame);
    }

    // Corners are drawn in the border colour whenever the outline is visible; a flat button that
    // is down but not hot gets the darker colour matching its pen.
    if (!f.Flat || (f.Hot && f.Enabled))
        xp::SetRoundCornerPixels(canvas, r, xp::ButtonBorder, f.Background);
    else if (f.Down && f.Enabled)
        xp::SetRoundCornerPixels(canvas, r, xp::DisabledText, f.Background);
}

int SpeedButtonGlyphIndex(const TSpeedButtonState &state)
{
    // Same order as the bitmap button, plus frame 3 for a down button when the strip has at least
    // four frames.
    if (!state.Enabled && state.NumGlyphs > 1)
        return 1;
    if (state.LButtonDown && state.NumGlyphs > 2)
        return 2;
    if (state.Down && state.NumGlyphs > 3)
        return 3;
    return 0;
}

void PaintSpeedButton(TCanvas &canvas, const TRect &client, const TSpeedButtonState &state)
{
    TFlatButtonFace face;
    face.Glyph = GlyphOfStrip(state.Glyph, state.NumGlyphs, SpeedButtonGlyphIndex(state));
    face.Caption = state.Caption;
    face.Layout = state.Layout;
    face.Background = state.ParentColor;
    face.Spacing = state.Spacing;
    face.Flat = state.Flat;
    face.Enabled = state.Enabled;
    face.Down = state.Down;
    // Pressed means the mouse is on the button with the left button held, or the hook reports the
    // button pressed.
    face.Pressed = (state.Hot && state.MouseButtonHeld) || state.Pressed;
    face.Hot = state.Hot;
    face.Centred = true;
    face.Font = state.Font;
    face.FontColor = state.FontColor;
    DrawFlatButtonFace(canvas, client, face);
}

} // namespace vyr::xpstyle
