/*
 * Checks TCanvas, the drawing surface the XP painters use over a QImage or a widget, and the TRect
 * it draws into. Most tests paint on a Paper-filled image inside a block, then compare the pixels
 * afterwards, mostly as the set Inked returns. Rectangles leave out their right column and bottom
 * row, lines leave out their last point, and system colours resolve through the palette.
 * DrawTransparent keys out a colour or follows alpha, DrawText measures or clips, and a widget
 * canvas draws on either the whole window or its client area.
 */
#include "components/xp/canvas.h"
#include "xp_pixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QWidget>
#include <QFrame>

#include <set>
#include <utility>

using namespace vyr::xp;
using namespace vyr::xp::test;

namespace {

// Paper differs in every channel, so the inverted focus pixels and the blended shadow below can be
// checked channel by channel; Ink is pure red, since red is the low byte.
constexpr TColor Paper = 0x00102030;
constexpr TColor Ink = 0x000000FF;

QImage Blank(int w, int h) { return BlankImage(w, h, Paper); }

using TPixelSet = std::set<std::pair<int, int>>;

// Every pixel that is not paper.
TPixelSet Inked(const QImage &image)
{
    // Scans row by row, and any pixel not equal to Paper counts, whatever colour it has.
    TPixelSet set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) != Paper)
                set.insert({x, y});
    return set;
}

// Builds the one-pixel border of the half-open rectangle, with its right edge at r - 1 and its
// bottom at b - 1.
TPixelSet Outline(int l, int t, int r, int b)
{
    TPixelSet set;
    for (int x = l; x < r; ++x) {
        set.insert({x, t});
        set.insert({x, b - 1});
    }
    for (int y = t; y < b; ++y) {
        set.insert({l, y});
        set.insert({r - 1, y});
    }
    return set;
}

} // namespace

// TRect holds Left, Top, Right and Bottom, with Right and Bottom exclusive, so QRect(1, 2, 3, 4)
// becomes {1, 2, 4, 6}.
TEST(TRect, ShrinkMovesEverySideWidenOnlyLeftAndRight)
{
    TRect r{10, 20, 30, 40};
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Shrunk(2), (TRect{12, 22, 28, 38}));
    EXPECT_EQ(r.Widened(2), (TRect{8, 20, 32, 40}));
    r.Shrink(1);
    EXPECT_EQ(r, (TRect{11, 21, 29, 39}));
    EXPECT_EQ(TRect::FromQRect(QRect(1, 2, 3, 4)), (TRect{1, 2, 4, 6}));
    EXPECT_EQ((TRect{1, 2, 4, 6}).ToQRect(), QRect(1, 2, 3, 4));
}

TEST(TCanvas, FillRectLeavesRightAndBottomOutside)
{
    QImage image = Blank(8, 8);
    {
        TCanvas c(image);
        c.SetBrushColor(Ink);
        // {1, 2, 4, 5} fills columns 1 to 3 and rows 2 to 4, nine pixels in all.
        c.FillRect({1, 2, 4, 5});
    }
    TPixelSet expected;
    for (int y = 2; y < 5; ++y)
        for (int x = 1; x < 4; ++x)
            expected.insert({x, y});
    EXPECT_EQ(Inked(image), expected);
    EXPECT_EQ(At(image, 1, 2), Ink);
}

TEST(TCanvas, ClearBrushFillsNothingFrameRectUsesBrushColour)
{
    QImage image = Blank(8, 8);
    {
        TCanvas c(image);
        c.SetBrushColor(Ink);
        c.SetBrushStyle(TBrushStyle::Clear);
        c.FillRect({0, 0, 8, 8});
        EXPECT_EQ(Inked(image), TPixelSet());
        // FrameRect still draws with a clear brush, and it uses the brush colour.
        c.FrameRect({1, 1, 5, 4});
    }
    EXPECT_EQ(Inked(image), Outline(1, 1, 5, 4));
    EXPECT_EQ(At(image, 4, 3), Ink);
}

