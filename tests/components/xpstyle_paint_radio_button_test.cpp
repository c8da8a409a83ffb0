// The radio button's picture and its painter: the cell by state, the ring's edge
// blended into the control's colour, the magenta ground in the control's colour.
#include "components/xp/blend.h"
#include "components/xp/palette.h"
#include "components/xpstyle/painters.h"
#include "tests/components/xp_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace vyr::xpstyle;
namespace xp = vyr::xp;
using xp::test::At;
using xp::test::Painted;

namespace {

constexpr int W = 70;
constexpr int H = 18;
// The button is 14 rows tall, centred in the 18-row image: (18 - 14) / 2 = 2.
constexpr int Top = (H - 14) / 2;
constexpr xp::TColor Paper = 0x00102030;
// The picture's ground, which the painter replaces with the control's colour.
constexpr xp::TColor Magenta = 0x00FF00FF;

TEST(XPRadioButtonPicture, FourCellsOfFifteenOnMagentaIn8Bits)
{
    const QImage picture = LoadRadioButtonImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(60, 15));
    EXPECT_EQ(picture.depth(), 8);
    EXPECT_EQ(At(picture, 0, 0), Magenta);
    for (int cell = 0; cell < 4; ++cell) {
        // Each cell is 15 wide, so its centre column is cell * 15 + 7 and its centre row is 7; cx
        // - 7 is the cell's left column, outside the circle.
        const int cx = cell * 15 + 7;
        EXPECT_EQ(At(picture, cx, 2), xp::RadioRing) << "ring above the centre, cell " << cell;
        EXPECT_EQ(At(picture, cx - 7, 7), Magenta) << "outside the circle, cell " << cell;
        // RadioRingEdge lists offsets from the centre to the ring's outermost pixels, which in the
        // picture are ring, not ground.
        for (const xp::TPixelOffset &o : xp::RadioRingEdge)
            EXPECT_NE(At(picture, cx + o.X, 7 + o.Y), Magenta) << "edge pixel inside the circle";
    }
    // Cells 1 and 3 are the checked ones; cell 2 is hot.
    EXPECT_EQ(At(picture, 15 + 7, 7), 0x0021A121) << "checked: the green dot's core";
    EXPECT_EQ(At(picture, 45 + 7, 7), 0x0021A121);
    EXPECT_EQ(At(picture, 30 + 7, 7), 0x00DFEFF1) << "hot: the face inside the orange ring";
}

struct CellCase {
    const char *name;
    bool hot, checked;
    // The picture column the painted button's first column comes from, cell * 15 + 1.
    int left;
};

class XPRadioButtonCell : public ::testing::TestWithParam<CellCase> {};

// The painted button is the picture's cell pixel for pixel, the magenta ground and
// the ring's edge aside.
TEST_P(XPRadioButtonCell, PaintsTheCellOfItsState)
{
    const CellCase c = GetParam();
    TRadioButtonState s;
    s.Hot = c.hot;
    s.Checked = c.checked;
    s.Color = 0x00D8E9EC;
    EXPECT_EQ(RadioButtonCellLeft(s), c.left);
    const QImage image = Painted(W, H, Paper, s, &PaintRadioButton);
    const QImage picture = LoadRadioButtonImage();
    int compared = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x) {
            // The painted 14 x 14 button is the cell without its first column and row: picture
            // (left + x, 1 + y) lands at image (x, Top + y).
            const xp::TColor source = At(picture, c.left + x, 1 + y);
            const xp::TColor expected = source == Magenta ? s.Color : source;
            // Both sides reduce to |x - 6| and |y - 6|, the pixel's offset from the button's
            // centre mirrored into the listed quadrant. Those edge pixels are blended, so they are
            // skipped here.
            const bool edge = std::any_of(xp::RadioRingEdge.begin(), xp::RadioRingEdge.end(), [&](auto o) {
                return std::abs(c.left + x - (c.left + 6)) == o.X && std::abs(1 + y - 7) == o.Y;
            });
            if (edge)
                continue;
            ASSERT_EQ(At(image, x, Top + y), expected) << x << "," << y;
            ++compared;
        }
    // Guards against a loop that skipped every pixel.
    EXPECT_GT(compared, 0);
}

// left = cell * 15 + 1, so Unchecked is cell 0, Checked 1, Hot 2 and HotChecked 3.
INSTANTIATE_TEST_SUITE_P(Cases, XPRadioButtonCell,
                         ::testing::Values(CellCase{"Unchecked", false, false, 1}, CellCase{"Checked", false, true, 16},
                                           CellCase{"Hot", true, false, 31}, CellCase{"HotChecked", true, true, 46}),
                         [](const auto &info) { return std::string(info.param.name); });

// The ring's outermost pixels take the half-way colour of whatever the button
// stands on.
TEST(XPRadioButtonPainter, RingEdgeBlendsIntoTheControlsColour)
{
    for (const xp::TColor colour : {xp::TColor(0x00D8E9EC), xp::TColor(0x00203040)}) {
        TRadioButtonState s;
        s.Hot = true;
        s.Color = colour;
        const QImage image = Painted(W, H, Paper, s, &PaintRadioButton);
        // The edge colour lies half-way between the control's colour and the ring, checked for
        // both a light and a dark control colour.
        const xp::TColor mix = xp::BlendRgb(colour, xp::RadioRing, 50);
        // Each offset is mirrored into all four quadrants around the centre (6, Top + 6).
        for (const xp::TPixelOffset &o : xp::RadioRingEdge)
            for (const int sx : {-1, 1})
                for (const int sy : {-1, 1})
                    EXPECT_EQ(At(image, 6 + sx * o.X, Top + 6 + sy * o.Y), mix) << o.X << "," << o.Y;
        EXPECT_EQ(At(image, 0, Top), colour) << "the magenta corner";
    }
}

TEST(XPRadioButtonPainter, LeftJustifiedCaptionPutsTheButtonAtTheRightEdge)
{
    TRadioButtonState s;
    s.LeftJustify = true;
    s.Color = 0x00D8E9EC;
    const QImage image = Painted(W, H, Paper, s, &PaintRadioButton);
    // LeftJustify moves the button to columns W - 14 to W - 1, so its ring's top lies at (62, 3).
    EXPECT_EQ(At(image, W - 14 + 6, Top + 1), xp::RadioRing);
    // The button's column is filled even on row 0, above the cell, while column W - 15 and the
    // left-hand place (6, 3) stay Paper.
    EXPECT_EQ(At(image, W - 14, 0), s.Color);
    EXPECT_EQ(At(image, W - 15, Top + 6), Paper);
    EXPECT_EQ(At(image, 6, Top + 1), Paper);
}

} // namespace
