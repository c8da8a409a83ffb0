/*
 * Checks TColor, a 32-bit value with red in the low byte, then green, then blue, and the top bit
 * set for a system colour. It also checks the conversions to and from QColor and QRgb. Last, it
 * checks ResolveColor, which takes system colours from palette roles and passes plain colours
 * through.
 */
#include "components/xp/color.h"

#include <gtest/gtest.h>

#include <QPalette>

using namespace vyr::xp;

namespace {

// A palette of our own, so that system colours do not depend on the desktop.
QPalette PinnedPalette()
{
    QPalette p;
    p.setColor(QPalette::Active, QPalette::Base, QColor(250, 251, 252));
    p.setColor(QPalette::Active, QPalette::Button, QColor(236, 233, 216));
    p.setColor(QPalette::Active, QPalette::Dark, QColor(172, 168, 153));
    p.setColor(QPalette::Active, QPalette::Text, QColor(1, 2, 3));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(161, 161, 146));
    return p;
}

} // namespace

TEST(TColor, RedIsTheLowByteBlueTheThird)
{
    EXPECT_EQ(Rgb(0x12, 0x34, 0x56), TColor(0x00563412));
    EXPECT_EQ(RedOf(0x00563412), 0x12);
    EXPECT_EQ(GreenOf(0x00563412), 0x34);
    EXPECT_EQ(BlueOf(0x00563412), 0x56);
    // 0x00C39D75 is RGB #759DC3.
    EXPECT_EQ(ToQColor(0x00C39D75), QColor(0x75, 0x9D, 0xC3));
    EXPECT_EQ(FromQColor(QColor(0x75, 0x9D, 0xC3)), TColor(0x00C39D75));
    // Rgb clamps each channel to 0..255, so -4 becomes 0 and 300 becomes 255.
    EXPECT_EQ(Rgb(-4, 300, 7), TColor(0x0007FF00));
    EXPECT_EQ(ToQRgb(0x00C39D75), qRgb(0x75, 0x9D, 0xC3));
    // The alpha of a QRgb is dropped.
    EXPECT_EQ(FromQRgb(qRgba(0x75, 0x9D, 0xC3, 0x40)), TColor(0x00C39D75));
}

TEST(TColor, SystemColoursCarryTheTopBit)
{
    EXPECT_TRUE(IsSystemColor(clWindow));
    EXPECT_EQ(clWindow, TColor(0x80000005));
    EXPECT_EQ(clBtnFace, TColor(0x8000000F));
    EXPECT_FALSE(IsSystemColor(0x00FFFFFF));
}

TEST(TColor, SystemColoursComeFromThePalette)
{
    // clGrayText must come from the Disabled Text colour, and clMenuText from the Active one.
    const QPalette palette = PinnedPalette();
    struct {
        const char *Name;
        TColor Color;
        TColor Expected;
    } const cases[] = {
        {"clWindow = Base", clWindow, Rgb(250, 251, 252)},
        {"clBtnFace = Button", clBtnFace, Rgb(236, 233, 216)},
        {"clBtnShadow = Dark", clBtnShadow, Rgb(172, 168, 153)},
        {"clGrayText = disabled Text", clGrayText, Rgb(161, 161, 146)},
        {"clMenuText = Text", clMenuText, Rgb(1, 2, 3)},
        {"plain colour kept", 0x00123456, 0x00123456},
        {"stray high byte dropped", 0x05123456, 0x00123456},
    };
    // A colour with a high byte but no top bit is not a system colour, and resolving it clears
    // that byte.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ResolveColor(c.Color, palette), c.Expected);
    }
    EXPECT_EQ(ToQColor(clWindow, palette), QColor(250, 251, 252));
}