TEST(TCanvas, RectangleBorderWithPenInsideWithBrush)
{
    QImage image = Blank(8, 8);
    {
        TCanvas c(image);
        c.SetPenColor(Ink);
        c.SetBrushColor(0x0000FF00);
        c.Rectangle({1, 1, 6, 5});
    }
    EXPECT_EQ(At(image, 1, 1), Ink);
    EXPECT_EQ(At(image, 5, 4), Ink);
    EXPECT_EQ(At(image, 2, 2), TColor(0x0000FF00));
    EXPECT_EQ(At(image, 4, 3), TColor(0x0000FF00));
    EXPECT_EQ(At(image, 6, 5), Paper);
    // The border of 5 x 4 pixels gives 14 pixels in the pen colour, plus 3 x 2 = 6 inside in the
    // brush colour, 20 in all.
    EXPECT_EQ(Inked(image).size(), 20u);
}

TEST(TCanvas, RoundRectCutsTheCornersAndKeepsTheOutlineConnected)
{
    QImage image = Blank(10, 10);
    {
        TCanvas c(image);
        c.SetPenColor(Ink);
        c.SetBrushStyle(TBrushStyle::Clear);
        // With 4, 4 the corner pixel itself stays Paper but both of its neighbours are inked, so
        // the outline has no gap.
        c.RoundRect({0, 0, 10, 10}, 4, 4);
    }
    EXPECT_EQ(At(image, 0, 0), Paper);
    EXPECT_EQ(At(image, 9, 9), Paper);
    EXPECT_EQ(At(image, 1, 0), Ink);
    EXPECT_EQ(At(image, 0, 1), Ink);
    EXPECT_EQ(At(image, 8, 9), Ink);
    EXPECT_EQ(At(image, 9, 8), Ink);
    EXPECT_EQ(At(image, 0, 5), Ink);
    EXPECT_EQ(At(image, 5, 5), Paper); // clear brush
}

TEST(TCanvas, LinesAndPolylinesLeaveOutTheLastPoint)
{
    QImage image = Blank(10, 10);
    {
        TCanvas c(image);
        c.SetPenColor(Ink);
        c.MoveTo(1, 1);
        c.LineTo(4, 1);
        EXPECT_EQ(c.PenPos(), QPoint(4, 1));
        c.Polyline({QPoint(1, 3), QPoint(3, 5), QPoint(6, 2)});
    }
    // LineTo(4, 1) inks x 1 to 3. The polyline inks (1, 3) to (2, 4), then (3, 5) to (5, 3), and
    // leaves out (6, 2).
    const TPixelSet expected{{1, 1}, {2, 1}, {3, 1}, {1, 3}, {2, 4}, {3, 5}, {4, 4}, {5, 3}};
    EXPECT_EQ(Inked(image), expected);
}

TEST(TCanvas, SetPixelResolvesSystemColours)
{
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
    QImage image = Blank(4, 4);
    {
        TCanvas c(image, palette);
        c.SetPixel(2, 3, clWindow);
        EXPECT_EQ(c.Pixel(2, 3), std::optional<TColor>(Rgb(1, 2, 3)));
        // Outside the image, Pixel gives no value rather than a colour.
        EXPECT_EQ(c.Pixel(9, 9), std::nullopt);
    }
    EXPECT_EQ(At(image, 2, 3), Rgb(1, 2, 3));
    EXPECT_EQ(Inked(image).size(), 1u);
}

TEST(TCanvas, FocusRectInvertsEveryOtherPixelAndTwiceRemovesIt)
{
    QImage image = Blank(8, 8);
    {
        TCanvas c(image);
        c.DrawFocusRect({1, 1, 6, 6});
    }
    const TPixelSet once = Inked(image);
    EXPECT_TRUE(once.count({1, 1}));
    EXPECT_FALSE(once.count({2, 1}));
    EXPECT_TRUE(once.count({3, 1}));
    EXPECT_FALSE(once.count({3, 3}));
    // Inverting Paper flips each channel, so red 0x30 becomes 255 - 0x30.
    EXPECT_EQ(At(image, 1, 1), Rgb(255 - 0x30, 255 - 0x20, 255 - 0x10));
    {
        TCanvas c(image);
        c.DrawFocusRect({1, 1, 6, 6});
    }
    EXPECT_EQ(Inked(image), TPixelSet());
}

