#pragma once
#include <QColor>
#include <QPalette>
#include <QRgb>
#include <QtGlobal>

namespace vyr::xp {

// A colour as the toolkit stores it: 0x00BBGGRR, red in the low byte. A value with
// the top bit set names a system colour (0x80000000 | index) that only the palette
// of the moment can turn into red, green and blue.
using TColor = quint32;

inline constexpr TColor SystemColorFlag = 0x80000000u;

// System colours by their toolkit names; the index is the platform's colour index.
inline constexpr TColor clScrollBar = SystemColorFlag | 0;
inline constexpr TColor clBackground = SystemColorFlag | 1;
inline constexpr TColor clActiveCaption = SystemColorFlag | 2;
inline constexpr TColor clInactiveCaption = SystemColorFlag | 3;
inline constexpr TColor clMenu = SystemColorFlag | 4;
inline constexpr TColor clWindow = SystemColorFlag | 5;
inline constexpr TColor clWindowFrame = SystemColorFlag | 6;
inline constexpr TColor clMenuText = SystemColorFlag | 7;
inline constexpr TColor clWindowText = SystemColorFlag | 8;
inline constexpr TColor clCaptionText = SystemColorFlag | 9;
inline constexpr TColor clActiveBorder = SystemColorFlag | 10;
inline constexpr TColor clInactiveBorder = SystemColorFlag | 11;
inline constexpr TColor clAppWorkSpace = SystemColorFlag | 12;
inline constexpr TColor clHighlight = SystemColorFlag | 13;
inline constexpr TColor clHighlightText = SystemColorFlag | 14;
inline constexpr TColor clBtnFace = SystemColorFlag | 15;
inline constexpr TColor clBtnShadow = SystemColorFlag | 16;
inline constexpr TColor clGrayText = SystemColorFlag | 17;
inline constexpr TColor clBtnText = SystemColorFlag | 18;
inline constexpr TColor clInactiveCaptionText = SystemColorFlag | 19;
inline constexpr TColor clBtnHighlight = SystemColorFlag | 20;
inline constexpr TColor cl3DDkShadow = SystemColorFlag | 21;
inline constexpr TColor cl3DLight = SystemColorFlag | 22;
inline constexpr TColor clInfoText = SystemColorFlag | 23;
inline constexpr TColor clInfoBk = SystemColorFlag | 24;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;

constexpr bool IsSystemColor(TColor c) { return (c & SystemColorFlag) != 0; }

constexpr int RedOf(TColor c) { return int(c & 0xFF); }
constexpr int GreenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return int((c >> 16) & 0xFF); }

// Builds 0x00BBGGRR from channels 0..255 (values outside are clamped).
constexpr TColor Rgb(int r, int g, int b)
{
    auto clamp = [](int v) { return TColor(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return clamp(r) | (clamp(g) << 8) | (clamp(b) << 16);
}

// The RGB value of a colour: a system colour is looked up in the palette (clWindow =
// Base, clBtnFace = Button, clBtnShadow = Dark, clGrayText = disabled Text,
// clMenuText = Text, ...); any other colour keeps its low 24 bits.
TColor ResolveColor(TColor c, const QPalette &palette);

// Conversions by hand: a TColor is not a QRgb (its red and blue are swapped).
constexpr TColor FromQRgb(QRgb p) { return Rgb(qRed(p), qGreen(p), qBlue(p)); }
constexpr QRgb ToQRgb(TColor rgb) { return qRgb(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)); } // opaque
QColor ToQColor(TColor rgb);
TColor FromQColor(const QColor &c);
QColor ToQColor(TColor c, const QPalette &palette);

} // namespace vyr::xp
