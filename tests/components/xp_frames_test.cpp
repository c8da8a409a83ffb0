/*
 * Checks the XP frame painters, comparing pictures pixel by pixel. DrawBevelFrame draws one frame
 * in a top-left and a bottom-right colour and shrinks the caller's rectangle by one pixel.
 * DrawDoubleFrame draws an outer and an inner frame from a four-colour quad without changing its
 * rectangle. The corner helpers set corner pixels to the colour halfway between two colours.
 */
#include "components/xp/frames.h"
#include "xp_pixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>

#include <map>
#include <string>
#include <vector>

using namespace vyr::xp;
using namespace vyr::xp::test;

namespace {

constexpr TColor Paper = 0x00102030;

QImage Blank(int w, int h) { return BlankImage(w, h, Paper); }

// Compares an image with a picture: one character per pixel, '.' for paper.
void ExpectPicture(const QImage &image, const std::vector<std::string> &rows, const std::map<char, TColor> &legend)
{
    // A picture of the wrong height or width stops the test, and a letter missing from the legend
    // makes legend.at throw.
    ASSERT_EQ(int(rows.size()), image.height());
    for (int y = 0; y < image.height(); ++y) {
        ASSERT_EQ(int(rows[y].size()), image.width());
        for (int x = 0; x < image.width(); ++x) {
            const char ch = rows[y][x];
            const TColor expected = ch == '.' ? Paper : legend.at(ch);
            EXPECT_EQ(At(image, x, y), expected) << "pixel (" << x << ", " << y << ") should be '" << ch << "'";
        }
    }
}

QPalette PinnedPalette()
{
    QPalette p;
    p.setColor(QPalette::Active, QPalette::Base, QColor(255, 255, 255));
    return p;
}

constexpr TColor A = 0x000000FF;
constexpr TColor B = 0x0000FF00;
constexpr TColor C = 0x00FF0000;
constexpr TColor D = 0x0000FFFF;

} // namespace

// The bottom-right colour takes both odd corners, so (5, 1) and (1, 4) are b. The frame sits on
// the rectangle's last column and row, 5 and 4.
TEST(DrawBevelFrame, TopLeftThenBottomRightAndTheRectangleShrinks)
{
    QImage image = Blank(8, 6);
    TRect r{1, 1, 6, 5};
    {
        TCanvas c(image);
        DrawBevelFrame(c, r, A, B);
    }
    EXPECT_EQ(r, (TRect{2, 2, 5, 4}));
    ExpectPicture(image,
                  {
                      "........",
                      ".aaaab..",
                      ".a...b..",
                      ".a...b..",
                      ".bbbbb..",
                      "........",
                  },
                  {{'a', A}, {'b', B}});
}

TEST(DrawBevelFrame, LeavesPenAndBrushAlone)
{
    QImage image = Blank(4, 4);
    TCanvas c(image);
    c.SetPenColor(C);
    c.SetBrushColor(D);
    TRect r{0, 0, 4, 4};
    DrawBevelFrame(c, r, A, B);
    EXPECT_EQ(c.PenColor(), C);
    EXPECT_EQ(c.BrushColor(), D);
}

TEST(DrawDoubleFrame, OuterThenInnerFromTheQuadrupleRectangleUnchanged)
{
    QImage image = Blank(8, 7);
    // The outer frame sits on the rectangle's edge and the inner one is one pixel in. The quad's
    // order is outer top-left, inner top-left, outer bottom-right, inner bottom-right.
    const TRect r{0, 0, 7, 6};
    {
        TCanvas c(image);
        DrawDoubleFrame(c, r, TColorQuad{A, B, C, D});
    }
    ExpectPicture(image,
                  {
                      "aaaaaac.",
                      "abbbbdc.",
                      "ab...dc.",
                      "ab...dc.",
                      "adddddc.",
                      "ccccccc.",
                      "........",
                  },
                  {{'a', A}, {'b', B}, {'c', C}, {'d', D}});
}

TEST(PixelOffsetTables, CornerRoundingAndRadioRingEdge)
{
    // The corner table lists the two pixels beside a corner and the one diagonal to it.
    const std::vector<std::pair<int, int>> corner{{0, 1}, {1, 1}, {1, 0}};
    const std::vector<std::pair<int, int>> ring{{2, 6}, {4, 5}, {5, 4}, {6, 2}};
    std::vector<std::pair<int, int>> cornerTable, ringTable;
    for (const TPixelOffset &o : CornerRounding)
        cornerTable.push_back({o.X, o.Y});
    for (const TPixelOffset &o : RadioRingEdge)
        ringTable.push_back({o.X, o.Y});
    EXPECT_EQ(cornerTable, corner);
    EXPECT_EQ(ringTable, ring);
}

TEST(SetCornerPixels, FourCornersInTheHalfWayColour)
{
    QImage image = Blank(7, 6);
    {
        TCanvas c(image, PinnedPalette());
        // The corners are the rectangle's last pixels, such as (5, 4) for {1, 1, 6, 5}. They hold
        // black blended halfway to the white window colour, which gives 127.
        SetCornerPixels(c, {1, 1, 6, 5}, clBlack, clWindow);
    }
    ExpectPicture(image,
                  {
                      ".......",
                      ".m...m.",
                      ".......",
                      ".......",
                      ".m...m.",
                      ".......",
                  },
                  {{'m', Rgb(127, 127, 127)}});
}

TEST(SetRoundCornerPixels, ThreePixelsAtEachCorner)
{
    QImage image = Blank(8, 7);
    {
        TCanvas c(image, PinnedPalette());
        // Halfway from (0, 100, 200) to white truncates to (127, 177, 227). Each corner gets its
        // three offset pixels, mirrored.
        SetRoundCornerPixels(c, {0, 0, 7, 6}, Rgb(0, 100, 200), clWindow);
    }
    ExpectPicture(image,
                  {
                      ".m...m..",
                      "mm...mm.",
                      "........",
                      "........",
                      "mm...mm.",
                      ".m...m..",
                      "........",
                  },
                  {{'m', Rgb(127, 177, 227)}});
}
