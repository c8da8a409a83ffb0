// The four XP painters the program's windows use, on plain images.
#include "components/xp/blend.h"
#include "components/xp/gradient.h"
#include "components/xp/palette.h"
#include "components/xpstyle/painters.h"
#include "tests/components/xp_pixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>

using namespace vyr::xpstyle;
namespace xp = vyr::xp;
using vyr::xp::test::At;
using vyr::xp::test::BlankImage;
using vyr::xp::test::FixedPalette;
using vyr::xp::test::FirstColumnOf;
using vyr::xp::test::FirstRowOf;
using vyr::xp::test::FirstInkColumn;
using vyr::xp::test::Painted;

namespace {

// Background for the frame tests, so pixels the painter left alone read back as Grey.
constexpr xp::TColor Grey = 0x00808080;

// ---- PaintEditFrame ----

struct EditCase {
    const char *name;
    bool sunken;
    bool combo;
    // Whether the blue line and inner ring are expected; set for a sunken edge or a combo.
    bool framed;
};

class XPEditFramePainter : public ::testing::TestWithParam<EditCase> {};

TEST_P(XPEditFramePainter, BlueLineAndRingOnlyWhereTheEdgeIsSunkenOrOnCombos)
{
    const EditCase c = GetParam();
    QImage image = BlankImage(40, 20, Grey);
    {
        // The canvas sits in its own block, so it ends before any pixel is read.
        xp::TCanvas canvas(image, FixedPalette());
        TEditFrameState state;
        state.SunkenEdge = c.sunken;
        state.Combo = c.combo;
        state.ControlColor = 0x00E0F0FF;
        PaintEditFrame(canvas, TRect{0, 0, 40, 20}, state);
    }
    if (c.framed) {
        // The corners and the middle of each side of the outermost ring take EditLine.
        for (auto [x, y] : {std::pair{0, 0}, {39, 0}, {0, 19}, {39, 19}, {20, 0}, {0, 10}, {39, 10}, {20, 19}})
            EXPECT_EQ(At(image, x, y), xp::EditLine) << x << "," << y;
        // One pixel in, the ring is filled in the control's colour.
        for (auto [x, y] : {std::pair{1, 1}, {38, 1}, {1, 18}, {38, 18}, {20, 1}, {1, 10}})
            EXPECT_EQ(At(image, x, y), 0x00E0F0FFu) << x << "," << y;
        // The toolkit's rounded frame reaches one pixel further in at its corners.
        for (auto [x, y] : {std::pair{2, 2}, {37, 2}, {2, 17}, {37, 17}})
            EXPECT_EQ(At(image, x, y), 0x00E0F0FFu) << "corner " << x << "," << y;
    } else {
        // With neither a sunken edge nor a combo, nothing is painted, not even the corner.
        EXPECT_EQ(At(image, 0, 0), Grey);
        EXPECT_EQ(At(image, 2, 2), Grey);
    }
    // From (3, 3) inward, and on row 2 away from the corners, the inside stays Grey in every case.
    for (auto [x, y] : {std::pair{3, 2}, {2, 3}, {3, 3}, {20, 2}})
        EXPECT_EQ(At(image, x, y), Grey) << "the inside is left alone " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Cases, XPEditFramePainter,
                         ::testing::Values(EditCase{"Sunken", true, false, true},
                                           EditCase{"NoEdge", false, false, false},
                                           EditCase{"ComboWithoutEdge", false, true, true},
                                           EditCase{"ComboWithEdge", true, true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- PaintStatusBar ----

QImage StatusBar(const TStatusBarState &state, int w = 300, int h = 19)
{
    // Pre-filled in the bar's colour, so unpainted pixels equal state.Color.
    QImage image = BlankImage(w, h, state.Color);
    xp::TCanvas canvas(image, FixedPalette());
    PaintStatusBar(canvas, TRect{0, 0, w, h}, state);
    return image;
}

TStatusBarState WhiteBar(std::vector<int> panels)
{
    TStatusBarState state;
    // White, so the edge blends toward the bar's colour end on white.
    state.Color = xp::clWhite;
    state.PanelWidths = std::move(panels);
    return state;
}

TEST(XPStatusBarPainter, GradedRowsAtTheTopAndTwoAtTheBottom)
{
    const QImage image = StatusBar(WhiteBar({150, 150}));
    // BlendRgb moves that percentage of the way from StatusEdge to white, rounding down. Green at
    // 38 is 147 + 108 * 0.38 = 188.04, giving 188; blue at 76 is 133 + 122 * 0.76 = 225.72, giving
    // 225.
    const xp::TColor row0 = xp::BlendRgb(xp::StatusEdge, xp::clWhite, 0);
    const xp::TColor row1 = xp::BlendRgb(xp::StatusEdge, xp::clWhite, 38);
    const xp::TColor row2 = xp::BlendRgb(xp::StatusEdge, xp::clWhite, 76);
    EXPECT_EQ(row0, xp::Rgb(0x95, 0x93, 0x85));
    EXPECT_EQ(row1, xp::Rgb(189, 188, 179));
    EXPECT_EQ(row2, xp::Rgb(229, 229, 225));
    for (int x : {0, 75, 299}) {
        EXPECT_EQ(At(image, x, 0), row0) << x;
        EXPECT_EQ(At(image, x, 1), row1) << x;
        EXPECT_EQ(At(image, x, 2), row2) << x;
        // At the bottom the order is mirrored: row 18 takes the 38 shade and row 17 the 76 one.
        EXPECT_EQ(At(image, x, 18), row1) << x;
        EXPECT_EQ(At(image, x, 17), row2) << x;
    }
    // Between the edges, the bar keeps its colour.
    EXPECT_EQ(At(image, 75, 9), xp::clWhite);
}

TEST(XPStatusBarPainter, OneGroovePerPanelButTheLast)
{
    const xp::TColor shade = xp::BlendRgb(xp::StatusEdge, xp::clWhite, 50);
    // Collects the columns where row 9 shows the 50 per cent shade, one per groove.
    auto grooves = [&](const QImage &image) {
        std::vector<int> xs;
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, 9) == shade)
                xs.push_back(x);
        return xs;
    };
    // Grooves sit at the running panel ends: 60, then 60 + 70 = 130. The last panel ends without
    // one, so a single panel has none.
    EXPECT_EQ(grooves(StatusBar(WhiteBar({150, 50}))), (std::vector<int>{150}));
    EXPECT_EQ(grooves(StatusBar(WhiteBar({300}))), (std::vector<int>{}));
    EXPECT_EQ(grooves(StatusBar(WhiteBar({60, 70, 80}))), (std::vector<int>{60, 130}));

    TStatusBarState simple = WhiteBar({60, 70});
    simple.SimplePanel = true;
    // The simple panel covers the bar, so no groove is drawn.
    EXPECT_EQ(grooves(StatusBar(simple)), (std::vector<int>{}));
}

TEST(XPStatusBarPainter, GrooveIsDarkOnTheLeftAndWhiteOnTheRight)
{
    const QImage image = StatusBar(WhiteBar({150, 50}));
    const xp::TColor shade = xp::BlendRgb(xp::StatusEdge, xp::clWhite, 50);
    // Half-way from (149, 147, 133) to white, rounding down: 149 + 53 = 202, 147 + 54 = 201 and
    // 133 + 61 = 194.
    EXPECT_EQ(shade, xp::Rgb(202, 201, 194));
    // The dark column runs from row 4 to row 14 at x = 150, where the first panel ends.
    for (int y = 4; y <= 14; ++y)
        EXPECT_EQ(At(image, 150, y), shade) << y;
    // Its white highlight is column 151 and row 15, while columns 149 and 152 keep the bar's
    // white.
    EXPECT_EQ(At(image, 151, 4), xp::clWhite) << "right column";
    EXPECT_EQ(At(image, 151, 15), xp::clWhite) << "bottom row";
    EXPECT_EQ(At(image, 149, 9), xp::clWhite);
    EXPECT_EQ(At(image, 152, 9), xp::clWhite);
}

TEST(XPStatusBarPainter, SizeGripDotsOnlyOnAResizableForm)
{
    TStatusBarState state = WhiteBar({150, 150});
    state.Color = 0x00D8E9EC;
    state.SizeGrip = true;
    // The shade here is a 50 per cent blend toward the bar's own colour, not toward white.
    const xp::TColor shade = xp::BlendRgb(xp::StatusEdge, state.Color, 50);
    state.FormSizeable = false;
    const QImage fixed = StatusBar(state);
    state.FormSizeable = true;
    const QImage sizeable = StatusBar(state);

    const int w = 300, h = 19;
    // Bottom row of three dots, then two, then one, four pixels apart.
    for (auto [x, y] : {std::pair{w - 3, h - 3}, {w - 7, h - 3}, {w - 11, h - 3}, {w - 3, h - 7}, {w - 7, h - 7},
                        {w - 3, h - 11}}) {
        EXPECT_EQ(At(sizeable, x + 1, y + 1), xp::clWhite) << x << "," << y; // clWindow
        EXPECT_EQ(At(sizeable, x, y), shade) << x << "," << y;               // its shade over it
        EXPECT_EQ(At(sizeable, x - 1, y - 1), shade) << x << "," << y;
        // On a fixed form, the dots' shade pixels keep the bar's colour.
        EXPECT_EQ(At(fixed, x - 1, y - 1), state.Color) << x << "," << y;
    }
    EXPECT_EQ(At(sizeable, w - 11, h - 7), state.Color) << "no fourth dot";
}

// ---- PaintPushButton and PaintBitButton ----

constexpr int BW = 75, BH = 25;

// ParentColor doubles as the image's background, so the corner blends can be predicted.
TButtonState Button()
{
    TButtonState state;
    state.Caption = QStringLiteral("OK");
    state.ParentColor = 0x00D8E9EC;
    state.FontColor = xp::clBlack;
    return state;
}

template <class State, class Painter>
QImage PaintButton(const State &state, Painter paint)
{
    QImage image = BlankImage(BW, BH, state.ParentColor);
    xp::TCanvas canvas(image, FixedPalette());
    paint(canvas, TRect{0, 0, BW, BH}, state);
    return image;
}

QImage Push(const TButtonState &state) { return PaintButton(state, &PaintPushButton); }

// The colour a top-to-bottom gradient over rows top..BH leaves on row y: the last
// band that covers it.
xp::TColor GradientAt(int top, xp::TColor start, xp::TColor end, int y)
{
    // Stays 0 if no band covers y. Where bands overlap, the later index wins because the loop
    // keeps overwriting.
    xp::TColor colour = 0;
    for (int i = 0; i < xp::GradientBands; ++i) {
        const TRect band = xp::GradientBand(TRect{0, top, BW, BH}, xp::TGradientDirection::TopToBottom, i);
        if (y >= band.Top && y < band.Bottom)
            colour = xp::GradientBandColor(start, end, i);
    }
    return colour;
}

TEST(XPPushButtonPainter, FaceBorderAndCorners)
{
    const QImage image = Push(Button());
    // The border is the outermost row and column.
    EXPECT_EQ(At(image, BW / 2, 0), xp::ButtonBorder);
    EXPECT_EQ(At(image, 0, BH / 2), xp::ButtonBorder);
    // With BH = 25 the gradient starts at row 25 / 4 = 6, so rows 3 to 5 are white.
    EXPECT_EQ(At(image, BW / 2, 3), xp::clWhite) << "white above the gradient";
    EXPECT_EQ(At(image, 5, BH / 4 - 1), xp::clWhite);
    EXPECT_EQ(At(image, 5, BH / 4), GradientAt(BH / 4, xp::ButtonFace, xp::ButtonPressed, BH / 4))
        << "the gradient starts a quarter down";
    EXPECT_EQ(At(image, 5, BH - 2), GradientAt(BH / 4, xp::ButtonFace, xp::ButtonPressed, BH - 2));
    TButtonState hot = Button();
    hot.Hot = true;
    const QImage hotImage = Push(hot);
    // Hot moves the gradient's start to row 25 / 2 = 12.
    EXPECT_EQ(At(hotImage, 5, BH / 2 - 1), xp::clWhite) << "under the mouse it starts half-way";
    EXPECT_EQ(At(hotImage, 5, BH / 2), GradientAt(BH / 2, xp::ButtonFace, xp::ButtonPressed, BH / 2));
    // The rounded corner's three pixels are a half-way blend of the border and the parent colour,
    // and the bottom-right corner mirrors it.
    const xp::TColor corner = xp::BlendRgb(xp::ButtonBorder, 0x00D8E9EC, 50);
    EXPECT_EQ(At(image, 0, 1), corner);
    EXPECT_EQ(At(image, 1, 1), corner);
    EXPECT_EQ(At(image, 1, 0), corner);
    EXPECT_EQ(At(image, BW - 1, BH - 2), corner);
}

TEST(XPPushButtonPainter, PressedLookIsDarkerAndLighterTowardTheBottomWithoutInnerFrame)
{
    TButtonState state = Button();
    state.Pressed = true;
    state.Focused = true;
    const QImage image = Push(state);
    // Pressed turns the top of the face ButtonPressed, and from row 6 the gradient runs from
    // ButtonPressed to white.
    EXPECT_EQ(At(image, 6, 4), xp::ButtonPressed);
    EXPECT_EQ(At(image, 1, 4), xp::ButtonPressed) << "no inner frame while held";
    EXPECT_EQ(At(image, 6, BH / 4), GradientAt(BH / 4, xp::ButtonPressed, xp::clWhite, BH / 4));
    EXPECT_EQ(At(image, 6, BH - 2), GradientAt(BH / 4, xp::ButtonPressed, xp::clWhite, BH - 2));
    // Green rises from row 12 to row 23 as the gradient lightens.
    EXPECT_GT(xp::GreenOf(At(image, 6, BH - 2)), xp::GreenOf(At(image, 6, BH / 2))) << "lighter toward the bottom";

    state.Pressed = false;
    state.LButtonDown = true; // held, but the mouse left the button
    const QImage away = Push(state);
    // Held with the mouse off the button, the face keeps its normal white top and shows no frame
    // at column 1, even though focused.
    EXPECT_EQ(At(away, 6, 4), xp::clWhite);
    EXPECT_EQ(At(away, 1, 4), xp::clWhite) << "no frame either";
}

struct FrameCase {
    const char *name;
    bool hot, focused, isDefault, held;
    // The colour set expected, or nullptr where neither the hot nor the focus frame may show.
    const xp::TColorQuad *frame;
};

class XPPushButtonFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(XPPushButtonFrame, FirstStateThatHoldsGivesTheFrame)
{
    const FrameCase c = GetParam();
    TButtonState state = Button();
    state.Hot = c.hot;
    state.Focused = c.focused;
    state.DefaultFrame = c.isDefault;
    state.LButtonDown = c.held;
    const QImage image = Push(state);
    // The outer frame's left column and bottom row, one pixel in.
    const xp::TColor left = At(image, 1, 4);
    // x = 38 and y = 23, the bottom row one pixel in.
    const xp::TColor bottom = At(image, BW / 2 + 1, BH - 2);
    if (c.frame) {
        EXPECT_EQ(left, c.frame->OuterTopLeft);
        EXPECT_EQ(bottom, c.frame->OuterBottomRight);
    } else {
        EXPECT_NE(left, xp::FocusFrame.OuterTopLeft);
        EXPECT_NE(left, xp::HotFrame.OuterTopLeft);
    }
}

// Hot outranks focus and the default frame, and focus and default give the same frame. A held
// mouse button removes every frame, even when hot and focused.
INSTANTIATE_TEST_SUITE_P(
    Cases, XPPushButtonFrame,
    ::testing::Values(FrameCase{"Plain", false, false, false, false, nullptr},
                      FrameCase{"Hot", true, false, false, false, &xp::HotFrame},
                      FrameCase{"HotBeatsFocus", true, true, true, false, &xp::HotFrame},
                      FrameCase{"Focused", false, true, false, false, &xp::FocusFrame},
                      FrameCase{"Default", false, false, true, false, &xp::FocusFrame},
                      FrameCase{"HeldHasNone", true, true, true, true, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

// The darkest pixel of the caption: the colour the text is drawn in where it covers
// a pixel fully.
xp::TColor Darkest(const QImage &image, const QRect &area)
{
    xp::TColor best = xp::clWhite;
    // Starts above 3 * 255, so the first pixel always replaces it. QRect's right and bottom are
    // inclusive, so the loops cover the whole area.
    int bestSum = 3 * 255 + 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int sum = c.red() + c.green() + c.blue();
            if (sum < bestSum) {
                bestSum = sum;
                best = xp::FromQColor(c);
            }
        }
    return best;
}

TEST(XPPushButtonPainter, DisabledCaptionIsGreyish)
{
    TButtonState state = Button();
    state.Caption = QStringLiteral("HHHH");
    state.Font.setPixelSize(16);
    state.Font.setBold(true);
    // Columns 20 to 54 and rows 6 to 18, where the large bold caption has fully covered pixels.
    const QRect caption(20, 6, BW - 40, BH - 12);
    EXPECT_EQ(Darkest(Push(state), caption), xp::clBlack);
    state.Enabled = false;
    EXPECT_EQ(Darkest(Push(state), caption), xp::DisabledText);
    EXPECT_EQ(xp::DisabledText, xp::Rgb(0xA1, 0xA1, 0x92));
}

TEST(XPPushButtonPainter, FocusRectangleTwoPixelsIn)
{
    TButtonState state = Button();
    state.Focused = true;
    const QImage focused = Push(state);
    state.Focused = false;
    state.DefaultFrame = true; // same frame, no focus rectangle
    const QImage framed = Push(state);
    // The dotted rectangle inverts every other pixel of (2, 2, W - 2, H - 2).
    EXPECT_NE(At(focused, 2, 2), At(framed, 2, 2));
    EXPECT_EQ(At(focused, 3, 2), At(framed, 3, 2));
    EXPECT_NE(At(focused, 4, 2), At(framed, 4, 2));
}

// ---- PaintBitButton ----

TBitButtonState BitButton(int numGlyphs)
{
    TBitButtonState state;
    // Copies the push-button defaults into the base part. The caption is cleared so that the glyph
    // alone is centred.
    static_cast<TButtonState &>(state) = Button();
    state.Caption.clear();
    // Images of 10 x 10 in red, green, blue, yellow on a magenta bottom-left pixel.
    QImage glyph(10 * numGlyphs, 10, QImage::Format_RGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int i = 0; i < numGlyphs; ++i)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                glyph.setPixelColor(i * 10 + x, y, colours[i]);
    // The bottom-left pixel of each image is magenta. The rest of its column keeps the image's
    // colour, so its first column still marks its left edge.
    for (int i = 0; i < numGlyphs; ++i)
        glyph.setPixelColor(i * 10, 9, Qt::magenta);
    state.Glyph.Image = glyph;
    state.NumGlyphs = numGlyphs;
    return state;
}

struct GlyphCase {
    const char *name;
    int numGlyphs;
    bool enabled;
    bool held;
    int index;
};

class XPBitButtonGlyph : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(XPBitButtonGlyph, ImageByStateAndCount)
{
    const GlyphCase c = GetParam();
    TBitButtonState state = BitButton(c.numGlyphs);
    state.Enabled = c.enabled;
    state.LButtonDown = c.held;
    // Held cases also set Hot: the mouse is pressed over the button.
    state.Hot = c.held;
    // With four images, up is 0, disabled 1 and held 2. An index past NumGlyphs falls back to 0,
    // as when disabled with one image or held with two.
    EXPECT_EQ(BitButtonGlyphIndex(state), c.index);
    const QImage image = PaintButton(state, &PaintBitButton);
    // Empty caption: the glyph is centred, one pixel right and down when held. Its
    // image is found by its colour, and where its edges lie.
    const int shift = c.held ? 1 : 0;
    // Red, green, blue and yellow in TColor order, matching the Qt colours of the images.
    const xp::TColor colours[] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x0000FFFF};
    // Centred: (75 - 10) / 2 = 32 across and (25 - 10) / 2 = 7 down, or 33 and 8 when held.
    EXPECT_EQ(FirstColumnOf(image, colours[c.index]), (BW - 10) / 2 + shift);
    EXPECT_EQ(FirstRowOf(image, colours[c.index]), (BH - 10) / 2 + shift);
}

INSTANTIATE_TEST_SUITE_P(Cases, XPBitButtonGlyph,
                         ::testing::Values(GlyphCase{"Up", 4, true, false, 0},
                                           GlyphCase{"Disabled", 4, false, false, 1},
                                           GlyphCase{"DisabledOneImage", 1, false, false, 0},
                                           GlyphCase{"Held", 4, true, true, 2},
                                           GlyphCase{"HeldTwoImages", 2, true, true, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(XPBitButtonPainter, SameFaceAsThePushButton)
{
    TBitButtonState state = BitButton(1);
    // With no glyph, the bit button should show the push button's face; for Push the state is
    // sliced down to TButtonState.
    state.Glyph = {};
    state.Focused = true;
    const QImage bit = PaintButton(state, &PaintBitButton);
    const QImage push = Push(state);
    // Samples the frame, border, corner, bottom edge and the focus rectangle's corner.
    for (auto [x, y] : {std::pair{1, 4}, {BW / 2, 0}, {0, 1}, {BW / 2, BH - 3}, {2, 2}})
        EXPECT_EQ(At(bit, x, y), At(push, x, y)) << x << "," << y;
}

// The pressed look moves glyph and caption one pixel right and down: the mouse held
// on the button or the space bar held, whether or not the mouse is over it.
struct ShiftCase {
    const char *name;
    bool lButtonDown, pressed, hot;
    int shift;
};

class XPBitButtonShift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(XPBitButtonShift, GlyphAndCaptionMoveWhenPressed)
{
    const ShiftCase c = GetParam();
    TBitButtonState glyphOnly = BitButton(1);
    TBitButtonState captionOnly = BitButton(1);
    captionOnly.Glyph = {};
    captionOnly.Caption = QStringLiteral("Ok");
    // Unpressed copies taken before the state is set, to measure the shift against.
    const TBitButtonState released = glyphOnly;
    const TBitButtonState releasedCaption = captionOnly;
    for (TBitButtonState *state : {&glyphOnly, &captionOnly}) {
        state->LButtonDown = c.lButtonDown;
        state->Pressed = c.pressed;
        state->Hot = c.hot;
    }
    const auto glyphLeft = [](const TBitButtonState &s) { return FirstColumnOf(PaintButton(s, &PaintBitButton), 0x000000FF); };
    const auto glyphTop = [](const TBitButtonState &s) { return FirstRowOf(PaintButton(s, &PaintBitButton), 0x000000FF); };
    const auto inkLeft = [](const TBitButtonState &s) { return FirstInkColumn(PaintButton(s, &PaintBitButton)); };
    // Both baselines must find the red glyph and some caption ink.
    ASSERT_TRUE(glyphLeft(released) && inkLeft(releasedCaption));
    EXPECT_EQ(*glyphLeft(glyphOnly), *glyphLeft(released) + c.shift);
    EXPECT_EQ(*glyphTop(glyphOnly), *glyphTop(released) + c.shift);
    EXPECT_EQ(*inkLeft(captionOnly), *inkLeft(releasedCaption) + c.shift);
}

// A held mouse button shifts even after the mouse leaves (Hot false), and the space bar (Pressed)
// shifts without the mouse; hot alone does not.
INSTANTIATE_TEST_SUITE_P(Cases, XPBitButtonShift,
                         ::testing::Values(ShiftCase{"Released", false, false, true, 0},
                                           ShiftCase{"MouseDown", true, false, true, 1},
                                           ShiftCase{"MouseDownMovedOff", true, false, false, 1},
                                           ShiftCase{"SpaceHeld", false, true, false, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

// ---- DrawFlatButtonFace and PaintSpeedButton ----

namespace {

// The flat tests' background, also given as the face's Background.
constexpr xp::TColor FlatBG = 0x00D8E9EC;

struct FlatCase {
    const char *name;
    bool flat, enabled, down, pressed, hot;
    xp::TColor face;   // inside, clear of the frames
    xp::TColor border; // top edge
    xp::TColor edge;   // one pixel in: the frame's outer left column, or the face
};

class XPFlatButtonFace : public ::testing::TestWithParam<FlatCase> {};

TEST_P(XPFlatButtonFace, BrushPenAndFrameByState)
{
    const FlatCase c = GetParam();
    QImage image = BlankImage(BW, BH, FlatBG);
    {
        xp::TCanvas canvas(image, FixedPalette());
        TFlatButtonFace face;
        face.Background = FlatBG;
        face.Flat = c.flat;
        face.Enabled = c.enabled;
        face.Down = c.down;
        face.Pressed = c.pressed;
        face.Hot = c.hot;
        DrawFlatButtonFace(canvas, TRect{0, 0, BW, BH}, face);
    }
    EXPECT_EQ(At(image, BW / 2, BH / 2), c.face);
    EXPECT_EQ(At(image, BW / 2, 0), c.border);
    EXPECT_EQ(At(image, 1, BH / 2), c.edge);
}

// Half-way between the down face and the normal face, shared by the flat-face and speed-button
// tests.
const xp::TColor PressedFace = xp::BlendRgb(xp::ButtonDownFace, xp::ButtonFace, 50);

// A raised button always has the face and border. Its frame is FlatFrame, HotFrame when hot and
// none when disabled, and pressing blends the face half-way to ButtonDownFace. A flat button
// paints nothing when idle or disabled and looks raised when hot; when down it shows
// ButtonDownFace with a DisabledText border.
INSTANTIATE_TEST_SUITE_P(
    Cases, XPFlatButtonFace,
    ::testing::Values(
        FlatCase{"Raised", false, true, false, false, false, xp::ButtonFace, xp::ButtonBorder, xp::FlatFrame.OuterTopLeft},
        FlatCase{"RaisedHot", false, true, false, false, true, xp::ButtonFace, xp::ButtonBorder, xp::HotFrame.OuterTopLeft},
        FlatCase{"RaisedDisabled", false, false, false, false, false, xp::ButtonFace, xp::ButtonBorder, xp::ButtonFace},
        FlatCase{"RaisedPressed", false, true, false, true, true, PressedFace, xp::ButtonBorder, PressedFace},
        FlatCase{"FlatIdle", true, true, false, false, false, FlatBG, FlatBG, FlatBG},
        FlatCase{"FlatHot", true, true, false, false, true, xp::ButtonFace, xp::ButtonBorder, xp::FlatFrame.OuterTopLeft},
        FlatCase{"FlatDown", true, true, true, false, false, xp::ButtonDownFace, xp::DisabledText, xp::ButtonDownFace},
        FlatCase{"FlatDisabled", true, false, true, false, true, FlatBG, FlatBG, FlatBG}),
    [](const auto &info) { return std::string(info.param.name); });

// A flat button's glyph moves when it is down, or pressed with the mouse over it;
// pressed with the mouse elsewhere it stays.
struct FlatShiftCase {
    const char *name;
    bool down, pressed, hot;
    int shift;
};

class XPFlatButtonShift : public ::testing::TestWithParam<FlatShiftCase> {};

TEST_P(XPFlatButtonShift, GlyphMovesWhenDownOrPressedAndHot)
{
    const FlatShiftCase c = GetParam();
    TFlatButtonFace face;
    face.Background = FlatBG;
    // The red 10 x 10 glyph of a one-image bit button.
    face.Glyph = BitButton(1).Glyph;
    const auto glyphAt = [](const TFlatButtonFace &f) {
        const QImage image = Painted(BW, BH, FlatBG, f, &DrawFlatButtonFace);
        return std::pair{FirstColumnOf(image, 0x000000FF), FirstRowOf(image, 0x000000FF)};
    };
    const auto [left, top] = glyphAt(face);
    face.Down = c.down;
    face.Pressed = c.pressed;
    face.Hot = c.hot;
    const auto [movedLeft, movedTop] = glyphAt(face);
    ASSERT_TRUE(left && top && movedLeft && movedTop);
    // Unmoved, the glyph is centred across at 32.
    EXPECT_EQ(*left, (BW - 10) / 2);
    EXPECT_EQ(*movedLeft, *left + c.shift);
    EXPECT_EQ(*movedTop, *top + c.shift);
}

INSTANTIATE_TEST_SUITE_P(Cases, XPFlatButtonShift,
                         ::testing::Values(FlatShiftCase{"Hot", false, false, true, 0},
                                           FlatShiftCase{"Down", true, false, false, 1},
                                           FlatShiftCase{"PressedAndHot", false, true, true, 1},
                                           FlatShiftCase{"PressedNotHot", false, true, false, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(XPSpeedButtonPainter, GlyphImageByState)
{
    TSpeedButtonState state;
    state.NumGlyphs = 4;
    // Up uses image 0 and Down image 3. A held mouse button takes 2 over Down, disabled takes 1
    // over both, and one image gives 0 whatever the state.
    EXPECT_EQ(SpeedButtonGlyphIndex(state), 0);
    state.Down = true;
    EXPECT_EQ(SpeedButtonGlyphIndex(state), 3);
    state.LButtonDown = true;
    EXPECT_EQ(SpeedButtonGlyphIndex(state), 2);
    state.Enabled = false;
    EXPECT_EQ(SpeedButtonGlyphIndex(state), 1);
    state.NumGlyphs = 1;
    EXPECT_EQ(SpeedButtonGlyphIndex(state), 0);
}

TEST(XPSpeedButtonPainter, PressedOnlyWhileTheMouseIsHeldOverIt)
{
    TSpeedButtonState state;
    state.ParentColor = FlatBG;
    auto face = [&] {
        QImage image = BlankImage(BW, BH, FlatBG);
        xp::TCanvas canvas(image, FixedPalette());
        PaintSpeedButton(canvas, TRect{0, 0, BW, BH}, state);
        return At(image, BW / 2, BH / 2);
    };
    EXPECT_EQ(face(), xp::ButtonFace);
    state.MouseButtonHeld = true;
    // Held with the mouse not over the button, the face stays normal.
    EXPECT_EQ(face(), xp::ButtonFace) << "held elsewhere";
    state.Hot = true;
    // Held and over the button, it shows the pressed face.
    EXPECT_EQ(face(), PressedFace);
    state.Hot = false;
    state.MouseButtonHeld = false;
    state.Pressed = true; // space bar
    // Pressed alone gives the pressed face too, with the mouse neither held nor over the button.
    EXPECT_EQ(face(), PressedFace);
}

} // namespace
