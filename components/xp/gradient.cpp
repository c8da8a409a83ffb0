/*
 * Fills a rectangle with a 256-band linear gradient. GradientFill resolves both colours once, then
 * for each band index takes its slice of r from GradientBand and its colour from
 * GradientBandColor, skipping empty slices.
 */
#include "components/xp/gradient.h"

#include <algorithm>

namespace vyr::xp {

TColor GradientBandColor(TColor start, TColor end, int i)
{
    // Integer division truncates: from 255 to 0, band 1 gives 255 + (-255)/255 = 254.
    auto channel = [i](int s, int e) { return s + (i * (e - s)) / (GradientBands - 1); };
    return Rgb(channel(RedOf(start), RedOf(end)), channel(GreenOf(start), GreenOf(end)),
               channel(BlueOf(start), BlueOf(end)));
}

TRect GradientBand(const TRect &r, TGradientDirection direction, int i)
{
    constexpr int last = GradientBands - 1;
    if (direction == TGradientDirection::TopToBottom) {
        const int n = r.Height();
        // The span is split by 255, not 256: for height 510, band i covers 2i to 2i + 2, and band
        // 255 would run from 510 to 512, so the clamp makes it empty.
        const int top = r.Top + i * n / last;
        const int bottom = r.Top + (i + 1) * n / last;
        return {r.Left, std::min(top, r.Bottom), r.Right, std::min(bottom, r.Bottom)};
    }
    const int n = r.Width();
    const int left = r.Left + i * n / last;
    const int right = r.Left + (i + 1) * n / last;
    return {std::min(left, r.Right), r.Top, std::min(right, r.Right), r.Bottom};
}

void GradientFill(TCanvas &canvas, const TRect &r, TGradientDirection direction, TColor start, TColor end)
{
    if (r.IsEmpty())
        return;
    const TColor from = canvas.Resolve(start);
    const TColor to = canvas.Resolve(end);
    for (int i = 0; i < GradientBands; ++i) {
        const TRect band = GradientBand(r, direction, i);
        // Short spans leave many bands empty: for height 10, band 0 runs from 0 to 10/255 = 0.
        if (!band.IsEmpty())
            canvas.FillRect(band, GradientBandColor(from, to, i));
    }
}

} // namespace vyr::xp
