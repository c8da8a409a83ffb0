// The check box's box: where it stands, its frame by state, the mark and the grayed
// square.
#include "components/xp/palette.h"
#include "components/xpstyle/painters.h"
#include "tests/components/xp_pixels.h"

#include <gtest/gtest.h>

using namespace vyr::xpstyle;
namespace xp = vyr::xp;
using xp::test::At;
using xp::test::FixedPalette;
using xp::test::Painted;

namespace {

constexpr int W = 80;
constexpr int H = 17;
constexpr xp::TColor Paper = 0x00102030;  // what Qt drew before the painter
constexpr xp::TColor Face = 0x00D8E9EC;   // the control's colour
constexpr int BoxTop = (H - 13) / 2 - 1;  // one pixel above the centre

const xp::TColor Shadow = xp::FromQColor(FixedPalette().color(QPalette::Dark));
const xp::TColor Window = xp::FromQColor(FixedPalette().color(QPalette::Base));

TCheckBoxState Box() { TCheckBoxState s; s.Color = Face; return s; }

QImage Paint(const TCheckBoxState &s) { return Painted(W, H, Paper, s, &PaintCheckBox); }

struct BoxCase {
    const char *name;
    bool enabled, hot, lButtonDown, pressed, checked, grayed;
    xp::TColor border;   // the box's outline
    xp::TColor frame;    // one pixel in: the double frame's outer left column, or the box's brush
    xp::TColor markSpot; // a point of the check mark's middle stroke, inside the grayed square
};

class XPCheckBoxPainter : public ::testing::TestWithParam<BoxCase> {};

TEST_P(XPCheckBoxPainter, FrameMarkAndSquareByState)
{
    const BoxCase c = GetParam();
    TCheckBoxState s = Box();
    s.Enabled = c.enabled;
    s.Hot = c.hot;
    s.LButtonDown = c.lButtonDown;
    s.Pressed = c.pressed;
    s.Checked = c.checked;
    s.Grayed = c.grayed;
    const QImage image = Paint(s);
    EXPECT_EQ(At(image, 0, BoxTop + 6), c.border);
    EXPECT_EQ(At(image, 6, BoxTop), c.border);
    EXPECT_EQ(At(image, 1, BoxTop + 6), c.frame);
    // The mark's middle stroke passes (left + 4, top + 7) of the box shrunk by 1.
    EXPECT_EQ(At(image, 1 + 4, BoxTop + 1 + 7), c.markSpot);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XPCheckBoxPainter,
    ::testing::Values(
        BoxCase{"Idle", true, false, false, false, false, false, xp::CheckBorder, xp::CheckFrame.OuterTopLeft, xp::ButtonFace},
        BoxCase{"Checked", true, false, false, false, true, false, xp::CheckBorder, xp::CheckFrame.OuterTopLeft, xp::CheckGreen},
        BoxCase{"Hot", true, true, false, false, false, false, xp::CheckBorder, xp::HotFrame.OuterTopLeft, xp::ButtonFace},
        BoxCase{"MouseHeld", true, false, true, false, false, false, xp::CheckBorder, xp::ButtonDownFace, xp::ButtonDownFace},
        BoxCase{"SpaceHeldHot", true, true, false, true, false, false, xp::CheckBorder, xp::HotFrame.OuterTopLeft, xp::ButtonDownFace},
        BoxCase{"Grayed", true, false, false, false, true, true, xp::CheckBorder, xp::CheckFrame.OuterTopLeft, xp::CheckGrayed},
        BoxCase{"GrayedHot", true, true, false, false, false, true, xp::CheckBorder, xp::HotFrame.OuterTopLeft, xp::CheckGreen},
        BoxCase{"Disabled", false, true, false, false, false, false, Shadow, Window, Window},
        BoxCase{"DisabledChecked", false, false, false, false, true, false, Shadow, Window, Shadow}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(XPCheckBoxPainter, GrayedShowsASquareAndNoMark)
{
    TCheckBoxState s = Box();
    s.Grayed = true;
    s.Checked = true;
    const QImage image = Paint(s);
    // The square: the box shrunk by 3, one colour edge to edge.
    for (int y = BoxTop + 3; y < BoxTop + 10; ++y)
        for (int x = 3; x < 10; ++x)
            ASSERT_EQ(At(image, x, y), xp::CheckGrayed) << x << "," << y;
    EXPECT_EQ(At(image, 2, BoxTop + 6), xp::CheckFrame.InnerTopLeft);
}

TEST(XPCheckBoxPainter, LeftJustifiedCaptionPutsTheBoxAtTheRightEdge)
{
    TCheckBoxState s = Box();
    s.LeftJustify = true;
    const QImage image = Paint(s);
    EXPECT_EQ(At(image, W - 13, BoxTop + 6), xp::CheckBorder);
    EXPECT_EQ(At(image, W - 1, BoxTop + 6), xp::CheckBorder);
    EXPECT_EQ(At(image, W - 13, 0), Face) << "the column in the control's colour";
    EXPECT_EQ(At(image, W - 14, BoxTop + 6), Paper) << "the caption's side is Qt's";
    EXPECT_EQ(At(image, 0, BoxTop + 6), Paper);
}

TEST(XPCheckBoxPainter, ColumnTakesTheControlsColourFromTopToBottom)
{
    const QImage image = Paint(Box());
    for (int y : {0, H - 1})
        for (int x : {0, 12})
            EXPECT_EQ(At(image, x, y), Face) << x << "," << y;
    EXPECT_EQ(At(image, 13, 0), Paper);
}

} // namespace
