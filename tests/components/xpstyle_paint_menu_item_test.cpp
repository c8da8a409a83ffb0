// The XP menu item painter on plain images: check box, greyed image, separator,
// highlights, image column, captions and the menu bar's white end.
#include "components/xp/blend.h"
#include "components/xp/gradient.h"
#include "components/xp/palette.h"
#include "components/xpstyle/paint_menu_item.h"
#include "platform/fonts.h"
#include "tests/components/xp_pixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>

using namespace vyr::xpstyle;
namespace xp = vyr::xp;
using vyr::xp::test::At;
using vyr::xp::test::BlankImage;

namespace {

// A grey paper, so any white the painter draws can be counted apart from the background.
constexpr xp::TColor Paper = 0x00808080;
// Set as the palette's disabled text colour below, so a disabled caption can be found by this
// exact value.
constexpr xp::TColor GreyText = 0x0099A8AC;
constexpr int ItemWidth = 120;
constexpr int ItemHeight = 22;

// A fixed palette: system colours must not depend on the machine.
QPalette FixedPalette()
{
    QPalette p;
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, xp::ToQColor(GreyText));
    return p;
}

// Each call starts from fresh paper and paints one item covering the whole image. The height
// parameter lets separator items be shorter than 22.
QImage Paint(const TMenuItemState &state, int height = ItemHeight)
{
    QImage image = BlankImage(ItemWidth, height, Paper);
    xp::TCanvas canvas(image, FixedPalette());
    PaintMenuItem(canvas, TRect{0, 0, ItemWidth, height}, state);
    return image;
}

// highlighted sets both under-cursor and menu-open. A drop-down item then gets the DropDown
// highlight and a bar item BarSelected, as the highlight table in the layout tests gives. The font
// is fixed so caption pixel counts stay stable.
TMenuItemState Item(bool menuBarItem, bool highlighted = false)
{
    TMenuItemState state;
    state.MenuBarItem = menuBarItem;
    state.DrawState = OwnerDrawStateOf(menuBarItem, highlighted, highlighted);
    state.Font = vyr::TahomaFont(8);
    return state;
}

// The pixel a gradient over r leaves at (x, y), drawn by the primitive itself.
xp::TColor GradientAt(const TRect &r, xp::TGradientDirection direction, xp::TColor start, xp::TColor end, int x,
                      int y)
{
    // The expected pixel comes from the same gradient primitive on its own paper, so rounding
    // matches exactly. The canvas's scope ends before the pixel is read.
    QImage image = BlankImage(ItemWidth, ItemHeight, Paper);
    {
        xp::TCanvas canvas(image, FixedPalette());
        xp::GradientFill(canvas, r, direction, start, end);
    }
    return At(image, x, y);
}

// Pixels of exactly this colour inside r.
int CountOf(const QImage &image, const TRect &r, xp::TColor c)
{
    // Converts the TRect to a QRect so the shared counter can be reused.
    return vyr::xp::test::CountOf(image, r.ToQRect(), c);
}

// ---- Check box ----

struct CheckCase {
    // box says whether a check box is expected at all, and fill is its inside colour when one is.
    const char *name;
    bool menuBarItem;
    bool highlighted;
    bool box;
    xp::TColor fill;
};

class XPMenuCheckedItem : public ::testing::TestWithParam<CheckCase> {};

