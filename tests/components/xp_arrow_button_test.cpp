/*
 * Checks the XP arrow button. ArrowButtonLook chooses the brush, pen, double-frame colours and
 * chevron pen from the button's enabled, hot and pressed flags. DrawArrowButton paints that look,
 * and the second test samples it at landmark pixels for each state in the same table.
 */
#include "components/xp/arrow_button.h"
#include "xp_pixels.h"

#include "components/xp/blend.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>

using namespace vyr::xp;
using namespace vyr::xp::test;

namespace {

// Base is pinned to white so that a window colour resolved through the palette matches the clWhite
// that the corner check blends with.
QPalette PinnedPalette()
{
    QPalette p;
    p.setColor(QPalette::Active, QPalette::Base, QColor(255, 255, 255));
    return p;
}

// Two quads match only when all four of their colours do.
bool SameQuad(const TColorQuad &a, const TColorQuad &b)
{
    return a.OuterTopLeft == b.OuterTopLeft && a.InnerTopLeft == b.InnerTopLeft &&
           a.OuterBottomRight == b.OuterBottomRight && a.InnerBottomRight == b.InnerBottomRight;
}

// Each case gives the state to test, then the brush, pen, frame quad and chevron pen it must
// produce; the state's flags follow the case names as enabled, hot, pressed.
struct TStateCase {
    const char *Name;
    TArrowButtonState State;
    TColor Brush, Pen;
    TColorQuad Frame;
    TColor Chevron;
};

// The first rule that holds decides: disabled before pressed before hot.
const TStateCase StateCases[] = {
    {"normal", {true, false, false}, 0x00FBD3C1, 0x00E7B9A5, ArrowFrame, 0x0085644D},
    {"hot", {true, true, false}, 0x00FEEAD2, 0x00E7B9A5, ArrowHotFrame, 0x0085644D},
    {"pressed", {true, false, true}, 0x00F2AC93, 0x00D99285, ArrowDownFrame, 0x0085644D},
    {"pressed and hot", {true, true, true}, 0x00F2AC93, 0x00D99285, ArrowDownFrame, 0x0085644D},
    {"disabled", {false, false, false}, 0x00E6EDED, 0x00DBE5E5, ArrowOffFrame, 0x00C2C9C9},
    {"disabled, hot and pressed", {false, true, true}, 0x00E6EDED, 0x00DBE5E5, ArrowOffFrame, 0x00C2C9C9},
};

} // namespace

TEST(ArrowButtonLook, FirstRuleThatHoldsDecides)
{
    for (const TStateCase &c : StateCases) {
        SCOPED_TRACE(c.Name);
        const TArrowButtonLook look = ArrowButtonLook(c.State);
        EXPECT_EQ(look.Brush, c.Brush);
        EXPECT_EQ(look.Pen, c.Pen);
        EXPECT_TRUE(SameQuad(look.Frame, c.Frame));
        EXPECT_EQ(look.ChevronPen, c.Chevron);
    }
}

TEST(DrawArrowButton, FourStatesPixelByPixelLandmarks)
{
    // R = (0, 0, 17, 20); R' = (1, 1, 16, 19): outer frame at x 1 / 15, y 1 / 18,
    // inner at x 2 / 14, y 2 / 17; chevron about (1 + 15 / 2, 1 + 18 / 2) = (8, 10).
    const TRect r{0, 0, 17, 20};
    for (const TStateCase &c : StateCases) {
        SCOPED_TRACE(c.Name);
        // The image is one pixel wider and taller than R, so (17, 20) lies outside it and must
        // stay white.
        QImage image(18, 21, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            TCanvas canvas(image, PinnedPalette());
            // The caller sets its own pen colour and a clear brush, so the checks below can
            // confirm that DrawArrowButton puts both back.
            canvas.SetPenColor(0x00123456);
            canvas.SetBrushStyle(TBrushStyle::Clear);
            DrawArrowButton(canvas, r, c.State, TChevronDirection::Down, 1);
            EXPECT_EQ(canvas.PenColor(), TColor(0x00123456));
            EXPECT_EQ(canvas.BrushStyle(), TBrushStyle::Clear);
        }
        // The four corners are shaved: they hold the pen blended halfway into white, while the
        // edge midpoints hold the pen itself.
        const TColor corner = BlendRgb(c.Pen, clWhite, 50);
        EXPECT_EQ(At(image, 0, 0), corner);
        EXPECT_EQ(At(image, 16, 0), corner);
        EXPECT_EQ(At(image, 0, 19), corner);
        EXPECT_EQ(At(image, 16, 19), corner);
        EXPECT_EQ(At(image, 8, 0), c.Pen);
        EXPECT_EQ(At(image, 0, 10), c.Pen);
        EXPECT_EQ(At(image, 16, 10), c.Pen);
        EXPECT_EQ(At(image, 8, 19), c.Pen);
        EXPECT_EQ(At(image, 1, 5), c.Frame.OuterTopLeft);
        EXPECT_EQ(At(image, 5, 1), c.Frame.OuterTopLeft);
        EXPECT_EQ(At(image, 2, 5), c.Frame.InnerTopLeft);
        EXPECT_EQ(At(image, 15, 5), c.Frame.OuterBottomRight);
        EXPECT_EQ(At(image, 5, 18), c.Frame.OuterBottomRight);
        EXPECT_EQ(At(image, 14, 5), c.Frame.InnerBottomRight);
        EXPECT_EQ(At(image, 5, 17), c.Frame.InnerBottomRight);
        EXPECT_EQ(At(image, 4, 4), c.Brush);
        // Down chevron, k = 2: (6, 9) to (8, 11) to (11, 8); k = 4 reaches (4, 9).
        EXPECT_EQ(At(image, 6, 9), c.Chevron);
        EXPECT_EQ(At(image, 8, 11), c.Chevron);
        // (8, 13) lies on the k = 4 stroke, below the k = 2 apex at (8, 11).
        EXPECT_EQ(At(image, 8, 13), c.Chevron);
        EXPECT_EQ(At(image, 4, 9), c.Chevron);
        EXPECT_EQ(At(image, 8, 10), c.Brush);
        EXPECT_EQ(At(image, 17, 20), Rgb(255, 255, 255)); // outside R
    }
}
