#pragma once
#include "components/xp/color.h"

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

class QPainter;
class QPaintDevice;
class QWidget;

namespace vyr::xp {

// A rectangle as (Left, Top, Right, Bottom); Right and Bottom lie just outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }

    // Every side moves inward by n.
    constexpr void Shrink(int n) { Left += n; Top += n; Right -= n; Bottom -= n; }
    constexpr TRect Shrunk(int n) const { TRect r = *this; r.Shrink(n); return r; }
    // The left and right sides move outward by n.
    constexpr void Widen(int n) { Left -= n; Right += n; }
    constexpr TRect Widened(int n) const { TRect r = *this; r.Widen(n); return r; }
    constexpr void Offset(int dx, int dy) { Left += dx; Right += dx; Top += dy; Bottom += dy; }

    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TRect FromQRect(const QRect &r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

    friend constexpr bool operator==(const TRect &, const TRect &) = default;
};

enum class TBrushStyle { Solid, Clear };

// Text layout flags, with the platform's values.
enum : unsigned {
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_BOTTOM = 0x0008,
    DT_SINGLELINE = 0x0020,
    DT_CALCRECT = 0x0400,
    DT_NOPREFIX = 0x0800,
    DT_END_ELLIPSIS = 0x8000,
};

// A bitmap with the colour that its transparent copies leave out; without a fixed
// one that is the colour of its bottom-left pixel.
struct TBitmap {
    QImage Image;
    std::optional<TColor> FixedTransparentColor;

    bool IsEmpty() const { return Image.isNull() || Image.width() <= 0 || Image.height() <= 0; }
    int Width() const { return Image.isNull() ? 0 : Image.width(); }
    int Height() const { return Image.isNull() ? 0 : Image.height(); }
    TColor TransparentColor() const;
    // A picture with an alpha channel that it uses says itself where it is
    // transparent: its copies keep no colour out, they blend it.
    bool SpeaksForItsAlpha() const;
};

// Which part of a widget a canvas covers: the whole window, border included, with
// (0, 0) at the window's top-left corner, or the client area only.
enum class TSurface { Window, Client };

// The drawing surface of the XP primitives and painters: GDI conventions over a
// QPainter with antialiasing off. The painter's state is saved when the canvas opens
// and restored when it closes; a canvas keeps its own pen, brush and font.
class TCanvas {
public:
    // A surface of a widget; valid only while the widget handles a paint event.
    TCanvas(QWidget &widget, TSurface surface);
    // An image: tests and off-screen bitmaps. System colours come from palette.
    // An indexed or one-bit image is turned into 32 bits first (QPainter cannot
    // paint on it), in place.
    explicit TCanvas(QImage &image);
    TCanvas(QImage &image, const QPalette &palette);
    // A painter that someone else opened (a style's drawing call); origin is where
    // (0, 0) of the canvas lies in the painter's coordinates.
    TCanvas(QPainter &painter, const QPalette &palette, const QFont &font, QPoint origin = QPoint());
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    const QPalette &Palette() const { return FPalette; }
    // The RGB value of a colour on this canvas (system colours from its palette).
    TColor Resolve(TColor c) const { return ResolveColor(c, FPalette); }
    QPainter &Painter() { return *FPainter; }

    // Pen: one pixel wide.
    TColor PenColor() const { return FPenColor; }
    void SetPenColor(TColor c) { FPenColor = c; }
    // Brush: giving it a colour makes it solid.
    TColor BrushColor() const { return FBrushColor; }
    TBrushStyle BrushStyle() const { return FBrushStyle; }
    void SetBrushColor(TColor c) { FBrushColor = c; FBrushStyle = TBrushStyle::Solid; }
    void SetBrushStyle(TBrushStyle s) { FBrushStyle = s; }
    // Font and its colour (the text colour).
    const QFont &Font() const { return FFont; }
    void SetFont(const QFont &f) { FFont = f; }
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor c) { FFontColor = c; }

    // Fills with the brush (nothing when the brush is clear).
    void FillRect(const TRect &r);
    // Fills with a colour, leaving the brush alone.
    void FillRect(const TRect &r, TColor c);
    // A one-pixel border in the brush colour.
    void FrameRect(const TRect &r);
    // Border with the pen, inside with the brush unless it is clear.
    void Rectangle(const TRect &r);
    void Rectangle(int left, int top, int right, int bottom) { Rectangle(TRect{left, top, right, bottom}); }
    // The same with corners rounded by a w by h ellipse.
    void RoundRect(const TRect &r, int w, int h);

    // Lines in the pen colour; every point but the last is drawn.
    void MoveTo(int x, int y) { FPenPos = QPoint(x, y); }
    void LineTo(int x, int y);
    QPoint PenPos() const { return FPenPos; }
    void Polyline(std::span<const QPoint> points);
    void Polyline(std::initializer_list<QPoint> points) { Polyline(std::span<const QPoint>(points.begin(), points.size())); }

    // Single pixels.
    void SetPixel(int x, int y, TColor c);
    // Readable only on an image canvas; elsewhere std::nullopt.
    std::optional<TColor> Pixel(int x, int y) const;

    // The platform's text layout call: the DT_ flags above, "&" marks the access key
    // (unless DT_NOPREFIX). With DT_CALCRECT nothing is drawn and r is sized to the
    // text (its Right and Bottom move). The background of the text is filled with
    // the brush unless it is clear. Returns the height of the text.
    int DrawText(const QString &text, TRect &r, unsigned flags);
    int TextHeight(const QString &text) const;
    int TextWidth(const QString &text) const;

    // The dotted focus rectangle; it inverts its pixels, so drawing it twice removes it.
    void DrawFocusRect(const TRect &r);

    // Copies src (a part of the image) into dest, scaled to dest's size, leaving out
    // the pixels of the transparent colour: they stay untouched when the brush is
    // clear and take the brush colour when it is solid.
    void CopyTransparent(const TRect &dest, const QImage &image, const TRect &src, TColor transparent);
    // The whole bitmap at (x, y), transparently, with its own transparent colour.
    void DrawTransparent(int x, int y, const TBitmap &bitmap);

private:
    void Init(const QPalette &palette, const QFont &font);
    void FillPixels(const QRect &r, const QColor &c);
    // The one-pixel border of a non-empty r.
    void FramePixels(const TRect &r, const QColor &c);
    void DrawSegment(QPoint from, QPoint to, const QColor &c);

    std::unique_ptr<QPainter> FOwnPainter;
    QPainter *FPainter = nullptr;
    QImage *FImage = nullptr;
    QPalette FPalette;
    TColor FPenColor = clBlack;
    TColor FBrushColor = clWhite;
    TBrushStyle FBrushStyle = TBrushStyle::Solid;
    QFont FFont;
    TColor FFontColor = clWindowText;
    QPoint FPenPos;
};

// Saves a canvas's pen, brush, font and pen position and puts them back when it
// goes out of scope: primitives leave the caller's canvas as they found it.
class TCanvasStateSaver {
public:
    explicit TCanvasStateSaver(TCanvas &canvas);
    ~TCanvasStateSaver();
    TCanvasStateSaver(const TCanvasStateSaver &) = delete;
    TCanvasStateSaver &operator=(const TCanvasStateSaver &) = delete;

private:
    TCanvas &FCanvas;
    TColor FPenColor;
    TColor FBrushColor;
    TBrushStyle FBrushStyle;
    QFont FFont;
    TColor FFontColor;
    QPoint FPenPos;
};

} // namespace vyr::xp
