// Tool-bar buttons: separators and dividers in the bar's colour whatever the mouse
// does, the image chosen from the bar's lists, the two layouts and the drop-down
// arrow.
#include "components/xp/palette.h"
#include "components/xpstyle/painters.h"
#include "tests/components/xp_pixels.h"

#include <gtest/gtest.h>

using namespace vyr::xpstyle;
namespace xp = vyr::xp;
using xp::test::At;
using xp::test::FirstColumnOf;
using xp::test::FirstRowOf;
using xp::test::Painted;

namespace {

constexpr int W = 60;
constexpr int H = 40;
constexpr xp::TColor Bar = 0x00D8E9EC;
constexpr xp::TColor Paper = 0x00102030;

// A 10 x 10 image of one colour. None of the squares used is magenta, so the transparent key
// matches none of its pixels.
TBitmap Square(xp::TColor colour)
{
    TBitmap b;
    b.Image = QImage(10, 10, QImage::Format_RGB32);
    b.Image.fill(xp::ToQColor(colour));
    b.FixedTransparentColor = 0x00FF00FF;
    return b;
}

// Red, green and blue in TColor's byte order, one per image list, so the chosen list can be read
// off a pixel.
const TBitmap Hot = Square(0x000000FF), Normal = Square(0x0000FF00), Disabled = Square(0x00FF0000);

// BarColor is set so that gap and frame pixels can be told from Paper.
TToolButtonState Button(TToolButtonStyle style = TToolButtonStyle::Button)
{
    TToolButtonState s;
    s.Style = style;
    s.BarColor = Bar;
    return s;
}

QImage Paint(const TToolButtonState &s) { return Painted(W, H, Paper, s, &PaintToolButton); }

struct GapCase {
    const char *name;
    TToolButtonStyle style;
    bool mouseInside, held, down;
};

class XPToolBarGap : public ::testing::TestWithParam<GapCase> {};

// Never a hot or pressed look: the bar's colour, and a divider's groove.
TEST_P(XPToolBarGap, BarColourWhateverTheMouseDoes)
{
    const GapCase c = GetParam();
    TToolButtonState s = Button(c.style);
    s.MouseInside = c.mouseInside;
    s.MouseButtonHeld = c.held;
    s.Down = c.down;
    const QImage image = Paint(s);
    const bool divider = c.style == TToolButtonStyle::Divider;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // A divider's groove is the two middle columns, 29 and 30, from row 3 to row 36; every
            // other pixel must be the bar's colour.
            const bool groove = divider && (x == W / 2 - 1 || x == W / 2) && y >= 3 && y < H - 3;
            if (!groove) {
                ASSERT_EQ(At(image, x, y), Bar) << x << "," << y;
            }
        }
    if (divider) {
        // The groove is dark on its left column and white on its right.
        EXPECT_EQ(At(image, W / 2 - 1, H / 2), xp::DisabledText);
        EXPECT_EQ(At(image, W / 2, H / 2), xp::clWhite);
    }
}

