/*
 * Places a glyph and a caption inside a rectangle and draws them. Offsets works out positions
 * relative to r for each layout. LayoutGlyphAndCaption turns them into rectangles, adds the
 * pressed shift and clips the text to the side margins. DrawGlyphAndCaption measures the caption,
 * lays out both parts, then draws the glyph and the text.
 */
#include "components/xp/glyph_caption.h"

#include <algorithm>

namespace vyr::xp {
namespace {

constexpr int CaptionMargin = 3; // the caption keeps this far from both sides
constexpr int GlyphIndent = 5;   // layout 0, not centred

// Halves and rounds away from zero: 5 gives 3, -5 gives -3, 4 gives 2.
int HalfAwayFromZero(int v) { return v >= 0 ? (v + 1) / 2 : -((1 - v) / 2); }

struct TOffsets {
    int GX, GY, TX, TY;
};

TOffsets Offsets(int w, int h, int gw, int gh, int tw, int th, int spacing, const TGlyphCaptionStyle &style)
{
    switch (style.Layout) {
    case TGlyphLayout::GlyphTop: {
        // The stack is centred in height: with h 40, gh 16, th 13 and spacing 4, the glyph sits at
        // 3 and the text at 3 + 16 + 4 = 23.
        const int gy = (h - gh - th - spacing) / 2;
        // Only here is the text's x rounded away from zero; for w 20 and tw 7 it is 7, where the
        // other layouts' truncation would give 6.
        return {(w - gw) / 2, gy, HalfAwayFromZero(w - tw), gy + gh + spacing};
    }
    case TGlyphLayout::GlyphBottom: {
        const int ty = (h - gh - th - spacing) / 2;
        return {(w - gw) / 2, ty + th + spacing, (w - tw) / 2, ty};
    }
    case TGlyphLayout::GlyphRight: {
        const int tx = (w - gw - tw - spacing) / 2;
        return {tx + tw + spacing, (h - gh) / 2, tx, (h - th) / 2};
    }
    case TGlyphLayout::GlyphLeft:
        break;
    }
    // GlyphLeft ends up here; without Centred the glyph sits 5 pixels in, whatever r's width.
    const int gx = style.Centred ? (w - gw - tw - spacing) / 2 : GlyphIndent;
    return {gx, (h - gh) / 2, gx + gw + spacing, (h - th) / 2};
}

} // namespace

int TextWidthOf(TCanvas &canvas, const QString &text)
{
    TRect r{0, 0, 0, 0};
    // DT_CALCRECT moves Right from 0, so with Left 0 it equals the text width.
    canvas.DrawText(text, r, DT_CALCRECT);
    return r.Right;
}

TGlyphCaptionRects LayoutGlyphAndCaption(const TRect &r, QSize glyph, int textWidth, int textHeight,
                                         const TGlyphCaptionStyle &style)
{
    const int gw = glyph.width();
    const int gh = glyph.height();
    // The gap applies only when glyph and text are both present, so a lone part centres without
    // it.
    const int spacing = (textWidth == 0 || gw == 0) ? 0 : style.Spacing;
    const TOffsets o = Offsets(r.Width(), r.Height(), gw, gh, textWidth, textHeight, spacing, style);
    TGlyphCaptionRects rects{
        {r.Left + o.GX, r.Top + o.GY, r.Left + o.GX + gw, r.Top + o.GY + gh},
        {r.Left + o.TX, r.Top + o.TY, r.Left + o.TX + textWidth, r.Top + o.TY + textHeight},
    };
    // The shift comes before the margin clamp, so the clamp also bounds the pressed text.
    if (style.Pressed) {
        rects.Glyph.Offset(1, 1);
        rects.Text.Offset(1, 1);
    }
    // The margin counts from r's own left side (the painters pass rectangles that
    // start at 0, where this is the same as "at least 3").
    rects.Text.Left = std::max(rects.Text.Left, r.Left + CaptionMargin);
    // When r is narrower than twice the margin plus the text, the text rectangle can end up empty.
    rects.Text.Right = std::min(rects.Text.Right, r.Right - CaptionMargin);
    return rects;
}

void DrawGlyphAndCaption(TCanvas &canvas, const TRect &r, const TBitmap &glyph, const QString &caption,
                         const TGlyphCaptionStyle &style)
{
    const int tw = caption.isEmpty() ? 0 : TextWidthOf(canvas, caption) + 1;
    const int th = caption.isEmpty() ? 0 : canvas.TextHeight(caption);
    const TGlyphCaptionRects rects = LayoutGlyphAndCaption(r, QSize(glyph.Width(), glyph.Height()), tw, th, style);
    canvas.DrawTransparent(rects.Glyph.Left, rects.Glyph.Top, glyph);
    if (!caption.isEmpty()) {
        TRect text = rects.Text;
        // DrawText takes the rectangle by reference, so it gets a copy and rects stays as laid
        // out.
        canvas.DrawText(caption, text, DT_CENTER | DT_END_ELLIPSIS);
    }
}

} // namespace vyr::xp
