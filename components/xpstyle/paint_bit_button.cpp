#include "components/xp/palette.h"
#include "components/xpstyle/paint_button_face.h"
#include "components/xpstyle/painters.h"

namespace vyr::xpstyle {

int BitButtonGlyphIndex(const TBitButtonState &state)
{
    if (!state.Enabled && state.NumGlyphs > 1)
        return 1;
    if (state.LButtonDown && state.NumGlyphs > 2)
        return 2;
    return 0;
}

namespace {

// One of the glyph's images, copied into a bitmap of its own.
TBitmap GlyphFrame(const TBitButtonState &state)
{
    TBitmap frame;
    if (state.Glyph.IsEmpty() || state.NumGlyphs < 1)
        return frame;
    const int width = state.Glyph.Width() / state.NumGlyphs;
    const int index = BitButtonGlyphIndex(state);
    frame.Image = state.Glyph.Image.copy(index * width, 0, width, state.Glyph.Height());
    frame.FixedTransparentColor = state.Glyph.FixedTransparentColor;
    return frame;
}

} // namespace

void PaintBitButton(TCanvas &canvas, const TRect &client, const TBitButtonState &state)
{
    xp::TCanvasStateSaver saved(canvas);
    canvas.SetFont(state.Font);
    PaintButtonFace(canvas, client, state);

    const TBitmap frame = GlyphFrame(state);
    canvas.SetFontColor(state.Enabled ? state.FontColor : xp::DisabledText);
    canvas.SetBrushStyle(xp::TBrushStyle::Clear);
    xp::TGlyphCaptionStyle style;
    style.Spacing = state.Spacing;
    style.Layout = state.Layout;
    style.Pressed = state.LButtonDown || state.Pressed;
    style.Centred = true;
    xp::DrawGlyphAndCaption(canvas, client, frame, state.Caption, style);
}

} // namespace vyr::xpstyle
