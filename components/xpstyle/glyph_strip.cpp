/*
 * Cuts glyph number index out of a horizontal strip of numGlyphs equal-width images. For example,
 * a strip 64 wide with 4 glyphs and index 2 gives x 32 to 47.
 */
#include "components/xpstyle/painters.h"

namespace vyr::xpstyle {

TBitmap GlyphOfStrip(const TBitmap &strip, int numGlyphs, int index)
{
    TBitmap glyph;
    if (strip.IsEmpty() || numGlyphs < 1)
        return glyph;
    const int width = strip.Width() / numGlyphs;
    glyph.Image = strip.Image.copy(index * width, 0, width, strip.Height());
    glyph.FixedTransparentColor = strip.FixedTransparentColor;
    return glyph;
}

} // namespace vyr::xpstyle
