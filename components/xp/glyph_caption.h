#pragma once
#include "components/xp/canvas.h"

#include <QSize>
#include <QString>

namespace vyr::xp {

enum class TGlyphLayout { GlyphLeft = 0, GlyphRight = 1, GlyphTop = 2, GlyphBottom = 3 };

struct TGlyphCaptionStyle {
    int Spacing = 0;
    TGlyphLayout Layout = TGlyphLayout::GlyphLeft;
    bool Pressed = false; // glyph and caption one pixel right and down
    bool Centred = false; // layout 0: the pair centred instead of 5 pixels in
};

struct TGlyphCaptionRects {
    TRect Glyph;
    TRect Text;
};

// Width of a text laid out with DT_CALCRECT in (0, 0, 0, 0).
int TextWidthOf(TCanvas &canvas, const QString &text);

// Where glyph and caption go in r: glyph of size glyph, text of width textWidth
// (0 for an empty caption, else its width + 1) and height textHeight.
TGlyphCaptionRects LayoutGlyphAndCaption(const TRect &r, QSize glyph, int textWidth, int textHeight,
                                         const TGlyphCaptionStyle &style);

// Glyph (copied transparently) and caption (centred, cut with an ellipsis) in r.
void DrawGlyphAndCaption(TCanvas &canvas, const TRect &r, const TBitmap &glyph, const QString &caption,
                         const TGlyphCaptionStyle &style);

} // namespace vyr::xp
