/*
 * Paints one tab of a page control by drawing it into an image of its own and copying that into
 * the tab's rectangle. BuildTab fills the image with the parent colour and draws the rounded face,
 * glyph and caption, then a frame for inactive tabs, the lit top or plain corners, and the focus
 * rectangle. PaintTab works out the rectangle, the active and hot flags, and how many rows of the
 * image to copy.
 */
#include "components/xp/frames.h"
#include "components/xp/palette.h"
#include "components/xpstyle/paint_colors.h"
#include "components/xpstyle/painters.h"

#include <QPainter>

namespace vyr::xpstyle {
namespace {

bool SideTabs(TTabPosition p) { return p == TTabPosition::Left || p == TTabPosition::Right; }

// The hot bar along the tab's top, or the plain rounded corners.
void PaintTabTop(TCanvas &canvas, const TRect &face, bool lit, const TPageControlState &state)
{
    // An unlit tab gets only round corners in the border and parent colours. A lit tab gets a bar
    // TabHotBarRows high across its top, with a bevel and darker corners against the control's
    // colour.
    if (!lit) {
        xp::SetRoundCornerPixels(canvas, face, xp::TabBorder, state.ParentColor);
        return;
    }
    TRect bar{face.Left + 1, face.Top, face.Right - 1, face.Top + TabHotBarRows};
    canvas.FillRect(bar, xp::TabHotBar);
    xp::DrawBevelFrame(canvas, bar, xp::TabHotBarDark, xp::TabHotBarLight);
    xp::SetRoundCornerPixels(canvas, face, xp::TabHotBarDark, state.Color);
}

// The tab drawn in a bitmap of its own, as tall as the copy needs.
QImage BuildTab(const TCanvas &target, const TPageControlState &state, const TTab &tab, QSize size, bool active,
                bool hot)
{
    const bool tabs = state.Style == TTabStyle::Tabs;
    QImage bitmap(size, QImage::Format_RGB32);
    // Pixels outside the rounded face keep the parent colour, so the corners blend into what the
    // control stands on.
    bitmap.fill(xp::ToQColor(state.ParentColor, target.Palette()));
    xp::TCanvas canvas(bitmap, target.Palette());
    canvas.SetFont(state.TabFont);
    canvas.SetFontColor(state.TabFontColor);

    TRect face{0, 0, size.width() - 1, size.height() - 1};
    canvas.SetBrushColor(active ? xp::PageBody : xp::ButtonFace);
    canvas.SetPenColor(xp::TabBorder);
    canvas.RoundRect(face, TabCornerEllipse, TabCornerEllipse);

    xp::TGlyphCaptionStyle style;
    style.Spacing = TabSpacing;
    // Side tabs with an image stack the glyph over the caption; all other tabs keep the glyph on
    // the left.
    style.Layout = !tab.Image.IsEmpty() && SideTabs(state.Position) ? xp::TGlyphLayout::GlyphTop
                                                                     : xp::TGlyphLayout::GlyphLeft;
    style.Centred = true;
    xp::DrawGlyphAndCaption(canvas, face, tab.Image, tab.Caption, style);

    // In Tabs style the inner frame stops two rows above the bottom rather than one.
    if (!active)
        xp::DrawDoubleFrame(canvas, TRect{face.Left + 1, face.Top + 1, face.Right - 1, face.Bottom - (tabs ? 2 : 1)},
                            xp::TabFrame);
    PaintTabTop(canvas, face, hot || active, state);
    if (active && state.Focused) {
        face.Shrink(TabFocusInset);
        canvas.SetPenColor(xp::clBlack);
        canvas.DrawFocusRect(face);
    }
    return bitmap;
}

} // namespace

void PaintTab(TCanvas &canvas, const TPageControlState &state, int index)
{
    const TTab &tab = state.Tabs.at(size_t(index));
    const bool tabs = state.Style == TTabStyle::Tabs;
    // In Tabs style the right edge moves in by one. The hot test runs before the active tab is
    // widened, so it uses the narrower rectangle.
    TRect t = tab.Rect;
    if (tabs)
        t.Right -= 1;
    const bool active = index == state.ActiveIndex;
    const bool hot = t.Contains(state.Mouse.x(), state.Mouse.y());
    if (active && tabs)
        t.Widen(TabActiveWiden);

    // Tabs style draws TabExtraRows more than the tab's height and later copies all but
    // TabCutRows. A rectangle of width 0 gives an image width of 1 and nothing is drawn.
    const QSize size(t.Width() + 1, t.Height() + (tabs ? TabExtraRows : 0));
    if (size.width() <= 1 || size.height() <= 1)
        return;
    const QImage bitmap = BuildTab(canvas, state, tab, size, active, hot);

    // The active tab reaches one row lower, and inactive tabs on the bottom move down one.
    if (active)
        t.Bottom += 1;
    else if (state.Position == TTabPosition::Bottom)
        t.Offset(0, 1);
    const QRect source(0, 0, bitmap.width(), bitmap.height() - (tabs ? TabCutRows : 0));
    // drawImage scales the source rows into t when their sizes differ.
    canvas.Painter().drawImage(t.ToQRect(), bitmap, source);
}

} // namespace vyr::xpstyle