// Each style is painted idle, then with the mouse inside, held and the button down, and this must
// change nothing.
INSTANTIATE_TEST_SUITE_P(Cases, XPToolBarGap,
                         ::testing::Values(GapCase{"Separator", TToolButtonStyle::Separator, false, false, false},
                                           GapCase{"SeparatorHotHeldDown", TToolButtonStyle::Separator, true, true, true},
                                           GapCase{"Divider", TToolButtonStyle::Divider, false, false, false},
                                           GapCase{"DividerHotHeldDown", TToolButtonStyle::Divider, true, true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

struct ImageCase {
    const char *name;
    bool enabled, mouseInside, hotList, normalList, disabledList;
    int index;
    xp::TColor shown; // 0: no image
};

class XPToolButtonImage : public ::testing::TestWithParam<ImageCase> {};

TEST_P(XPToolButtonImage, FromTheListOfItsState)
{
    const ImageCase c = GetParam();
    TToolButtonState s = Button();
    s.Enabled = c.enabled;
    s.MouseInside = c.mouseInside;
    s.ImageIndex = c.index;
    if (c.hotList)
        s.HotImages = {Hot};
    if (c.normalList)
        s.Images = {Normal};
    if (c.disabledList)
        s.DisabledImages = {Disabled};
    const TBitmap image = ToolButtonImage(s);
    // An expected 0 means an empty bitmap. Otherwise the middle pixel (5, 5) tells which list the
    // image came from.
    if (c.shown == 0)
        EXPECT_TRUE(image.IsEmpty());
    else
        EXPECT_EQ(xp::FromQColor(image.Image.pixelColor(5, 5)), c.shown);
}

// Hot images need Enabled and the mouse inside; otherwise the normal list is used. A disabled
// button takes only the disabled list, with no fallback. An index of -1, or 3 in one-image lists,
// gives no image.
INSTANTIATE_TEST_SUITE_P(
    Cases, XPToolButtonImage,
    ::testing::Values(ImageCase{"HotFromHotImages", true, true, true, true, true, 0, 0x000000FF},
                      ImageCase{"HotWithoutHotImages", true, true, false, true, true, 0, 0x0000FF00},
                      ImageCase{"Normal", true, false, true, true, true, 0, 0x0000FF00},
                      ImageCase{"Disabled", false, true, true, true, true, 0, 0x00FF0000},
                      ImageCase{"DisabledWithoutItsList", false, false, true, true, false, 0, 0},
                      ImageCase{"NoIndex", true, false, true, true, true, -1, 0},
                      ImageCase{"IndexPastTheList", true, false, true, true, true, 3, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(XPToolButtonPainter, ListPutsTheImageLeftOtherwiseAboveTheCaptionCentred)
{
    TToolButtonState s = Button();
    s.ImageIndex = 0;
    s.Images = {Normal};
    s.Caption = QStringLiteral("Novo");
    s.ShowCaptions = true;
    s.List = true;
    const QImage list = Paint(s);
    // The list layout keeps the glyph 5 columns in and centred down: (40 - 10) / 2 = 15.
    EXPECT_EQ(FirstColumnOf(list, 0x0000FF00), 5) << "glyph left, 5 pixels in";
    EXPECT_EQ(FirstRowOf(list, 0x0000FF00), (H - 10) / 2);
    s.List = false;
    const QImage stacked = Paint(s);
    // Stacked, the glyph is centred across at (60 - 10) / 2 = 25 and raised above row 15 to leave
    // room for the caption.
    EXPECT_EQ(FirstColumnOf(stacked, 0x0000FF00), (W - 10) / 2) << "glyph centred above";
    EXPECT_LT(*FirstRowOf(stacked, 0x0000FF00), (H - 10) / 2);
    s.ShowCaptions = false;
    EXPECT_EQ(FirstRowOf(Paint(s), 0x0000FF00), (H - 10) / 2) << "without captions the glyph alone is centred";
}

TEST(XPToolButtonPainter, DropDownShowsTheChevronAndWhenHotItsSeparator)
{
    TToolButtonState s = Button(TToolButtonStyle::DropDown);
    const QImage idle = Paint(s);
    EXPECT_TRUE(FirstColumnOf(idle, xp::ChevronPen).has_value());
    // The chevron lies in the last 12 columns, from 48 on.
    EXPECT_GE(*FirstColumnOf(idle, xp::ChevronPen), W - 12);
    // Column 46 is the drop-down separator's dark line, with its white line at 47; both appear
    // only with the mouse inside.
    EXPECT_EQ(At(idle, W - 14, H / 2), Paper) << "no separator while the mouse is away";
    s.MouseInside = true;
    const QImage hot = Paint(s);
    EXPECT_EQ(At(hot, W - 14, H / 2), xp::DisabledText);
    EXPECT_EQ(At(hot, W - 13, H / 2), xp::clWhite);
    EXPECT_EQ(At(hot, W / 2, 0), xp::ButtonBorder) << "the hot face's border";
}

// The rounded face leaves the outermost corner pixel to that frame.
TEST(XPToolButtonPainter, FrameInTheBarsColourWhenHotDownOrOnARaisedBar)
{
    TToolButtonState s = Button();
    // Paper at (0, 0) means nothing was painted there.
    EXPECT_EQ(At(Paint(s), 0, 0), Paper) << "flat bar, idle: nothing";
    s.BarFlat = false;
    // A raised bar, a down button and a hot one each fill the corner with the bar's colour.
    EXPECT_EQ(At(Paint(s), 0, 0), Bar);
    s.BarFlat = true;
    s.Down = true;
    EXPECT_EQ(At(Paint(s), 0, 0), Bar);
    // The down face shows at the centre.
    EXPECT_EQ(At(Paint(s), W / 2, H / 2), xp::ButtonDownFace);
    s.Down = false;
    s.MouseInside = true;
    EXPECT_EQ(At(Paint(s), 0, 0), Bar);
}

} // namespace
