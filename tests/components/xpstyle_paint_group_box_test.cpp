// The group box: the toolkit's frame erased, a rounded frame below half the
// caption's height, the caption in blue with the parent's font, nothing on mouse
// messages.
#include "components/xp/palette.h"
#include "components/xpstyle/painters.h"
#include "tests/components/xp_pixels.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

using namespace vyr::xpstyle;
namespace xp = vyr::xp;
using xp::test::At;
using xp::test::BlankImage;
using xp::test::FirstColumnOf;
using xp::test::Painted;

namespace {

constexpr int W = 160;
constexpr int H = 80;
// Paper stands in for what the toolkit drew beforehand, so any pixel still Paper was left
// untouched by the painter.
constexpr xp::TColor Paper = 0x00102030; // the toolkit's frame, as far as the test cares
constexpr xp::TColor Face = 0x00D8E9EC;
// A font colour distinct from GroupCaption, so the caption tests can tell which of the two colours
// the text was drawn in.
constexpr xp::TColor OwnFontColour = 0x000000C0;

TGroupBoxState Group()
{
    TGroupBoxState s;
    s.Caption = QStringLiteral("Opções");
    s.Color = Face;
    s.FontColor = OwnFontColour;
    return s;
}

// FrameTop is the row of the erased outer line, and the rounded frame's top edge is drawn one row
// below it. For a font 13 pixels high: 13 / 2 - 1 = 5 is erased and row 6 is the frame.
int FrameTop(const TGroupBoxState &s) { return QFontMetrics(s.Font).height() / 2 - 1; }

// The outermost ring is painted in Face and the frame sits one pixel in. The corner pixel (1, top
// + 1) stays Face because the frame is rounded there, and the middle of the box stays Paper.
TEST(XPGroupBoxPainter, ErasesTheToolkitsFrameAndDrawsARoundedOne)
{
    const TGroupBoxState s = Group();
    const QImage image = Painted(W, H, Paper, s, &PaintGroupBox);
    const int top = FrameTop(s);
    EXPECT_EQ(At(image, 0, H / 2), Face) << "outer line erased";
    EXPECT_EQ(At(image, W - 1, H / 2), Face);
    EXPECT_EQ(At(image, W / 2, top), Face);
    EXPECT_EQ(At(image, 1, H / 2), xp::GroupFrame);
    EXPECT_EQ(At(image, W - 2, H / 2), xp::GroupFrame);
    EXPECT_EQ(At(image, W / 2, top + 1), xp::GroupFrame);
    EXPECT_EQ(At(image, W / 2, H - 2), xp::GroupFrame);
    EXPECT_EQ(At(image, 1, top + 1), Face) << "rounded corner";
    EXPECT_EQ(At(image, W / 2, H / 2), Paper) << "inside is the control's";
}

struct FontCase {
    const char *name;
    bool parentFont;
    xp::TColor ink;
    xp::TColor absent;
};

class XPGroupBoxCaption : public ::testing::TestWithParam<FontCase> {};

// With the parent's font the caption is drawn in GroupCaption and the own colour is absent; with
// its own font it is the other way round. Either way the ink starts at column 8 or later, and at
// column 9 the caption's background breaks the frame line.
TEST_P(XPGroupBoxCaption, BlueOnlyWithTheParentsFont)
{
    const FontCase c = GetParam();
    TGroupBoxState s = Group();
    s.ParentFont = c.parentFont;
    const QImage image = Painted(W, H, Paper, s, &PaintGroupBox);
    const auto inkAt = FirstColumnOf(image, c.ink);
    ASSERT_TRUE(inkAt.has_value());
    EXPECT_GE(*inkAt, 8) << "the caption stands 8 pixels in";
    EXPECT_FALSE(FirstColumnOf(image, c.absent).has_value());
    // The caption cuts the frame line on the control's colour.
    EXPECT_NE(At(image, 9, FrameTop(s) + 1), xp::GroupFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, XPGroupBoxCaption,
                         ::testing::Values(FontCase{"ParentFont", true, xp::GroupCaption, OwnFontColour},
                                           FontCase{"OwnFont", false, OwnFontColour, xp::GroupCaption}),
                         [](const auto &info) { return std::string(info.param.name); });

class XPGroupBoxMouse : public ::testing::TestWithParam<QEvent::Type> {};

// Each of these mouse messages leaves the image identical to blank paper.
TEST_P(XPGroupBoxMouse, MouseMessagesPaintNothing)
{
    TGroupBoxState s = Group();
    s.Msg = GetParam();
    EXPECT_EQ(Painted(W, H, Paper, s, &PaintGroupBox), BlankImage(W, H, Paper));
}

INSTANTIATE_TEST_SUITE_P(Cases, XPGroupBoxMouse,
                         ::testing::Values(QEvent::MouseMove, QEvent::Enter, QEvent::Leave, QEvent::MouseButtonRelease));

// Paint, a button press and focus-in all change the image, unlike the mouse messages above.
TEST(XPGroupBoxPainter, OtherMessagesPaint)
{
    for (const QEvent::Type msg : {QEvent::Paint, QEvent::MouseButtonPress, QEvent::FocusIn}) {
        TGroupBoxState s = Group();
        s.Msg = msg;
        EXPECT_NE(Painted(W, H, Paper, s, &PaintGroupBox), BlankImage(W, H, Paper)) << msg;
    }
}

} // namespace
