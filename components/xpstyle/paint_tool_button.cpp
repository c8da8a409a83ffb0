/*
 * Paints a tool-bar button, or the gap of a separator or divider. PaintToolButton frames the
 * client in the bar colour when the button is hot or down or the bar is not flat. It hands gaps to
 * PaintGap, and otherwise fills a TFlatButtonFace from the state and the image ToolButtonImage
 * chooses, for DrawFlatButtonFace to draw.
 */
#include "components/xp/frames.h"
#include "components/xp/palette.h"
#include "components/xpstyle/paint_colors.h"
#include "components/xpstyle/painters.h"

namespace vyr::xpstyle {
namespace {

const TBitmap *ImageAt(const TImageList &list, int index)
{
    // Any index outside the list gives null.
    if (list.empty() || index < 0 || size_t(index) >= list.size())
        return nullptr;
    return &list[size_t(index)];
}

// A separator is a gap in the bar's colour; a divider adds a groove in its middle.
void PaintGap(TCanvas &canvas, const TRect &client, const TToolButtonState &state)
{
    canvas.FillRect(client, state.BarColor);
    // A plain separator ends with the fill; only a divider gets the groove.
    if (state.Style != TToolButtonStyle::Divider)
        return;
    const int mid = client.Width() / 2;
    // The groove is two pixels wide round the middle; a client 8 wide gives left 3 and right 5.
    TRect groove{mid - 1, ToolDividerInset, mid + 1, client.Height() - ToolDividerInset};
    xp::DrawBevelFrame(canvas, groove, xp::DisabledText, xp::clWindow);
}

} // namespace

TBitmap ToolButtonImage(const TToolButtonState &state)
{
    if (state.ImageIndex < 0)
        return {};
    // A list that is set but lacks the index shows no image, as an unset list would.
    const TImageList *list = nullptr;
    // The hot list is used for an enabled button under the mouse, else the normal list while
    // enabled, else the disabled list. An enabled hot button with no hot list falls back to the
    // normal list, but a disabled button with no disabled list shows nothing.
    if (state.Enabled && state.MouseInside && !state.HotImages.empty())
        list = &state.HotImages;
    else if (state.Enabled && !state.Images.empty())
        list = &state.Images;
    else if (!state.Enabled && !state.DisabledImages.empty())
        list = &state.DisabledImages;
    const TBitmap *image = list ? ImageAt(*list, state.ImageIndex) : nullptr;
    return image ? *image : TBitmap{};
}

void PaintToolButton(TCanvas &canvas, const TRect &client, const TToolButtonState &state)
{
    xp::TCanvasStateSaver saved(canvas);
    const bool hot = state.MouseInside;
    // On a flat bar the frame shows only while the button is hot or down.
    if (hot || state.Down || !state.BarFlat) {
        canvas.SetBrushColor(state.BarColor);
        canvas.FrameRect(client);
    }
    if (state.Style == TToolButtonStyle::Separator || state.Style == TToolButtonStyle::Divider) {
        PaintGap(canvas, client, state);
        return;
    }

    TFlatButtonFace face;
    face.Font = state.BarFont;
    face.FontColor = state.FontColor;
    face.Glyph = ToolButtonImage(state);
    if (state.ShowCaptions)
        face.Caption = state.Caption;
    // List mode puts the glyph left of an uncentred caption; otherwise the glyph sits above a
    // centred caption.
    face.Layout = state.List ? xp::TGlyphLayout::GlyphLeft : xp::TGlyphLayout::GlyphTop;
    face.Spacing = state.List ? ToolListSpacing : ToolStackSpacing;
    face.Centred = !state.List;
    face.Background = state.BarColor;
    face.Arrow = state.Style == TToolButtonStyle::DropDown;
    face.Flat = state.BarFlat;
    face.Enabled = state.Enabled;
    face.Down = state.Down;
    // Pressed holds only while the mouse is inside with the left button held, so dragging out
    // drops the pressed look.
    face.Pressed = hot && state.MouseButtonHeld;
    face.Hot = hot;
    DrawFlatButtonFace(canvas, client, face);
}

} // namespace vyr::xpstyle