// The box 3,3 to 21,19 is MenuCheckBox applied to the 24 by 22 column. Right and bottom are
// exclusive, so (20, 18) is its bottom-right pixel, while (21, 10) lies just outside. There a
// highlighted item shows its fill and an idle one must match an unchecked item.
TEST_P(XPMenuCheckedItem, OrangeBoxWithBlackMarkOnlyOnDropDownItems)
{
    const CheckCase c = GetParam();
    TMenuItemState state = Item(c.menuBarItem, c.highlighted);
    state.Checked = true;
    const QImage image = Paint(state);
    // Box (3, 3, 21, 19); the mark's first stroke starts at (9, 10).
    if (c.box) {
        EXPECT_EQ(At(image, 3, 10), xp::MenuSelection);
        EXPECT_EQ(At(image, 20, 18), xp::MenuSelection);
        EXPECT_EQ(At(image, 5, 5), c.fill);
        EXPECT_EQ(At(image, 9, 10), xp::clBlack);
        EXPECT_EQ(At(image, 21, 10), c.highlighted ? xp::MenuItemFill : At(Paint(Item(false)), 21, 10))
            << "outside the box the item keeps its look";
    } else {
        // For bar items none of the three probe points may carry either check colour or the black
        // mark.
        for (auto [x, y] : {std::pair{3, 10}, {5, 5}, {9, 10}}) {
            EXPECT_NE(At(image, x, y), xp::MenuCheck) << x << "," << y;
            EXPECT_NE(At(image, x, y), xp::MenuCheckHot) << x << "," << y;
            EXPECT_NE(At(image, x, y), xp::clBlack) << x << "," << y;
        }
    }
}

