/*
 * Paints a bitmap button: first the shared button face, then one frame of the glyph strip with its
 * caption centred over the face, all inside a saved canvas state.
 */
#include "components/xp/palette.h"
#include "components/xpstyle/paint_button_face.h"
#include "components/xpstyle/painters.h"

namespace vyr::xpstyle {

int BitButtonGlyphIndex(const TBitButtonState &state)
{
    // Frame 1 is used only when disabled and frame 2 only when held down, each only if the strip
    // has that many frames; a two-frame strip held down still shows frame 0.
    if (!state.Enabled && state.NumGlyphs > 1)
        return 1;
    if (state.LButtonDown && state.NumGlyphs > 2)
        return 2;
    return 0;
}

void PaintBitButton(TCanvas &canvas, const TRect &client, const TBitButtonState &state)
{
    xp::TCanvasStateSaver saved(canvas);
    canvas.SetFont(state.Font);
    PaintButtonFace(canvas, client, state);

    const TBitmap frame = GlyphOfStrip(state.Glyph, state.NumGlyphs, BitButtonGlyphIndex(state));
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