TEST(TCanvas, TransparentCopyClearBrushKeepsCanvasSolidBrushFills)
{
    QImage glyph(3, 2, QImage::Format_RGB32);
    glyph.fill(QColor(255, 0, 255));
    glyph.setPixel(1, 0, qRgb(0, 0, 255));
    const TBitmap bitmap{glyph, std::nullopt};
    // With no fixed colour the key is the bottom-left pixel, (0, 1), which here is magenta.
    EXPECT_EQ(bitmap.TransparentColor(), Rgb(255, 0, 255));

    QImage clear = Blank(5, 5);
    {
        TCanvas c(clear);
        c.SetBrushStyle(TBrushStyle::Clear);
        c.DrawTransparent(1, 1, bitmap);
    }
    // Only the one blue pixel, at glyph (1, 0), reaches the canvas, landing at (2, 1).
    EXPECT_EQ(Inked(clear), TPixelSet({{2, 1}}));
    EXPECT_EQ(At(clear, 2, 1), Rgb(0, 0, 255));

    QImage solid = Blank(5, 5);
    {
        TCanvas c(solid);
        c.SetBrushColor(Ink);
        c.DrawTransparent(1, 1, bitmap);
    }
    EXPECT_EQ(At(solid, 2, 1), Rgb(0, 0, 255));
    // A solid brush paints the keyed pixels in its own colour over the glyph's 3 x 2 area, (1, 1)
    // to (3, 2), and nothing past it.
    EXPECT_EQ(At(solid, 1, 1), Ink);
    EXPECT_EQ(At(solid, 3, 2), Ink);
    EXPECT_EQ(At(solid, 4, 2), Paper);
}

TEST(TCanvas, FixedTransparentColourWinsOverTheBottomLeftPixel)
{
    QImage glyph(2, 2, QImage::Format_RGB32);
    glyph.fill(QColor(0, 255, 0));
    glyph.setPixel(0, 1, qRgb(255, 0, 0));
    EXPECT_EQ((TBitmap{glyph, std::nullopt}).TransparentColor(), Rgb(255, 0, 0));
    EXPECT_EQ((TBitmap{glyph, Rgb(0, 255, 0)}).TransparentColor(), Rgb(0, 255, 0));
}