// A highlighted drop-down item uses the hot check colour. Bar items show no box whether selected
// or not, so their fill is never read.
INSTANTIATE_TEST_SUITE_P(Cases, XPMenuCheckedItem,
                         ::testing::Values(CheckCase{"DropDown", false, false, true, xp::MenuCheck},
                                           CheckCase{"DropDownHighlighted", false, true, true, xp::MenuCheckHot},
                                           CheckCase{"BarItem", true, false, false, 0},
                                           CheckCase{"BarItemSelected", true, true, false, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Image ----

// 16 x 16: a magenta border (the bottom-left pixel, so left out) round a red square.
xp::TBitmap RedSquare()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return {image, std::nullopt};
}

// The 16 by 16 image is centred in the 24 by 22 column at ((24 - 16) / 2, (22 - 16) / 2) = (4, 3).
// Red then covers x 6..17 and y 5..16, so (12, 11) is red. (5, 4) falls on the magenta border,
// which must show the plain item beneath.
TEST(XPMenuImage, CentredInTheColumnAndGreyedWhenDisabled)
{
    TMenuItemState state = Item(false);
    state.HasImage = true;
    state.Image = RedSquare();
    const QImage enabled = Paint(state);
    state.Enabled = false;
    const QImage disabled = Paint(state);
    // Column 24 x 22: the image at (4, 3).
    EXPECT_EQ(At(enabled, 12, 11), xp::Rgb(255, 0, 0));
    // A disabled image's pixels are greyed by GreyLevel with MenuDisabledImageLightening, not
    // drawn as they are.
    EXPECT_EQ(At(disabled, 12, 11), xp::GreyLevel(xp::Rgb(255, 0, 0), MenuDisabledImageLightening));
    EXPECT_EQ(At(disabled, 5, 4), At(Paint(Item(false)), 5, 4)) << "its transparent border is left out";
}

// A bar item draws its image at the same place, but column pixel (23, 1) stays white instead of
// taking the gradient.
TEST(XPMenuImage, ABarItemWithAnImageGetsAPlainColumn)
{
    TMenuItemState state = Item(true);
    state.HasImage = true;
    state.Image = RedSquare();
    const QImage image = Paint(state);
    EXPECT_EQ(At(image, 12, 11), xp::Rgb(255, 0, 0));
    EXPECT_EQ(At(image, 23, 1), xp::clWhite) << "no gradient in a bar item's column";
}

// ---- Image column and highlight ----

TEST(XPMenuColumn, DropDownItemHasTheGradientColumnEvenWithoutAnImage)
{
    // Columns 0..23 must match a left-to-right gradient from white to MenuColumnEnd drawn over
    // just the column. At x = 24 the white text area begins.
    const QImage image = Paint(Item(false));
    const TRect column{0, 0, 24, ItemHeight};
    for (int x : {0, 12, 23})
        EXPECT_EQ(At(image, x, 10),
                  GradientAt(column, xp::TGradientDirection::LeftToRight, xp::clWhite, xp::MenuColumnEnd, x, 10))
            << x;
    EXPECT_NE(At(image, 23, 10), At(image, 0, 10)) << "white to blue";
    EXPECT_EQ(At(image, 24, 1), xp::clWhite) << "the text area is white";
}

TEST(XPMenuColumn, BarItemWithoutImageHasNone)
{
    // Every pixel of the top four rows is white, so no gradient column appears anywhere across a
    // bar item without an image.
    const QImage image = Paint(Item(true));
    EXPECT_EQ(CountOf(image, TRect{0, 0, ItemWidth, 4}, xp::clWhite), ItemWidth * 4);
}

TEST(XPMenuHighlightBox, NavyBoxOverTheWholeDropDownItemImageColumnIncluded)
{
    // The navy edge covers the item's full outline, corners and column included, and one pixel in
    // the column and the text area both get the same fill.
    const QImage image = Paint(Item(false, true));
    for (auto [x, y] : {std::pair{0, 0}, {0, 10}, {0, 21}, {119, 0}, {119, 21}, {60, 0}, {60, 21}})
        EXPECT_EQ(At(image, x, y), xp::MenuSelection) << x << "," << y;
    EXPECT_EQ(At(image, 1, 10), xp::MenuItemFill) << "the column is covered";
    EXPECT_EQ(At(image, 118, 1), xp::MenuItemFill);
}

struct BarCase {
    const char *name;
    bool menuOpen;
    xp::TColor end;
};

class XPMenuBarHighlight : public ::testing::TestWithParam<BarCase> {};

TEST_P(XPMenuBarHighlight, GradientTopToBottomInsideTheNavyBox)
{
    // The gradient fills the item shrunk by 1 inside the navy edge. It starts at white blended
    // toward the end colour by MenuBarGradientStart and runs top to bottom, so rows 1 and 20 must
    // differ.
    const BarCase c = GetParam();
    TMenuItemState state = Item(true);
    state.DrawState = OwnerDrawStateOf(true, true, c.menuOpen);
    const QImage image = Paint(state);
    const TRect inside{1, 1, ItemWidth - 1, ItemHeight - 1};
    const xp::TColor start = xp::BlendRgb(xp::clWhite, c.end, MenuBarGradientStart);
    EXPECT_EQ(At(image, 0, 0), xp::MenuSelection);
    for (int y : {1, 10, 20})
        EXPECT_EQ(At(image, 2, y), GradientAt(inside, xp::TGradientDirection::TopToBottom, start, c.end, 2, y)) << y;
    EXPECT_NE(At(image, 2, 20), At(image, 2, 1));
}

// A hot-lit bar item ends its gradient in MenuBarHot, and one with its menu open ends in
// MenuColumnEnd.
INSTANTIATE_TEST_SUITE_P(Cases, XPMenuBarHighlight,
                         ::testing::Values(BarCase{"HotLitIsOrange", false, xp::MenuBarHot},
                                           BarCase{"MenuOpenIsBlue", true, xp::MenuColumnEnd}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Separator ----

TEST(XPMenuSeparatorLine, StartsSixPixelsIntoTheTextAreaHalfWayDown)
{
    // With a height of 9 the line sits on y = 9 / 2 = 4 and runs from x = 24 + 6 = 30 to 119,
    // which is 90 = ItemWidth - 30 pixels. The caption set here must not be drawn.
    TMenuItemState state = Item(false);
    state.Separator = true;
    state.Caption = QStringLiteral("Ignorado");
    const QImage image = Paint(state, 9);
    // Text area (24, 0, 120, 9): the line runs from x = 30 to 119 on y = 4.
    EXPECT_EQ(At(image, 30, 4), xp::MenuSeparator);
    EXPECT_EQ(At(image, 119, 4), xp::MenuSeparator);
    EXPECT_EQ(At(image, 29, 4), xp::clWhite);
    EXPECT_EQ(CountOf(image, TRect{24, 0, ItemWidth, 9}, xp::MenuSeparator), ItemWidth - 30);
    EXPECT_EQ(CountOf(image, TRect{24, 0, ItemWidth, 9}, xp::clBlack), 0) << "a separator shows no caption";
}

// ---- Captions ----

TEST(XPMenuCaptionText, DisabledCaptionIsGreyEnabledIsMenuText)
{
    // The caption area 30..114 is the text area 24..120 narrowed by 6 on each side. Enabled text
    // is black; disabled text uses the palette's disabled GreyText and shows no black at all.
    TMenuItemState state = Item(false);
    state.Caption = QStringLiteral("&Imprimir");
    const TRect text{30, 0, 114, ItemHeight};
    const QImage enabled = Paint(state);
    state.Enabled = false;
    const QImage disabled = Paint(state);
    EXPECT_GT(CountOf(enabled, text, xp::clBlack), 0);
    EXPECT_EQ(CountOf(disabled, text, xp::clBlack), 0);
    EXPECT_GT(CountOf(disabled, text, GreyText), 0);
}

// Bold strokes are wider, so the same caption leaves more black pixels when the item is the
// default.
TEST(XPMenuCaptionText, DefaultItemIsBold)
{
    TMenuItemState state = Item(false);
    state.Caption = QStringLiteral("Abrir");
    const TRect text{24, 0, ItemWidth, ItemHeight};
    const int plain = CountOf(Paint(state), text, xp::clBlack);
    state.Default = true;
    EXPECT_GT(CountOf(Paint(state), text, xp::clBlack), plain);
}

// The shortcut lands in the right end 80..120 but stops short of the last 6 pixels, 114..120. A
// bar item with the same caption and shortcut shows nothing there.
TEST(XPMenuCaptionText, ShortCutRightAlignedOnDropDownItemsOnly)
{
    const TRect rightEnd{80, 0, ItemWidth, ItemHeight};
    TMenuItemState dropDown = Item(false);
    dropDown.Caption = QStringLiteral("A");
    dropDown.ShortCut = QStringLiteral("Ctrl+N");
    const QImage shown = Paint(dropDown);
    EXPECT_GT(CountOf(shown, rightEnd, xp::clBlack), 0);
    EXPECT_EQ(CountOf(shown, TRect{114, 0, ItemWidth, ItemHeight}, xp::clBlack), 0) << "6 pixels from the end";
    TMenuItemState bar = Item(true);
    bar.Caption = dropDown.Caption;
    bar.ShortCut = dropDown.ShortCut;
    EXPECT_EQ(CountOf(Paint(bar), rightEnd, xp::clBlack), 0);
}

// ---- Menu bar end ----

TEST(XPMenuBarEndFill, WhiteFromTheLastItemToTheClientEdge)
{
    // Item 10..50 with client edge 100 in an image 110 wide: white fills x 50..99 over rows 0..18,
    // 50 * 19 = 950 pixels. The item, the columns past 100 and row 19 all stay Paper.
    QImage image = BlankImage(110, 22, Paper);
    {
        xp::TCanvas canvas(image, FixedPalette());
        PaintMenuBarEnd(canvas, TRect{10, 0, 50, 19}, 100);
    }
    EXPECT_EQ(CountOf(image, TRect{50, 0, 100, 19}, xp::clWhite), 50 * 19);
    EXPECT_EQ(At(image, 49, 5), Paper) << "the item itself";
    EXPECT_EQ(At(image, 100, 5), Paper) << "past the client edge";
    EXPECT_EQ(At(image, 60, 19), Paper) << "below the item";
}

} // namespace
