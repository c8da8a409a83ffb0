#include "components/msgdlg/msg_dlg_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vyr::LayoutMsgDlg;
using vyr::MsgDlgLayoutInput;

namespace {

struct LayoutCase
{
    std::string name;
    MsgDlgLayoutInput in;
    QRect icon;
    QRect text;
    std::vector<QRect> buttons;
    QSize client;
};

void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.name;
}

class MsgDlgLayoutTest : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(MsgDlgLayoutTest, PlacesEveryPart)
{
    const LayoutCase &c = GetParam();
    const vyr::MsgDlgLayout out = LayoutMsgDlg(c.in);
    EXPECT_EQ(out.icon, c.icon);
    EXPECT_EQ(out.text, c.text);
    EXPECT_EQ(out.buttons, c.buttons);
    EXPECT_EQ(out.client, c.client);
}

// Defaults: Indent 14, BtnWidth 75, BtnSpace 15, BtnHeight 25.
INSTANTIATE_TEST_SUITE_P(
    Cases, MsgDlgLayoutTest,
    testing::Values(
        // Two lines lower than the icon: centred on its band, one OK centred under them.
        // W = 60 + 304 + 28 = 392; H = 46, then 46 + 25 + 28.
        LayoutCase{"TwoLinesAndOk", {true, 300, 26, 1}, {14, 14, 32, 32}, {60, 17, 304, 26},
                   {{158, 60, 75, 25}}, {392, 99}},
        // Lower than the icon by an odd number: (32 - 29) / 2 truncates to 1.
        LayoutCase{"OddDifferenceTruncates", {true, 100, 29, 1}, {14, 14, 32, 32}, {60, 15, 104, 29},
                   {{58, 60, 75, 25}}, {192, 99}},
        // Taller than the icon: starts at Indent and sets the height itself.
        LayoutCase{"TallerThanIcon", {true, 200, 60, 2}, {14, 14, 32, 32}, {60, 14, 204, 60},
                   {{63, 88, 75, 25}, {153, 88, 75, 25}}, {292, 127}},
        // Without the icon the text starts at 2 x Indent, still centred on the band.
        LayoutCase{"NoIcon", {false, 100, 13, 1}, {}, {28, 23, 104, 13}, {{42, 50, 75, 25}}, {160, 89}},
        // Buttons wider than the text: the row starts at Indent and the window ends
        // Indent after the last button (14 + 3 x 75 + 2 x 15 + 14).
        LayoutCase{"ButtonsWiderThanText", {true, 50, 13, 3}, {14, 14, 32, 32}, {60, 23, 54, 13},
                   {{14, 60, 75, 25}, {104, 60, 75, 25}, {194, 60, 75, 25}}, {283, 99}},
        // No buttons: only a bottom margin.
        LayoutCase{"NoButtons", {true, 100, 13, 0}, {14, 14, 32, 32}, {60, 23, 104, 13}, {}, {192, 60}},
        // Other metrics are taken as given.
        LayoutCase{"OwnMetrics", {true, 100, 20, 2, 10, 60, 5, 20}, {10, 10, 32, 32}, {52, 16, 104, 20},
                   {{25, 52, 60, 20}, {90, 52, 60, 20}}, {176, 82}}),
    [](const testing::TestParamInfo<LayoutCase> &info) { return info.param.name; });

} // namespace

// The outer window is centred: a title bar moves the client area down by its
// height, not by half of it.
struct CentreCase {
    const char *name;
    QMargins frame;
    QPoint topLeft;
};

class CentredOuterTopLeftTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(CentredOuterTopLeftTest, CentresTheWindowWithItsFrame)
{
    const CentreCase c = GetParam();
    EXPECT_EQ(vyr::CentredOuterTopLeft(QRect(0, 0, 1000, 800), QSize(300, 200), c.frame), c.topLeft);
}

INSTANTIATE_TEST_SUITE_P(Cases, CentredOuterTopLeftTest,
                         ::testing::Values(CentreCase{"NoFrame", QMargins(), QPoint(350, 300)},
                                           CentreCase{"TitleBar", QMargins(0, 30, 0, 0), QPoint(350, 285)},
                                           CentreCase{"TitleAndBorders", QMargins(4, 24, 4, 4), QPoint(346, 286)}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CentredOuterTopLeft, OnAScreenAwayFromTheOrigin)
{
    EXPECT_EQ(vyr::CentredOuterTopLeft(QRect(1920, 100, 1000, 800), QSize(300, 200), QMargins(0, 30, 0, 0)),
              QPoint(1920 + 350, 100 + 285));
}
