#pragma once
#include "components/xp/canvas.h"
#include "components/xp/color.h"

#include <QImage>
#include <QPalette>

namespace vyr::xp {

// A + ((B - A) x P) / 100 for each of red, green and blue, truncated toward zero;
// both colours must already be RGB. P is held to 0..100.
TColor BlendRgb(TColor a, TColor b, int percent);

// The same for any two colours: system colours are resolved first.
TColor BlendColor(TColor a, TColor b, int percent, const QPalette &palette);
TColor BlendColor(const TCanvas &canvas, TColor a, TColor b, int percent);

// The grey of a colour lightened by k: the truncated mean of its channels plus k,
// at most 246 (and at least 0).
TColor GreyLevel(TColor rgb, int k);

// Every pixel of the image turned into its GreyLevel, in place; alpha is kept.
// Indexed and one-bit images are converted to 32 bits first.
void GreyBitmap(QImage &image, int k);
// A bitmap's fixed transparent colour turns grey with it, so its copies still
// leave the same pixels out.
void GreyBitmap(TBitmap &bitmap, int k);

} // namespace vyr::xp
