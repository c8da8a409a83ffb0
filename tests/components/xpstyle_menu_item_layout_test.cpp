// The arithmetic of an XP menu item: measured size, owner-draw state, highlight,
// image column, check box, separator line and the menu bar's white end.
#include "components/xpstyle/menu_item_layout.h"

#include <gtest/gtest.h>

using namespace vyr::xpstyle;

namespace {

// Each drop-down item grows by a fixed 74 pixels in width and 5 in height over what the toolkit
// measured. A 100 by 20 item therefore becomes 174 by 25, and even an empty 0 by 0 measure comes
// out as 74 by 5.
TEST(XPMenuMeasure, DropDownItemGrowsBy74WideAnd5High)
{
    EXPECT_EQ(MeasureMenuItem(QSize(100, 20), false), QSize(174, 25));
    EXPECT_EQ(MeasureMenuItem(QSize(0, 0), false), QSize(74, 5));
}

// A menu bar item's measure passes through unchanged, whatever its size.
TEST(XPMenuMeasure, MenuBarItemKeepsItsMeasure)
{
    EXPECT_EQ(MeasureMenuItem(QSize(48, 19), true), QSize(48, 19));
}

// The numbers imply 12 pixels of margins around the caption (40 becomes 52). An image adds a
// further 24, giving 76, the same width as the image column in the cases below.
TEST(XPMenuMeasure, BarItemIsWideEnoughForItsCaptionBetweenItsMargins)
{
    EXPECT_EQ(MenuBarItemMinWidth(40, false), 52);
    EXPECT_EQ(MenuBarItemMinWidth(40, true), 76) << "and its image column";
}

// Each row feeds the three toolkit flags through OwnerDrawStateOf and names the highlight that
// MenuHighlightOf must derive from the resulting state.
struct HighlightCase {
    const char *name;
    bool menuBarItem;
    bool underCursor;
    bool menuOpen;
    TMenuHighlight expected;
};

class XPMenuHighlight : public ::testing::TestWithParam<HighlightCase> {};

// Only the two functions chained together are checked, so a row passes when the pair agrees end to
// end, whatever the intermediate state looks like.
TEST_P(XPMenuHighlight, FromTheToolkitStateToTheHighlight)
{
    const HighlightCase c = GetParam();
    const TOwnerDrawState state = OwnerDrawStateOf(c.menuBarItem, c.underCursor, c.menuOpen);
    EXPECT_EQ(MenuHighlightOf(c.menuBarItem, state), c.expected);
}

// Drop-down items highlight whenever they are under the cursor, whether or not their submenu is
// open. Bar items tell hot (cursor only) from selected (menu open). A bar item away from the
// cursor shows nothing even while another menu is open.
INSTANTIATE_TEST_SUITE_P(
    Cases, XPMenuHighlight,
    ::testing::Values(HighlightCase{"DropDownIdle", false, false, false, TMenuHighlight::None},
                      HighlightCase{"DropDownUnderCursor", false, true, false, TMenuHighlight::DropDown},
                      HighlightCase{"DropDownInOpenSubmenu", false, true, true, TMenuHighlight::DropDown},
                      HighlightCase{"BarIdle", true, false, false, TMenuHighlight::None},
                      HighlightCase{"BarHotLit", true, true, false, TMenuHighlight::BarHot},
                      HighlightCase{"BarMenuOpen", true, true, true, TMenuHighlight::BarSelected},
                      HighlightCase{"BarOtherItemOpen", true, false, true, TMenuHighlight::None}),
    [](const auto &info) { return std::string(info.param.name); });

// columnWidth is the image column width expected for this kind of item; zero means the item has no
// column.
struct ColumnCase {
    const char *name;
    bool menuBarItem;
    bool hasImage;
    int columnWidth;
};

class XPMenuImageColumn : public ::testing::TestWithParam<ColumnCase> {};

// The column starts at the item's left edge and the text area takes the rest, so together they
// cover the item exactly. For the item 10..150, a 24-pixel column gives a column of 10..34 and a
// text area of 34..150.
TEST_P(XPMenuImageColumn, ColumnAndTextAreaSplitTheItem)
{
    const ColumnCase c = GetParam();
    const TRect item{10, 40, 150, 62};
    const TMenuItemRects rects = MenuItemRects(item, c.menuBarItem, c.hasImage);
    EXPECT_EQ(rects.ImageColumn, (TRect{10, 40, 10 + c.columnWidth, 62}));
    EXPECT_EQ(rects.TextArea, (TRect{10 + c.columnWidth, 40, 150, 62}));
}

// Drop-down items always get the 24-pixel column, with or without an image. Bar items get it only
// when they have an image; otherwise the text area is the whole item.
INSTANTIATE_TEST_SUITE_P(Cases, XPMenuImageColumn,
                         ::testing::Values(ColumnCase{"DropDownWithoutImage", false, false, 24},
                                           ColumnCase{"DropDownWithImage", false, true, 24},
                                           ColumnCase{"BarItemWithoutImage", true, false, 0},
                                           ColumnCase{"BarItemWithImage", true, true, 24}),
                         [](const auto &info) { return std::string(info.param.name); });

// The box sits 3 pixels inside the 24 by 22 column on every side, which makes it 18 by 16.
TEST(XPMenuCheckBox, ThreePixelsInsideTheColumnWithTheMarkCentred)
{
    const TRect box = MenuCheckBox(TRect{0, 0, 24, 22});
    EXPECT_EQ(box, (TRect{3, 3, 21, 19}));
    // 18 wide: 4 off each side; 16 high: 3 off top and bottom.
    EXPECT_EQ(MenuCheckMarkRect(box), (TRect{7, 6, 17, 16}));
}

// Integer division drops the odd half pixel of slack, so the mark leans toward the box's top-left.
TEST(XPMenuCheckBox, OddSlackIsTruncated)
{
    // 19 wide and 17 high: (19 - 9) / 2 = 5, (17 - 10) / 2 = 3.
    EXPECT_EQ(MenuCheckMarkRect(TRect{0, 0, 19, 17}), (TRect{5, 3, 14, 14}));
}

// x starts at 24 + 6 = 30 and runs to the text area's right edge at 120. y is top + height / 2 =
// 10 + 13 / 2 = 16.
TEST(XPMenuSeparator, SixPixelsIntoTheTextAreaToItsEndHalfWayDown)
{
    EXPECT_EQ(MenuSeparatorLine(TRect{24, 10, 120, 23}), (TMenuLine{30, 120, 16}));
}

// Only the horizontal edges move: 24 + 6 = 30 and 120 - 6 = 114. Top and bottom stay the same.
TEST(XPMenuCaption, TextAreaNarrowedBySixOnBothSides)
{
    EXPECT_EQ(MenuCaptionRect(TRect{24, 0, 120, 22}), (TRect{30, 0, 114, 22}));
}

// The end runs from the last item's right edge to the client width, keeping the item's top and
// bottom. When the item reaches or passes the edge, the result is empty rather than a rectangle of
// negative width.
TEST(XPMenuBarEnd, FromTheLastItemToTheClientEdge)
{
    EXPECT_EQ(MenuBarEndRect(TRect{100, 0, 140, 19}, 400), (TRect{140, 0, 400, 19}));
    EXPECT_TRUE(MenuBarEndRect(TRect{100, 0, 400, 19}, 400).IsEmpty());
    EXPECT_TRUE(MenuBarEndRect(TRect{100, 0, 420, 19}, 400).IsEmpty()) << "an item past the edge";
}

} // namespace
