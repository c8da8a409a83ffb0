/*
 * Checks how a glyph and a caption are placed and painted. LayoutGlyphAndCaption turns a
 * rectangle, the glyph size and the caption's width and height into two rectangles, and
 * DrawGlyphAndCaption paints both on a TCanvas. The layout cases compare exact rectangles. The
 * drawing cases paint on a white image and then either read pixels through InkBox or compare with
 * an image drawn by hand.
 */
#include "components/xp/glyph_caption.h"
#include "xp_pixels.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include <optional>

using namespace vyr::xp;
using namespace vyr::xp::test;

namespace {

constexpr TColor Paper = 0x00FFFFFF;

QImage Blank(int w, int h) { return BlankImage(w, h, Paper); }

// A 16 x 16 glyph: magenta background (its bottom-left pixel), a blue square 4..11.
TBitmap Glyph()
{
    // RGB32 has no alpha. The drawing tests show the magenta background left unpainted under a
    // clear brush and filled with the brush colour under a solid one.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return {image, std::nullopt};
}

// The bounding box of every pixel that is not paper.
QRect InkBox(const QImage &image)
{
    // A default QRect is null, and OR-ing it with a pixel gives that pixel, so the box starts at
    // the first ink found. An all-paper image yields an empty rectangle.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) != Paper)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The glyph alone, laid out as layout 0 centred in a 40 x 30 rectangle; the brush
// clear unless given.
QImage GlyphAlone(bool pressed, std::optional<TColor> brush = std::nullopt)
{
    QImage image = Blank(40, 30);
    {
        TCanvas c(image);
        if (brush)
            c.SetBrushColor(*brush);
        else
            c.SetBrushStyle(TBrushStyle::Clear);
        // The caption is empty and the spacing is 0, so the glyph alone is centred: (40 - 16) / 2
        // = 12 across and (30 - 16) / 2 = 7 down.
        DrawGlyphAndCaption(c, {0, 0, 40, 30}, Glyph(), QString(), {0, TGlyphLayout::GlyphLeft, pressed, true});
    }
    return image;
}

} // namespace

// R = (10, 20, 110, 60): W = 100, H = 40; glyph 16 x 16; tw = 31, th = 13; spacing 4.
TEST(LayoutGlyphAndCaption, FourLayouts)
{
    // Layout 0 centred: glyph, spacing and caption span 16 + 4 + 31 = 51, and (100 - 51) / 2
    // truncates to 24, so the glyph spans 34..50 and the caption 54..85. In layout 2 the stack is
    // 33 tall and (40 - 33) / 2 = 3. There the caption's (100 - 31) / 2 = 34.5 becomes 35, where
    // layout 3 keeps 34.
    const TRect r{10, 20, 110, 60};
    struct {
        const char *Name;
        TGlyphLayout Layout;
        bool Centred;
        TRect Glyph, Text;
    } const cases[] = {
        {"0 centred", TGlyphLayout::GlyphLeft, true, {34, 32, 50, 48}, {54, 33, 85, 46}},
        {"0 five pixels in", TGlyphLayout::GlyphLeft, false, {15, 32, 31, 48}, {35, 33, 66, 46}},
        {"1 glyph right", TGlyphLayout::GlyphRight, true, {69, 32, 85, 48}, {34, 33, 65, 46}},
        {"2 glyph above, text half rounded up", TGlyphLayout::GlyphTop, true, {52, 23, 68, 39}, {45, 43, 76, 56}},
        {"3 glyph below", TGlyphLayout::GlyphBottom, true, {52, 40, 68, 56}, {44, 23, 75, 36}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const TGlyphCaptionRects rects = LayoutGlyphAndCaption(r, QSize(16, 16), 31, 13, {4, c.Layout, false, c.Centred});
        EXPECT_EQ(rects.Glyph, c.Glyph);
        EXPECT_EQ(rects.Text, c.Text);
    }
}

TEST(LayoutGlyphAndCaption, WithoutCaptionTheGlyphIsCentredAndSpacingDropped)
{
    // tw and th of 0 mean no caption. Keeping the spacing would give (100 - 16 - 4) / 2 = 40 and a
    // glyph at 50, not 52.
    const TGlyphCaptionRects rects =
        LayoutGlyphAndCaption({10, 20, 110, 60}, QSize(16, 16), 0, 0, {4, TGlyphLayout::GlyphLeft, false, true});
    // gx = (100 - 16) / 2, gy = (40 - 16) / 2.
    EXPECT_EQ(rects.Glyph, (TRect{52, 32, 68, 48}));
}

TEST(LayoutGlyphAndCaption, WithoutGlyphSpacingIsDropped)
{
    // The caption alone: (100 - 31) / 2 = 34 puts it at x 44, with no 4-pixel gap before it.
    const TGlyphCaptionRects rects =
        LayoutGlyphAndCaption({10, 20, 110, 60}, QSize(0, 0), 31, 13, {4, TGlyphLayout::GlyphLeft, false, true});
    EXPECT_EQ(rects.Text, (TRect{44, 33, 75, 46}));
}

TEST(LayoutGlyphAndCaption, PressedMovesBothOnePixelRightAndDown)
{
    const TGlyphCaptionRects rects =
        LayoutGlyphAndCaption({10, 20, 110, 60}, QSize(16, 16), 31, 13, {4, TGlyphLayout::GlyphLeft, true, true});
    // The centred layout 0 result shifted by (1, 1): 34 becomes 35 and 54 becomes 55.
    EXPECT_EQ(rects.Glyph, (TRect{35, 33, 51, 49}));
    EXPECT_EQ(rects.Text, (TRect{55, 34, 86, 47}));
}

TEST(LayoutGlyphAndCaption, WideCaptionKeepsThreePixelsFromBothSides)
{
    // W - tw = -5: half rounded away from zero is -3.
    const TGlyphCaptionRects above =
        LayoutGlyphAndCaption({0, 0, 100, 40}, QSize(16, 16), 105, 13, {0, TGlyphLayout::GlyphTop, false, true});
    // The 105-pixel caption is held 3 pixels inside each side, so its span shrinks to 94 of the
    // 100.
    EXPECT_EQ(above.Text.Left, 3);
    EXPECT_EQ(above.Text.Right, 97);
    const TGlyphCaptionRects left =
        LayoutGlyphAndCaption({0, 0, 60, 20}, QSize(0, 0), 200, 13, {0, TGlyphLayout::GlyphLeft, false, true});
    EXPECT_EQ(left.Text.Left, 3);
    EXPECT_EQ(left.Text.Right, 57);
    // A rectangle away from the origin keeps its caption inside too.
    const TGlyphCaptionRects moved =
        LayoutGlyphAndCaption({100, 0, 160, 20}, QSize(0, 0), 200, 13, {0, TGlyphLayout::GlyphLeft, false, true});
    EXPECT_EQ(moved.Text.Left, 103);
    EXPECT_EQ(moved.Text.Right, 157);
}

TEST(TextWidthOf, IsTheCalcRectWidthWithoutTheAccessKeyMark)
{
    QImage image = Blank(10, 10);
    TCanvas c(image);
    const QFontMetrics metrics(c.Font(), &image);
    // The width equals Qt's horizontal advance in the canvas font. An ampersand mark adds nothing,
    // and an empty string measures 0.
    EXPECT_EQ(TextWidthOf(c, QStringLiteral("Confirma")), metrics.horizontalAdvance(QStringLiteral("Confirma")));
    EXPECT_EQ(TextWidthOf(c, QStringLiteral("&Confirma")), TextWidthOf(c, QStringLiteral("Confirma")));
    EXPECT_EQ(TextWidthOf(c, QString()), 0);
}

TEST(DrawGlyphAndCaption, CentredGlyphWithoutCaptionTransparentBackground)
{
    const QImage image = GlyphAlone(false);
    // Glyph at ((40 - 16) / 2, (30 - 16) / 2) = (12, 7): its square at 16..23, 11..18.
    EXPECT_EQ(InkBox(image), QRect(QPoint(16, 11), QPoint(23, 18)));
    EXPECT_EQ(At(image, 16, 11), Rgb(0, 0, 255));
}

TEST(DrawGlyphAndCaption, PressedMovesTheGlyphOnePixel)
{
    EXPECT_EQ(InkBox(GlyphAlone(true)), QRect(QPoint(17, 12), QPoint(24, 19)));
}

TEST(DrawGlyphAndCaption, SolidBrushPaintsTheGlyphBackground)
{
    const QImage image = GlyphAlone(false, TColor(0x0000FF00));
    // The magenta background is filled in the brush green, so the ink box is the whole 16 x 16
    // cell at (12, 7).
    EXPECT_EQ(InkBox(image), QRect(12, 7, 16, 16));
    EXPECT_EQ(At(image, 12, 7), TColor(0x0000FF00));
}

TEST(DrawGlyphAndCaption, LongCaptionIsCutWithAnEllipsisThreePixelsFromTheRight)
{
    const QString caption = QStringLiteral("Um texto bem mais comprido do que o botão");
    // The image is wider than the 60-pixel rectangle, so caption ink spilling past the rectangle
    // would still show.
    QImage image = Blank(80, 20);
    {
        TCanvas c(image);
        c.SetBrushStyle(TBrushStyle::Clear);
        c.SetFontColor(clBlack);
        DrawGlyphAndCaption(c, {0, 0, 60, 20}, TBitmap{}, caption, {0, TGlyphLayout::GlyphLeft, false, true});
    }
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 3);
    EXPECT_LT(ink.right(), 57);

    // The same as the caption elided to the 54 pixels between the margins.
    QImage expected = Blank(80, 20);
    {
        TCanvas c(expected);
        c.SetBrushStyle(TBrushStyle::Clear);
        c.SetFontColor(clBlack);
        // 54 = 60 - 3 - 3, the room between the two margins.
        const QString elided = QFontMetrics(c.Font(), &expected).elidedText(caption, Qt::ElideRight, 54);
        EXPECT_TRUE(elided.endsWith(QChar(0x2026)));
        TRect text{3, (20 - c.TextHeight(caption)) / 2, 57, 20};
        c.DrawText(elided, text, DT_CENTER);
    }
    EXPECT_EQ(image, expected);
}

TEST(DrawGlyphAndCaption, CaptionBesideTheGlyphPressedMovesBoth)
{
    const QString caption = QStringLiteral("OK");
    auto draw = [&](bool pressed) {
        QImage image = Blank(100, 30);
        TCanvas c(image);
        c.SetBrushStyle(TBrushStyle::Clear);
        c.SetFontColor(clBlack);
        DrawGlyphAndCaption(c, {0, 0, 100, 30}, Glyph(), caption, {4, TGlyphLayout::GlyphLeft, pressed, true});
        return image;
    };
    const QImage normal = draw(false);
    const QImage pressed = draw(true);
    // The pressed picture is the normal one moved one pixel right and down, glyph and caption
    // alike.
    EXPECT_EQ(pressed.copy(1, 1, 99, 29), normal.copy(0, 0, 99, 29));
    // The caption stands right of the glyph, after the spacing.
    QImage probe = Blank(1, 1);
    TCanvas c(probe);
    // The test takes the caption width as TextWidthOf plus one. gx centres glyph, spacing and
    // caption in 100 pixels.
    const int tw = TextWidthOf(c, caption) + 1;
    const int gx = (100 - 16 - tw - 4) / 2;
    const QRect ink = InkBox(normal);
    // The blue square starts 4 pixels into the glyph.
    EXPECT_EQ(ink.left(), gx + 4); // the glyph's square
    EXPECT_GT(ink.right(), gx + 16 + 4);
}
