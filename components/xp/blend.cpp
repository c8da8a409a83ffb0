/*
 * Blends colours channel by channel and turns colours and images grey. The grey is lightened by k
 * and capped at 246. It is applied to single colours, to whole images in place, and to a bitmap's
 * fixed transparent colour so its key keeps matching.
 */
#include "components/xp/blend.h"

#include <algorithm>

namespace vyr::xp {
namespace {

constexpr int GreyCeiling = 246;

// Integer division truncates toward zero. 0 to 255 at 50 percent gives 12750 / 100 = 127; 255 to 0
// gives 255 - 127 = 128.
int BlendChannel(int a, int b, int percent) { return a + ((b - a) * percent) / 100; }

} // namespace

TColor BlendRgb(TColor a, TColor b, int percent)
{
    const int p = std::clamp(percent, 0, 100);
    return Rgb(BlendChannel(RedOf(a), RedOf(b), p), BlendChannel(GreenOf(a), GreenOf(b), p),
               BlendChannel(BlueOf(a), BlueOf(b), p));
}

TColor BlendColor(TColor a, TColor b, int percent, const QPalette &palette)
{
    return BlendRgb(ResolveColor(a, palette), ResolveColor(b, palette), percent);
}

TColor BlendColor(const TCanvas &canvas, TColor a, TColor b, int percent)
{
    return BlendColor(a, b, percent, canvas.Palette());
}

TColor GreyLevel(TColor rgb, int k)
{
    const int mean = (RedOf(rgb) + GreenOf(rgb) + BlueOf(rgb)) / 3;
    // For example, (200, 250, 255) has a mean of 235. With k = 20 that is 255, which is held to
    // 246.
    const int g = std::clamp(mean + k, 0, GreyCeiling);
    return Rgb(g, g, g);
}

void GreyBitmap(QImage &image, int k)
{
    if (image.isNull())
        return;
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        break;
    default:
        // Other formats are converted to 32 bits so each scanline can be read as QRgb values. The
        // alpha channel is kept if present.
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        break;
    }
    // Runs of one colour are common in glyphs: convert each run once.
    QRgb lastSource = 0;
    QRgb lastGrey = 0;
    bool haveLast = false;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb source = line[x];
            // The cache compares whole pixels, alpha included, so the cached grey is reused only
            // for identical pixels.
            if (!haveLast || source != lastSource) {
                const TColor grey = GreyLevel(FromQRgb(source), k);
                lastSource = source;
                // Only the colour turns grey; the source pixel's alpha is carried over.
                lastGrey = qRgba(RedOf(grey), GreenOf(grey), BlueOf(grey), qAlpha(source));
                haveLast = true;
            }
            line[x] = lastGrey;
        }
    }
}

void GreyBitmap(TBitmap &bitmap, int k)
{
    GreyBitmap(bitmap.Image, k);
    // The key is masked to RGB before greying, the same way TransparentColor reads it.
    if (bitmap.FixedTransparentColor)
        bitmap.FixedTransparentColor = GreyLevel(*bitmap.FixedTransparentColor & 0x00FFFFFFu, k);
}

} // namespace vyr::xp