// A glyph with an alpha channel: its bottom-left pixel is transparent black, which
// as a colour key would take every black pixel and every shadow with it.
TEST(TCanvas, AlphaGlyphKeepsItsBlackPixelsAndBlendsItsShadows)
{
    QImage glyph(4, 2, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    glyph.setPixel(1, 0, qRgba(0, 0, 0, 255));
    glyph.setPixel(2, 0, qRgba(0, 0, 0, 128));
    glyph.setPixel(3, 0, qRgba(255, 0, 0, 255));
    const TBitmap bitmap{glyph, std::nullopt};
    EXPECT_TRUE(bitmap.SpeaksForItsAlpha());

    // The brush style makes no difference here: transparent pixels show Paper even under a solid
    // Ink brush.
    for (const TBrushStyle brush : {TBrushStyle::Clear, TBrushStyle::Solid}) {
        QImage image = Blank(6, 4);
        {
            TCanvas c(image);
            c.SetBrushColor(Ink);
            c.SetBrushStyle(brush);
            c.DrawTransparent(1, 1, bitmap);
        }
        EXPECT_EQ(At(image, 2, 1), Rgb(0, 0, 0)) << "black stays";
        const QColor shadow = image.pixelColor(3, 1);
        // Half-alpha black over Paper halves each channel, and the tolerance of 2 allows for
        // rounding.
        EXPECT_NEAR(shadow.blue(), 0x10 / 2, 2) << "half of the paper through the shadow";
        EXPECT_NEAR(shadow.red(), 0x30 / 2, 2);
        EXPECT_EQ(At(image, 4, 1), Rgb(255, 0, 0));
        EXPECT_EQ(At(image, 1, 1), Paper) << "transparent pixels show the canvas";
        EXPECT_EQ(At(image, 1, 2), Paper);
    }
}

// An opaque picture keeps the bottom-left rule, whatever its format.
TEST(TCanvas, OpaqueGlyphWithAnAlphaFormatKeepsTheBottomLeftColourKey)
{
    QImage glyph(3, 2, QImage::Format_ARGB32);
    glyph.fill(QColor(255, 0, 255));
    glyph.setPixel(1, 0, qRgb(0, 0, 0));
    const TBitmap bitmap{glyph, std::nullopt};
    EXPECT_FALSE(bitmap.SpeaksForItsAlpha());
    QImage image = Blank(5, 4);
    {
        TCanvas c(image);
        c.SetBrushStyle(TBrushStyle::Clear);
        c.DrawTransparent(1, 1, bitmap);
    }
    // Every alpha is 255, so the bottom-left magenta is the key and only the black pixel is drawn.
    EXPECT_EQ(Inked(image), TPixelSet({{2, 1}}));
}

TEST(TCanvas, CalcRectSizesTheRectangleToTheText)
{
    QImage image = Blank(100, 40);
    TCanvas c(image);
    TRect r{5, 6, 5, 6};
    // The & is a mnemonic prefix and is not measured. With DT_CALCRECT the rectangle grows from
    // its top-left to the text's size, and nothing is painted.
    const int h = c.DrawText(QStringLiteral("&Sair"), r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.Left, 5);
    EXPECT_EQ(r.Top, 6);
    EXPECT_EQ(r.Width(), c.TextWidth(QStringLiteral("Sair")));
    EXPECT_EQ(r.Height(), c.TextHeight(QStringLiteral("Sair")));
    EXPECT_EQ(h, r.Height());
    EXPECT_EQ(Inked(image), TPixelSet()); // nothing drawn
}

TEST(TCanvas, TextStaysInsideItsRectangleAndSolidBrushFillsItsBackground)
{
    QImage image = Blank(120, 30);
    {
        TCanvas c(image);
        c.SetFontColor(clBlack);
        c.SetBrushColor(0x0000FF00);
        TRect r{10, 5, 60, 25};
        c.DrawText(QStringLiteral("Texto muito comprido para caber"), r, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
    const TPixelSet inked = Inked(image);
    ASSERT_FALSE(inked.empty());
    for (const auto &[x, y] : inked) {
        EXPECT_GE(x, 10);
        EXPECT_LT(x, 60);
        EXPECT_GE(y, 5);
        EXPECT_LT(y, 25);
    }
    // The solid brush fills the whole rectangle, so a pixel at its left edge, at mid-height, is
    // brush green.
    EXPECT_EQ(At(image, 10, 15), TColor(0x0000FF00));
}

TEST(TCanvas, ClearBrushTextKeepsTheBackground)
{
    QImage image = Blank(60, 30);
    {
        TCanvas c(image);
        c.SetFontColor(clBlack);
        c.SetBrushStyle(TBrushStyle::Clear);
        TRect r{0, 0, 60, 30};
        c.DrawText(QStringLiteral("i"), r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }
    // Pixels away from the glyph keep Paper, since a clear brush fills no background.
    EXPECT_EQ(At(image, 0, 15), Paper);
    EXPECT_EQ(At(image, 59, 0), Paper);
    EXPECT_FALSE(Inked(image).empty());
}

namespace {
// A widget whose paint event draws a frame on one of its surfaces.
class TSurfaceProbe : public QFrame {
public:
    // A plain box frame 3 pixels wide on a 20 x 16 widget, so the client area starts at (3, 3).
    explicit TSurfaceProbe(TSurface surface) : FSurface(surface)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(3);
        resize(20, 16);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        TCanvas c(*this, FSurface);
        // The oversized fill paints every pixel of the surface it reaches, then a 5 x 5 outline is
        // framed at the surface origin.
        c.FillRect({0, 0, 1000, 1000}, Paper);
        c.SetBrushColor(Ink);
        c.FrameRect({0, 0, 5, 5});
    }

private:
    TSurface FSurface;
};
} // namespace

TEST(TCanvas, WindowSurfaceStartsAtTheWindowClientSurfaceAtTheClientArea)
{
    TSurfaceProbe window(TSurface::Window);
    const QImage w = window.grab().toImage();
    EXPECT_EQ(At(w, 0, 0), Ink);
    EXPECT_EQ(At(w, 19, 15), Paper);

    TSurfaceProbe client(TSurface::Client);
    const QImage c = client.grab().toImage();
    // The client surface starts at (3, 3), so the outline {0, 0, 5, 5} lands on pixels 3 to 7.
    EXPECT_EQ(At(c, 3, 3), Ink);
    EXPECT_EQ(At(c, 7, 7), Ink);
    EXPECT_NE(At(c, 0, 0), Ink);
    // Clipped to the client area.
    EXPECT_NE(At(c, 19, 15), Paper);
}
