// The page control: body and tab strip, then its tabs built off-screen, the active
// one on top, the hot bar, the focus rectangle and the other styles and positions.
#include "components/xp/palette.h"
#include "components/xpstyle/painters.h"
#include "tests/components/xp_pixels.h"

#include <gtest/gtest.h>

using namespace vyr::xpstyle;
namespace xp = vyr::xp;
using xp::test::At;
using xp::test::Painted;

namespace {

constexpr int W = 200;
constexpr int H = 100;
constexpr xp::TColor Paper = 0x00102030;
constexpr xp::TColor Parent = 0x00D8E9EC;
// Tabs First and Second end on this row, and the body's top border is drawn on it, two rows above
// where the display area begins (24).
constexpr int StripBottom = 22; // the display area's top, less 2

// Builds a top-tab, default-style state with one tab per rectangle, each with an empty caption and
// no image. active may be -1 for no active page. The display area starts at row 24 and stays 2
// pixels in from the other three sides of the W x H image.
TPageControlState Pages(std::vector<TRect> tabs, int active)
{
    TPageControlState s;
    s.DisplayArea = TRect{2, StripBottom + 2, W - 2, H - 2};
    for (const TRect &r : tabs)
        s.Tabs.push_back(TTab{r, QString(), TBitmap{}});
    s.ActiveIndex = active;
    // A colour distinct from Paper, so the strip's fill can be told from pixels the painter never
    // touched.
    s.ParentColor = Parent;
    return s;
}

// Two adjoining 60-pixel tabs sharing column 62, both spanning rows 2 to 22, so they stand on
// StripBottom.
const TRect First{2, 2, 62, 22};
const TRect Second{62, 2, 122, 22};

// Paper pre-fills the image, so a pixel still Paper afterwards was left alone by the painter.
QImage Paint(const TPageControlState &s) { return Painted(W, H, Paper, s, &PaintPageControl); }

TEST(XPPageControlPainter, BodyBelowTheStripAndTheStripInTheParentsColour)
{
    const QImage image = Paint(Pages({First, Second}, 0));
    // Column 150 lies right of both tabs, which end at 122. It shows the bare strip above row 22
    // and the body below it.
    EXPECT_EQ(At(image, 150, StripBottom), xp::PageBorder);
    EXPECT_EQ(At(image, 0, 60), xp::PageBorder);
    EXPECT_EQ(At(image, W - 1, 60), xp::PageBorder);
    EXPECT_EQ(At(image, 150, H - 1), xp::PageBorder);
    EXPECT_EQ(At(image, 150, 60), xp::PageBody);
    EXPECT_EQ(At(image, 150, StripBottom - 1), Parent);
    EXPECT_EQ(At(image, 150, 0), Parent);
}

TEST(XPPageControlPainter, MouseMessagesRepaintOnlyTheTabs)
{
    TPageControlState s = Pages({First, Second}, 0);
    s.Msg = QEvent::MouseMove;
    const QImage image = Paint(s);
    // A mouse message leaves the body (150, 60) and the strip (150, 10) as Paper; only the tabs
    // are drawn.
    EXPECT_EQ(At(image, 150, 60), Paper);
    EXPECT_EQ(At(image, 150, 10), Paper);
    EXPECT_EQ(At(image, 30, 12), xp::PageBody) << "the active tab's face";
}

// Two tabs that overlap: the active one is painted last, whatever its index.
TEST(XPPageControlPainter, ActiveTabLiesOnTop)
{
    // Spans columns 30 to 90, so (45, 12) lies in both it and First, and whichever is active must
    // own that pixel.
    const TRect overlapping{30, 2, 90, 22};
    for (const int active : {0, 1}) {
        const QImage image = Paint(Pages({First, overlapping}, active));
        EXPECT_EQ(At(image, 45, 12), xp::PageBody) << "active " << active;
    }
}

// One hot-bar case: which tab is active, where the mouse is, and the colour expected at (68, 3) on
// the second tab.
struct TabTopCase {
    const char *name;
    int active;
    QPoint mouse;
    xp::TColor topRow; // row 1 of the second tab, inside its corners
};

class XPTabTop : public ::testing::TestWithParam<TabTopCase> {};

TEST_P(XPTabTop, HotBarOnTheHotOrActiveTab)
{
    const TabTopCase c = GetParam();
    TPageControlState s = Pages({First, Second}, c.active);
    s.Mouse = c.mouse;
    const QImage image = Paint(s);
    // Second.Left + 6 = 68 and Second.Top + 1 = 3, inside the tab's rounded corners on the row the
    // hot bar takes.
    EXPECT_EQ(At(image, Second.Left + 6, Second.Top + 1), c.topRow);
}

// (-1, -1) lies outside every tab, (80, 10) inside Second and (20, 10) inside First. A mouse over
// the other tab leaves Second plain, and an active Second gets the bar without the mouse.
INSTANTIATE_TEST_SUITE_P(Cases, XPTabTop,
                         ::testing::Values(TabTopCase{"Plain", 0, QPoint(-1, -1), xp::TabFrame.OuterTopLeft},
                                           TabTopCase{"Hot", 0, QPoint(80, 10), xp::TabHotBar},
                                           TabTopCase{"MouseOverAnother", 0, QPoint(20, 10), xp::TabFrame.OuterTopLeft},
                                           TabTopCase{"Active", 1, QPoint(-1, -1), xp::TabHotBar}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(XPPageControlPainter, FocusRectangleOnTheActiveTabOnlyWhenFocused)
{
    TPageControlState s = Pages({First, Second}, 0);
    const QImage plain = Paint(s);
    s.Focused = true;
    const QImage focused = Paint(s);
    // The active tab is widened by 2 and built one pixel wider: F shrunk by 3.
    const int left = First.Left - 2 + 3;
    // Compares ten pixels from x = 3 on row 5, where the focus rectangle's top edge runs. A dotted
    // line changes about every other one, hence at least 4.
    int differing = 0;
    for (int x = left; x < left + 10; ++x)
        differing += At(plain, x, First.Top + 3) != At(focused, x, First.Top + 3);
    EXPECT_GE(differing, 4) << "a dotted line";
    // (82, 5) lies in the inactive Second, which focus leaves unchanged.
    EXPECT_EQ(At(plain, Second.Left + 20, Second.Top + 3), At(focused, Second.Left + 20, Second.Top + 3));
}

// Tabs are built four rows taller and copied without their last three: open at the
// bottom, they join the body. The other styles keep the whole outline.
TEST(XPPageControlPainter, TabsOpenAtTheBottomButtonsClosed)
{
    TPageControlState s = Pages({First, Second}, 0);
    s.Msg = QEvent::MouseMove;
    const QImage tabs = Paint(s);
    // Row 21 falls in the rows cut off the built tab, so no border shows there.
    EXPECT_NE(At(tabs, Second.Left + 30, Second.Bottom - 1), xp::TabBorder);
    s.Style = TTabStyle::Buttons;
    const QImage buttons = Paint(s);
    // A button keeps its whole outline, with its border at row 20.
    EXPECT_EQ(At(buttons, Second.Left + 30, Second.Bottom - 2), xp::TabBorder);
}

TEST(XPPageControlPainter, TabsAtTheBottomMoveDownOnePixel)
{
    TPageControlState s = Pages({First, Second}, 0);
    s.Msg = QEvent::MouseMove;
    s.Style = TTabStyle::Buttons;
    // At the top, a button's border lies on the tab's own top row, 2.
    EXPECT_EQ(At(Paint(s), Second.Left + 30, Second.Top), xp::TabBorder);
    s.Position = TTabPosition::Bottom;
    const QImage image = Paint(s);
    // At the bottom, row 2 keeps Paper because the mouse message leaves the strip unpainted, and
    // the border moves to row 3.
    EXPECT_EQ(At(image, Second.Left + 30, Second.Top), Paper);
    EXPECT_EQ(At(image, Second.Left + 30, Second.Top + 1), xp::TabBorder);
}

// A tab's image stands above its caption on tabs at the sides, left of it on tabs
// at the top or bottom.
struct ImageCase {
    const char *name;
    TTabPosition position;
    bool above;
};

class XPTabImage : public ::testing::TestWithParam<ImageCase> {};

TEST_P(XPTabImage, AboveTheCaptionOnlyAtTheSides)
{
    const ImageCase c = GetParam();
    // A 60 x 60 tab with its centre at (32, 32), tall enough for an image above the caption. No
    // tab is active, and the body is moved below it to row 64.
    const TRect tall{2, 2, 62, 62};
    TPageControlState s = Pages({tall}, -1);
    s.DisplayArea.Top = 64;
    s.Position = c.position;
    s.Style = TTabStyle::Buttons;
    s.Tabs[0].Caption = QStringLiteral("Tab");
    // A solid red 8 x 8 image, found below by red's TColor value 0x000000FF; the magenta key
    // matches none of its pixels.
    s.Tabs[0].Image.Image = QImage(8, 8, QImage::Format_RGB32);
    s.Tabs[0].Image.Image.fill(Qt::red);
    s.Tabs[0].Image.FixedTransparentColor = 0x00FF00FF;
    const QImage image = Paint(s);
    const auto left = xp::test::FirstColumnOf(image, 0x000000FF);
    const auto top = xp::test::FirstRowOf(image, 0x000000FF);
    ASSERT_TRUE(left && top);
    const int centre = tall.Left + tall.Width() / 2;
    if (c.above) {
        // *left + 4 is the image's middle column, and it must fall within 2 of column 32.
        EXPECT_NEAR(*left + 4, centre, 2) << "centred across";
        EXPECT_LT(*top + 8, tall.Top + tall.Height() / 2) << "above the middle";
    } else {
        // The image's right edge, *left + 8, stays left of column 32, and its middle row falls
        // within 2 of row 32.
        EXPECT_LT(*left + 8, centre) << "left of the middle";
        EXPECT_NEAR(*top + 4, tall.Top + tall.Height() / 2, 2) << "centred down";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, XPTabImage,
                         ::testing::Values(ImageCase{"Top", TTabPosition::Top, false},
                                           ImageCase{"Bottom", TTabPosition::Bottom, false},
                                           ImageCase{"Left", TTabPosition::Left, true},
                                           ImageCase{"Right", TTabPosition::Right, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(XPPageControlPainter, NoActivePagePaintsEveryTabPlain)
{
    // With ActiveIndex -1, neither tab gets the hot bar: row 3 of both shows the plain frame
    // colour.
    const QImage image = Paint(Pages({First, Second}, -1));
    EXPECT_EQ(At(image, First.Left + 6, First.Top + 1), xp::TabFrame.OuterTopLeft);
    EXPECT_EQ(At(image, Second.Left + 6, Second.Top + 1), xp::TabFrame.OuterTopLeft);
}

} // namespace
