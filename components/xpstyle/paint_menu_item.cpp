/*
 * Paints one menu item, on the bar or in a drop-down. It lays down a window-coloured ground and
 * the image column, which is plain on the bar and a gradient in drop-downs. The highlight, check
 * box and image follow, then either the separator line or the caption and shortcut. PaintMenuItem
 * takes its layout from MenuItemRects and its highlight kind from MenuHighlightOf, and calls the
 * helpers in that order so each layer lies on the one before.
 */
#include "components/xpstyle/paint_menu_item.h"

#include "components/xp/blend.h"
#include "components/xp/glyph_caption.h"
#include "components/xp/gradient.h"
#include "components/xp/marks.h"
#include "components/xp/palette.h"

namespace vyr::xpstyle {
namespace {

using xp::TColor;

// A highlighted item gets a selection-coloured outline round the whole item, and each fill starts
// one pixel inside it so that the outline stays visible.
void PaintHighlight(TCanvas &canvas, const TRect &item, TMenuHighlight highlight)
{
    if (highlight == TMenuHighlight::None)
        return;
    canvas.SetPenColor(xp::MenuSelection);
    canvas.Rectangle(item);
    const TRect inside = item.Shrunk(1);
    switch (highlight) {
    case TMenuHighlight::BarHot:
        // The fill runs top to bottom from a blend of the window colour and the hot colour,
        // weighted by MenuBarGradientStart, to the full hot colour.
        xp::GradientFill(canvas, inside, xp::TGradientDirection::TopToBottom,
                         xp::BlendColor(canvas, xp::clWindow, xp::MenuBarHot, MenuBarGradientStart), xp::MenuBarHot);
        break;
    case TMenuHighlight::BarSelected:
        xp::GradientFill(canvas, inside, xp::TGradientDirection::TopToBottom,
                         xp::BlendColor(canvas, xp::clWindow, xp::MenuColumnEnd, MenuBarGradientStart),
                         xp::MenuColumnEnd);
        break;
    case TMenuHighlight::DropDown:
        canvas.FillRect(inside, xp::MenuItemFill);
        break;
    case TMenuHighlight::None:
        break;
    }
}

void PaintCheckBox(TCanvas &canvas, const TRect &imageColumn, bool highlighted)
{
    const TRect box = MenuCheckBox(imageColumn);
    canvas.SetPenColor(xp::MenuSelection);
    // The fill switches to the hot check colour while the item has any highlight.
    canvas.SetBrushColor(highlighted ? xp::MenuCheckHot : xp::MenuCheck);
    canvas.Rectangle(box);
    canvas.SetPenColor(xp::clBlack);
    xp::DrawCheckMark(canvas, MenuCheckMarkRect(box));
}

void PaintImage(TCanvas &canvas, const TRect &imageColumn, const TMenuItemState &state)
{
    if (state.Image.IsEmpty())
        return;
    TBitmap image = state.Image;
    // Disabled items show the image greyed, lightened by MenuDisabledImageLightening.
    if (!state.Enabled)
        xp::GreyBitmap(image, MenuDisabledImageLightening);
    canvas.SetBrushStyle(xp::TBrushStyle::Clear);
    // With an empty caption, only the glyph is placed in the image column.
    xp::DrawGlyphAndCaption(canvas, imageColumn, image, QString(), {0, xp::TGlyphLayout::GlyphLeft, false, true});
}

void PaintSeparator(TCanvas &canvas, const TRect &textArea)
{
    const TMenuLine line = MenuSeparatorLine(textArea);
    canvas.SetPenColor(xp::MenuSeparator);
    canvas.MoveTo(line.X1, line.Y);
    canvas.LineTo(line.X2, line.Y);
}

void PaintText(TCanvas &canvas, const TRect &textArea, const TMenuItemState &state)
{
    canvas.SetBrushStyle(xp::TBrushStyle::Clear);
    canvas.SetFontColor(state.Enabled ? xp::clMenuText : xp::clGrayText);
    QFont font = state.Font;
    // setBold(false) also clears bold from a font that came in bold, so only Default items are
    // bold.
    font.setBold(state.Default);
    canvas.SetFont(font);
    TRect caption = MenuCaptionRect(textArea);
    canvas.DrawText(state.Caption, caption, xp::DT_SINGLELINE | xp::DT_VCENTER);
    // Menu-bar items never show a shortcut. In a drop-down, the shortcut is drawn right-aligned in
    // the same caption rectangle, and DT_NOPREFIX draws an "&" in it as it stands.
    if (!state.MenuBarItem && !state.ShortCut.isEmpty()) {
        TRect shortCut = MenuCaptionRect(textArea);
        canvas.DrawText(state.ShortCut, shortCut, xp::DT_SINGLELINE | xp::DT_VCENTER | xp::DT_RIGHT | xp::DT_NOPREFIX);
    }
}

} // namespace

void PaintMenuItem(TCanvas &canvas, const TRect &item, const TMenuItemState &state)
{
    xp::TCanvasStateSaver saved(canvas);
    const TMenuItemRects rects = MenuItemRects(item, state.MenuBarItem, state.HasImage);
    const TMenuHighlight highlight = MenuHighlightOf(state.MenuBarItem, state.DrawState);

    canvas.SetBrushColor(xp::clWindow);
    canvas.FillRect(item);
    // FillRect uses the window brush just set, so the bar's image column stays the plain ground
    // colour.
    if (state.MenuBarItem)
        canvas.FillRect(rects.ImageColumn);
    else
        xp::GradientFill(canvas, rects.ImageColumn, xp::TGradientDirection::LeftToRight, xp::clWindow,
                         xp::MenuColumnEnd);
    PaintHighlight(canvas, item, highlight);
    // Check boxes appear only in drop-downs; a checked bar item shows none.
    if (state.Checked && !state.MenuBarItem)
        PaintCheckBox(canvas, rects.ImageColumn, highlight != TMenuHighlight::None);
    // HasImage can hold with an empty Image, and PaintImage then returns without drawing.
    if (state.HasImage)
        PaintImage(canvas, rects.ImageColumn, state);
    if (state.Separator)
        PaintSeparator(canvas, rects.TextArea);
    else
        PaintText(canvas, rects.TextArea, state);
}

void PaintMenuBarEnd(TCanvas &canvas, const TRect &lastItem, int clientRight)
{
    canvas.FillRect(MenuBarEndRect(lastItem, clientRight), xp::clWhite);
}

} // namespace vyr::xpstyle
