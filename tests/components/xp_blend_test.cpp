/*
 * Checks the XP colour mixing helpers. BlendColor mixes two colours by a percentage after
 * resolving system colours through a palette or a canvas. GreyLevel turns a colour into a grey,
 * and GreyBitmap does that to each pixel of an image or a bitmap in place.
 */
#include "components/xp/blend.h"

#include <gtest/gtest.h>

#include <QPalette>

using namespace vyr::xp;

TEST(BlendColor, ChannelsMixByPercentTruncated)
{
    const QPalette palette;
    struct {
        const char *Name;
        TColor A, B;
        int P;
        TColor Expected;
    } const cases[] = {
        {"black and white at 50", clBlack, clWhite, 50, Rgb(127, 127, 127)},
        {"white and black at 50 truncates toward zero", clWhite, clBlack, 50, Rgb(128, 128, 128)},
        {"0 gives A", 0x00123456, 0x00ABCDEF, 0, 0x00123456},
        {"100 gives B", 0x00123456, 0x00ABCDEF, 100, 0x00ABCDEF},
        {"channels apart", Rgb(200, 0, 10), Rgb(0, 200, 13), 38, Rgb(124, 76, 11)},
        {"descending channel toward zero", Rgb(0, 0, 10), Rgb(0, 0, 0), 15, Rgb(0, 0, 9)},
    };
    // Each channel is A + (B - A) x P / 100, truncated toward zero. White to black at 50 is 255 -
    // 127.5, which truncates to 128, and 10 + 3 x 38 / 100 gives 11.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BlendColor(c.A, c.B, c.P, palette), c.Expected);
    }
}

TEST(BlendColor, SystemColoursAreResolvedFirst)
{
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Base, QColor(200, 100, 50));
    // Base resolves to (200, 100, 50), and halfway to black gives (100, 50, 25).
    EXPECT_EQ(BlendColor(clWindow, clBlack, 50, palette), Rgb(100, 50, 25));
    EXPECT_EQ(BlendColor(0x00859395, clWindow, 100, palette), Rgb(200, 100, 50));
    QImage image(1, 1, QImage::Format_RGB32);
    TCanvas canvas(image, palette);
    EXPECT_EQ(BlendColor(canvas, clWindow, clWhite, 0), Rgb(200, 100, 50));
}

TEST(GreyLevel, MeanPlusOffsetAtMost246)
{
    // The grey is the channel mean plus the offset, capped at 246: white gives 255 + 20, which is
    // cut to 246.
    EXPECT_EQ(GreyLevel(clWhite, 20), Rgb(246, 246, 246));
    EXPECT_EQ(GreyLevel(clBlack, 20), Rgb(20, 20, 20));
    EXPECT_EQ(GreyLevel(Rgb(10, 20, 32), 0), Rgb(20, 20, 20)); // 62 / 3 truncated
    EXPECT_EQ(GreyLevel(Rgb(230, 230, 230), 20), Rgb(246, 246, 246));
}

TEST(GreyBitmap, EveryPixelBecomesItsGreyInPlace)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    image.setPixel(2, 0, qRgb(0, 0, 0));
    image.setPixel(0, 1, qRgb(30, 60, 90));
    image.setPixel(1, 1, qRgba(90, 0, 0, 0));
    image.setPixel(2, 1, qRgb(30, 60, 90));
    GreyBitmap(image, 20);
    // (30, 60, 90) has a mean of 60, and adding 20 gives 80.
    EXPECT_EQ(image.pixel(0, 0), qRgb(246, 246, 246));
    EXPECT_EQ(image.pixel(1, 0), qRgb(246, 246, 246));
    EXPECT_EQ(image.pixel(2, 0), qRgb(20, 20, 20));
    EXPECT_EQ(image.pixel(0, 1), qRgb(80, 80, 80));
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0); // transparency kept
    EXPECT_EQ(image.pixel(2, 1), qRgb(80, 80, 80));
}

TEST(GreyBitmap, IndexedImagesAreConvertedFirst)
{
    QImage image(2, 1, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 0, 255), qRgb(0, 0, 120)});
    image.setPixel(0, 0, 0);
    image.setPixel(1, 0, 1);
    GreyBitmap(image, 0);
    EXPECT_NE(image.format(), QImage::Format_Indexed8);
    // With offset 0 the means are (255 + 0 + 255) / 3 = 170 and 120 / 3 = 40.
    EXPECT_EQ(image.pixel(0, 0), qRgb(170, 170, 170));
    EXPECT_EQ(image.pixel(1, 0), qRgb(40, 40, 40));
}

TEST(GreyBitmap, AFixedTransparentColourGoesGreyWithTheBitmap)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 255, 0));
    image.setPixel(1, 0, qRgb(255, 0, 0));
    TBitmap bitmap{image, Rgb(0, 255, 0)};
    GreyBitmap(bitmap, 20);
    // The fixed key (0, 255, 0) goes grey as well, to 85 + 20 = 105, so the pixel that held it
    // still matches the key.
    EXPECT_EQ(bitmap.FixedTransparentColor, std::optional<TColor>(Rgb(105, 105, 105)));
    EXPECT_EQ(FromQRgb(bitmap.Image.pixel(0, 0)), bitmap.TransparentColor());
}
