/*
 * Checks a two-colour gradient. GradientBandColor gives the colour of band i, from 0 to 255, per
 * channel, truncating toward zero. GradientFill paints the bands across a rectangle's rows or
 * columns on a paper-filled image. The tests read single pixels to see that each row or column
 * holds the expected band, that nothing lands outside the rectangle, and that system colours go
 * through the canvas palette.
 */
#include "components/xp/gradient.h"
#include "xp_pixels.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace vyr::xp;
using namespace vyr::xp::test;

namespace {

// Paper is neither gradient end, so any pixel still this colour was left unpainted.
constexpr TColor Paper = 0x00102030;
// Red climbs from 0 to 128, blue falls from 200 to 0: both directions of the
// truncation toward zero show.
constexpr TColor Start = Rgb(0, 7, 200);
constexpr TColor End = Rgb(128, 7, 0);

QImage Blank(int w, int h) { return BlankImage(w, h, Paper); }

// For 10 rows, the one band that reaches each row.
constexpr int BandOfRow[10] = {25, 50, 76, 101, 127, 152, 178, 203, 229, 254};

} // namespace

TEST(GradientBandColor, FirstIsStartLastIsEndTruncatedTowardZero)
{
    EXPECT_EQ(GradientBandColor(Start, End, 0), Start);
    EXPECT_EQ(GradientBandColor(Start, End, 255), End);
    // i = 25: red 25 * 128 / 255 = 12.5 -> 12; blue 200 - 19.6 -> 200 - 19 = 181.
    EXPECT_EQ(GradientBandColor(Start, End, 25), Rgb(12, 7, 181));
    // i = 254: red 127.5 -> 127; blue 200 - 199.2 -> 1 (flooring would give 0).
    EXPECT_EQ(GradientBandColor(Start, End, 254), Rgb(127, 7, 1));
}

TEST(GradientFill, TenRowsTakeTenOfTheBands)
{
    QImage image = Blank(4, 12);
    {
        TCanvas c(image);
        GradientFill(c, {0, 1, 4, 11}, TGradientDirection::TopToBottom, Start, End);
    }
    for (int x = 0; x < 4; ++x) {
        // Rows 0 and 11 lie outside {0, 1, 4, 11}, because Bottom is exclusive.
        EXPECT_EQ(At(image, x, 0), Paper);
        EXPECT_EQ(At(image, x, 11), Paper);
    }
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(At(image, 0, 1 + row), GradientBandColor(Start, End, BandOfRow[row]));
        EXPECT_EQ(At(image, 3, 1 + row), GradientBandColor(Start, End, BandOfRow[row]));
    }
    EXPECT_EQ(At(image, 0, 1), Rgb(12, 7, 181));
    EXPECT_EQ(At(image, 0, 10), Rgb(127, 7, 1));
}

TEST(GradientFill, TenColumnsLeftToRight)
{
    QImage image = Blank(12, 3);
    {
        TCanvas c(image);
        GradientFill(c, {1, 0, 11, 2}, TGradientDirection::LeftToRight, Start, End);
    }
    for (int column = 0; column < 10; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(At(image, 1 + column, 0), GradientBandColor(Start, End, BandOfRow[column]));
        EXPECT_EQ(At(image, 1 + column, 1), GradientBandColor(Start, End, BandOfRow[column]));
        // Row 2 is the rectangle's Bottom, so it stays paper.
        EXPECT_EQ(At(image, 1 + column, 2), Paper);
    }
    EXPECT_EQ(At(image, 0, 0), Paper);
    EXPECT_EQ(At(image, 11, 0), Paper);
}

TEST(GradientFill, TallGradientPaintsNothingPastItsRectangle)
{
    QImage image = Blank(3, 320);
    const TRect r{0, 5, 3, 305};
    {
        TCanvas c(image);
        GradientFill(c, r, TGradientDirection::TopToBottom, Start, End);
    }
    for (int y = 0; y < 320; ++y) {
        SCOPED_TRACE(y);
        if (y < r.Top || y >= r.Bottom)
            EXPECT_EQ(At(image, 1, y), Paper);
        else
            EXPECT_NE(At(image, 1, y), Paper);
    }
    EXPECT_EQ(At(image, 1, 5), Start);
    // Band 254 ends on the far edge: 5 + 254 * 300 / 255 = 303.
    EXPECT_EQ(At(image, 1, 303), GradientBandColor(Start, End, 254));
    EXPECT_EQ(At(image, 1, 304), GradientBandColor(Start, End, 254));
    // Band 255 covers no pixels, so End itself never shows at this height.
    EXPECT_TRUE(GradientBand(r, TGradientDirection::TopToBottom, 255).IsEmpty());
}

TEST(GradientFill, SystemColoursAreResolved)
{
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Base, QColor(9, 8, 7));
    QImage image = Blank(2, 2);
    {
        TCanvas c(image, palette);
        // Both ends are clWindow, which is taken from the Base colour set in the palette.
        GradientFill(c, {0, 0, 2, 2}, TGradientDirection::LeftToRight, clWindow, clWindow);
    }
    EXPECT_EQ(At(image, 0, 0), Rgb(9, 8, 7));
    EXPECT_EQ(At(image, 1, 1), Rgb(9, 8, 7));
}
