/*
 * Tests TBitBtn, a push button whose Kind picks a built-in glyph, a modal result and whether it is
 * the default button. Setting a kind leaves the caption empty, and the custom kind, the starting
 * one, brings no glyph and result 0. A glyph image can hold several equal-width glyphs side by
 * side: NumGlyphs splits it, GlyphImage returns one slice, and the icon shows the first.
 */
#include "components/bit_btn.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace vyr;

TEST(TBitBtn, KindGivesGlyphModalResultAndDefault)
{
    struct Row
    {
        TBitBtnKind kind;
        int result;
        bool isDefault;
    };
    // Modal results run from 1 for OK to 8 for All; Help and Close return 0, and only OK and Yes
    // become the default button.
    const Row rows[] = {
        {bkOK, 1, true},    {bkCancel, 2, false}, {bkAbort, 3, false}, {bkRetry, 4, false},
        {bkIgnore, 5, false}, {bkYes, 6, true},   {bkNo, 7, false},    {bkAll, 8, false},
        {bkHelp, 0, false}, {bkClose, 0, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(int(r.kind));
        TBitBtn button;
        button.SetKind(r.kind);
        EXPECT_EQ(button.Kind(), r.kind);
        EXPECT_EQ(button.ModalResult(), r.result);
        EXPECT_EQ(button.Default(), r.isDefault);
        EXPECT_FALSE(button.Glyph().isNull());
        EXPECT_FALSE(button.icon().isNull());
        EXPECT_TRUE(button.text().isEmpty()); // the caption is the owner's to set
    }
}

TEST(TBitBtn, CustomKindHasNothingOfItsOwn)
{
    TBitBtn button;
    EXPECT_EQ(button.Kind(), bkCustom);
    EXPECT_TRUE(button.Glyph().isNull());
    EXPECT_EQ(button.ModalResult(), 0);
    EXPECT_EQ(button.Spacing(), 4);
    EXPECT_EQ(button.Margin(), -1);
    EXPECT_EQ(button.Layout(), blGlyphLeft);
    EXPECT_EQ(button.NumGlyphs(), 1);
}

TEST(TBitBtn, ShowsTheFirstOfSeveralGlyphs)
{
    // A 32 by 16 strip, red on the left half and gray on the right. With two glyphs each slice is
    // 16 by 16, and pixel (8, 8) lies in the middle of a slice.
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(Qt::red);
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x)
            strip.setPixelColor(x, y, Qt::gray);
    TBitBtn button;
    button.SetGlyph(QPixmap::fromImage(strip));
    button.SetNumGlyphs(2);
    EXPECT_EQ(button.GlyphImage(0).size(), QSize(16, 16));
    EXPECT_EQ(button.GlyphImage(0).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(button.GlyphImage(1).toImage().pixelColor(8, 8), QColor(Qt::gray));
    // Index 2 is past the two glyphs, so it gives a null pixmap.
    EXPECT_TRUE(button.GlyphImage(2).isNull());
    EXPECT_EQ(button.iconSize(), QSize(16, 16));
    EXPECT_EQ(button.icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));

    // Clearing the glyph clears the icon too.
    button.SetGlyph(QPixmap());
    EXPECT_TRUE(button.icon().isNull());
}
