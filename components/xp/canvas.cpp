/*
 * TCanvas paints pixel-exact primitives on a QPainter. It either owns the painter (for a widget or
 * an image) or borrows one. It keeps its own pen, brush, font and pen position, converting each
 * TColor through its palette at use. Init saves the painter's state and turns off antialiasing and
 * smooth scaling. The destructor restores that state and ends only an owned painter, so a borrowed
 * painter must outlive the canvas. Outlines, rounded rectangles and lines are built from one-pixel
 * fills rather than strokes, so the pen set on the QPainter does not change the pixels.
 * TCanvasStateSaver records the canvas properties and puts them back on destruction.
 */
#include "components/xp/canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace vyr::xp {
namespace {

// Saves the QPainter's state for one drawing call.
class TPainterSaver {
public:
    explicit TPainterSaver(QPainter &p) : FPainter(p) { FPainter.save(); }
    ~TPainterSaver() { FPainter.restore(); }
    TPainterSaver(const TPainterSaver &) = delete;
    TPainterSaver &operator=(const TPainterSaver &) = delete;

private:
    QPainter &FPainter;
};

// Unless DT_NOPREFIX is given, "&" marks a mnemonic. Centre wins over right, and left is the
// default.
int QtTextFlags(unsigned flags)
{
    int qt = 0;
    if (!(flags & DT_NOPREFIX))
        qt |= Qt::TextShowMnemonic;
    if (flags & DT_CENTER)
        qt |= Qt::AlignHCenter;
    else if (flags & DT_RIGHT)
        qt |= Qt::AlignRight;
    else
        qt |= Qt::AlignLeft;
    // Vertical placement only exists for a single line, as on the platform.
    if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER))
        qt |= Qt::AlignVCenter;
    else if ((flags & DT_SINGLELINE) && (flags & DT_BOTTOM))
        qt |= Qt::AlignBottom;
    else
        qt |= Qt::AlignTop;
    // Qt's single-line flag also keeps line feeds from breaking the text.
    if (flags & DT_SINGLELINE)
        qt |= Qt::TextSingleLine;
    return qt;
}

// Rows of the corner of a rounded rectangle: how far each row, from the edge
// inward, starts from the side.
std::vector<int> CornerInsets(int radiusX, int radiusY)
{
    std::vector<int> insets;
    for (int j = 0; j < radiusY; ++j) {
        // Each row is sampled at its centre on an ellipse with these radii. For example, radii 3
        // and 3 give e = 5/6, 3/6, 1/6 and insets 1, 0, 0.
        const double e = (radiusY - j - 0.5) / radiusY;
        const double x = radiusX * std::sqrt(std::max(0.0, 1.0 - e * e));
        insets.push_back(int(std::lround(radiusX - x)));
    }
    return insets;
}

// These formats cannot be a QPainter's device; the image constructor converts them first.
bool IsPaintable(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_Invalid:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return false;
    default:
        return true;
    }
}

} // namespace

TColor TBitmap::TransparentColor() const
{
    // A fixed colour has its alpha masked off. Otherwise the bottom-left pixel gives the key, and
    // an empty bitmap gives black.
    if (FixedTransparentColor)
        return *FixedTransparentColor & 0x00FFFFFFu;
    if (IsEmpty())
        return clBlack;
    return FromQRgb(Image.pixel(0, Image.height() - 1));
}

// Returns true only with no fixed colour and an alpha channel that some pixel actually uses (below
// 255). DrawTransparent then draws by alpha instead of by colour key.
bool TBitmap::SpeaksForItsAlpha() const
{
    if (FixedTransparentColor || IsEmpty() || !Image.hasAlphaChannel())
        return false;
    const QImage argb = Image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 0xFF)
                return true;
    }
    return false;
}

TCanvas::TCanvas(QWidget &widget, TSurface surface)
    : FOwnPainter(std::make_unique<QPainter>(&widget))
{
    FPainter = FOwnPainter.get();
    Init(widget.palette(), widget.font());
    // On the client surface, the origin moves to the contents rectangle and drawing is clipped to
    // it, so coordinates are client-relative.
    if (surface == TSurface::Client) {
        const QRect client = widget.contentsRect();
        FPainter->translate(client.topLeft());
        FPainter->setClipRect(QRect(QPoint(0, 0), client.size()), Qt::IntersectClip);
    }
}

TCanvas::TCanvas(QImage &image) : TCanvas(image, QGuiApplication::palette()) {}

TCanvas::TCanvas(QImage &image, const QPalette &palette)
{
    // QPainter cannot paint on indexed or one-bit images.
    if (!IsPaintable(image) && !image.isNull())
        image = image.convertToFormat(QImage::Format_ARGB32);
    // Only image canvases set FImage, and Pixel depends on it.
    FImage = &image;
    FOwnPainter = std::make_unique<QPainter>(&image);
    FPainter = FOwnPainter.get();
    Init(palette, QGuiApplication::font());
}

// A borrowed painter is neither created nor ended here. The origin shift is undone by the restore
// in the destructor, because Init saved the state first.
TCanvas::TCanvas(QPainter &painter, const QPalette &palette, const QFont &font, QPoint origin)
    : FPainter(&painter)
{
    Init(palette, font);
    FPainter->translate(origin);
}

void TCanvas::Init(const QPalette &palette, const QFont &font)
{
    FPalette = palette;
    FFont = font;
    // This save pairs with the restore in the destructor. That restore also undoes any translation
    // or clip the constructors apply after Init.
    FPainter->save();
    FPainter->setRenderHint(QPainter::Antialiasing, false);
    FPainter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter->setOpacity(1.0);
}

TCanvas::~TCanvas()
{
    FPainter->restore();
    // Only an owned painter is ended; a borrowed one stays active for its owner.
    if (FOwnPainter)
        FOwnPainter->end();
}

// Empty or negative sizes are skipped, so callers may pass degenerate spans.
void TCanvas::FillPixels(const QRect &r, const QColor &c)
{
    if (r.width() > 0 && r.height() > 0)
        FPainter->fillRect(r, c);
}

// Right and Bottom are exclusive, so the border sits on columns Left and Right - 1. For example,
// (0, 0, 4, 3) fills rows 0 and 2 and columns 0 and 3.
void TCanvas::FramePixels(const TRect &r, const QColor &c)
{
    FillPixels(QRect(r.Left, r.Top, r.Width(), 1), c);
    FillPixels(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
    FillPixels(QRect(r.Left, r.Top, 1, r.Height()), c);
    FillPixels(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
}

void TCanvas::FillRect(const TRect &r)
{
    if (FBrushStyle == TBrushStyle::Solid)
        FillRect(r, FBrushColor);
}

void TCanvas::FillRect(const TRect &r, TColor c)
{
    if (!r.IsEmpty())
        FillPixels(r.ToQRect(), ToQColor(c, FPalette));
}

// This frames with the brush colour, not the pen, whatever the brush style.
void TCanvas::FrameRect(const TRect &r)
{
    if (r.IsEmpty())
        return;
    FramePixels(r, ToQColor(FBrushColor, FPalette));
}

void TCanvas::Rectangle(const TRect &r)
{
    if (r.IsEmpty())
        return;
    // The fill covers only the interior; the pen border takes the outer ring of pixels.
    if (FBrushStyle == TBrushStyle::Solid)
        FillRect(r.Shrunk(1), FBrushColor);
    FramePixels(r, ToQColor(FPenColor, FPalette));
}

void TCanvas::RoundRect(const TRect &r, int w, int h)
{
    if (r.IsEmpty())
        return;
    const int width = r.Width();
    const int height = r.Height();
    // Radii are half the given sizes, held to half the rectangle. For example, w = 2 gives a
    // radius of 1.
    const int radiusX = std::clamp(w / 2, 0, width / 2);
    const int radiusY = std::clamp(h / 2, 0, height / 2);
    // With no radius on one axis there is no corner to round.
    if (radiusX == 0 || radiusY == 0) {
        Rectangle(r);
        return;
    }
    const std::vector<int> corner = CornerInsets(radiusX, radiusY);
    auto insetOf = [&](int y) {
        if (y < 0 || y >= height)
            return radiusX;
        if (y < radiusY)
            return corner[y];
        // The bottom rows mirror the top corner row for row.
        if (y >= height - radiusY)
            return corner[height - 1 - y];
        return 0;
    };
    const QColor pen = ToQColor(FPenColor, FPalette);
    const QColor brush = ToQColor(FBrushColor, FPalette);
    for (int y = 0; y < height; ++y) {
        const int inset = insetOf(y);
        const int py = r.Top + y;
        // The first and last rows are all outline, shortened by the corner inset.
        if (y == 0 || y == height - 1) {
            FillPixels(QRect(r.Left + inset, py, width - 2 * inset, 1), pen);
            continue;
        }
        // The outline runs on from the row nearer the edge, so it stays connected.
        const int neighbour = insetOf(y < height / 2 ? y - 1 : y + 1);
        // For example, with this row inset 0 and its neighbour inset 3, the outline here covers
        // pixels 0 to 2 from the side. It then touches the neighbour's first pixel diagonally.
        const int outlineEnd = std::max(inset, neighbour - 1); // inclusive, from the side
        const int outlineWidth = outlineEnd - inset + 1;
        if (FBrushStyle == TBrushStyle::Solid)
            FillPixels(QRect(r.Left + outlineEnd + 1, py, width - 2 * (outlineEnd + 1), 1), brush);
        FillPixels(QRect(r.Left + inset, py, outlineWidth, 1), pen);
        FillPixels(QRect(r.Right - 1 - outlineEnd, py, outlineWidth, 1), pen);
    }
}

void TCanvas::DrawSegment(QPoint from, QPoint to, const QColor &c)
{
    // Every point from 'from' up to, but not including, 'to'.
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    // Bresenham's line algorithm with dy kept negative. Horizontal and vertical segments are
    // filled as one rectangle.
    const int dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    if (dy == 0) {
        // Going left, the span starts just past 'to'. For example, x from 5 to 2 fills 3, 4 and 5.
        const int left = sx > 0 ? x : to.x() + 1;
        FillPixels(QRect(left, y, dx, 1), c);
        return;
    }
    if (dx == 0) {
        const int top = sy > 0 ? y : to.y() + 1;
        FillPixels(QRect(x, top, 1, -dy), c);
        return;
    }
    QPolygon points;
    // err measures the distance from the ideal line. Each step moves in x, in y, or in both.
    int err = dx + dy;
    while (x != to.x() || y != to.y()) {
        points << QPoint(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    for (const QPoint &p : points)
        FPainter->fillRect(QRect(p, QSize(1, 1)), c);
}

void TCanvas::LineTo(int x, int y)
{
    // The end point is not drawn, so a chain of LineTo calls paints each joint once.
    DrawSegment(FPenPos, QPoint(x, y), ToQColor(FPenColor, FPalette));
    FPenPos = QPoint(x, y);
}

// Each segment leaves out its end point, so the polyline's last point is not painted and a single
// point draws nothing.
void TCanvas::Polyline(std::span<const QPoint> points)
{
    if (points.empty())
        return;
    const QColor c = ToQColor(FPenColor, FPalette);
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawSegment(points[i - 1], points[i], c);
}

void TCanvas::SetPixel(int x, int y, TColor c)
{
    FillPixels(QRect(x, y, 1, 1), ToQColor(c, FPalette));
}

std::optional<TColor> TCanvas::Pixel(int x, int y) const
{
    // Only image canvases can be read. Other canvases, and points outside the image, give no
    // value.
    if (!FImage || !FImage->valid(x, y))
        return std::nullopt;
    return FromQRgb(FImage->pixel(x, y));
}

int TCanvas::TextHeight(const QString &text) const
{
    Q_UNUSED(text);
    // The text is ignored; every string gets the font's line height.
    return QFontMetrics(FFont, FPainter->device()).height();
}

int TCanvas::TextWidth(const QString &text) const
{
    // Measured with mnemonics shown, so the "&" of a prefix adds no width.
    return QFontMetrics(FFont, FPainter->device()).boundingRect(QRect(0, 0, 0, 0), Qt::TextShowMnemonic, text).width();
}

int TCanvas::DrawText(const QString &text, TRect &r, unsigned flags)
{
    const QFontMetrics metrics(FFont, FPainter->device());
    const int qtFlags = QtTextFlags(flags);
    // DT_CALCRECT only measures. r keeps its top-left and takes the text's size, alignment is
    // ignored, and nothing is drawn.
    if (flags & DT_CALCRECT) {
        const QRect bounds = metrics.boundingRect(QRect(0, 0, 0, 0), qtFlags & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask), text);
        r.Right = r.Left + bounds.width();
        r.Bottom = r.Top + bounds.height();
        return bounds.height();
    }
    QString shown = text;
    // The ellipsis applies only to single-line text, set by flag or because the text has no line
    // feed.
    if ((flags & DT_END_ELLIPSIS) && (flags & DT_SINGLELINE || !text.contains(QLatin1Char('\n'))))
        shown = metrics.elidedText(text, Qt::ElideRight, std::max(0, r.Width()), qtFlags & Qt::TextShowMnemonic);
    const QRect box = r.ToQRect();
    const QRect bounds = metrics.boundingRect(box, qtFlags, shown);
    // The saver undoes this call's clip, font and pen.
    TPainterSaver saver(*FPainter);
    FPainter->setClipRect(box, Qt::IntersectClip);
    // A solid brush fills only the laid-out text's bounds within the box, not the whole box.
    if (FBrushStyle == TBrushStyle::Solid)
        FillPixels(bounds.intersected(box), ToQColor(FBrushColor, FPalette));
    FPainter->setFont(FFont);
    FPainter->setPen(ToQColor(FFontColor, FPalette));
    FPainter->drawText(box, qtFlags, shown);
    return bounds.height();
}

void TCanvas::DrawFocusRect(const TRect &r)
{
    if (r.IsEmpty())
        return;
    // Every other pixel of the border, inverted.
    QPolygon points;
    auto add = [&](int x, int y) {
        // Parity is counted from the top-left corner, so the dotted pattern starts on the corner
        // pixel.
        if (((x - r.Left) + (y - r.Top)) % 2 == 0)
            points << QPoint(x, y);
    };
    for (int x = r.Left; x < r.Right; ++x) {
        add(x, r.Top);
        // These guards keep a one-pixel-high or one-pixel-wide rectangle from listing a pixel
        // twice. A second difference with white would turn that pixel back.
        if (r.Bottom - 1 > r.Top)
            add(x, r.Bottom - 1);
    }
    // The side loops leave out the top and bottom rows already covered.
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        add(r.Left, y);
        if (r.Right - 1 > r.Left)
            add(r.Right - 1, y);
    }
    TPainterSaver saver(*FPainter);
    // Difference with white inverts each pixel, so drawing the same rectangle again removes it.
    FPainter->setCompositionMode(QPainter::CompositionMode_Difference);
    for (const QPoint &p : points)
        FPainter->fillRect(QRect(p, QSize(1, 1)), Qt::white);
}

void TCanvas::CopyTransparent(const TRect &dest, const QImage &image, const TRect &src, TColor transparent)
{
    if (dest.IsEmpty() || src.IsEmpty() || image.isNull())
        return;
    // The part is copied into ARGB32 so its pixels can be rewritten without changing the caller's
    // image.
    QImage part = image.copy(src.ToQRect()).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQRgb(Resolve(transparent));
    const bool fill = FBrushStyle == TBrushStyle::Solid;
    const QRgb brush = ToQRgb(Resolve(FBrushColor));
    for (int y = 0; y < part.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            // A pixel matches if its RGB, with alpha forced to 255, equals the key, or if it is
            // already fully transparent.
            const bool isKey = (line[x] | 0xFF000000u) == key || qAlpha(line[x]) == 0;
            // Matching pixels take the solid brush colour, or become fully transparent when the
            // brush is not solid.
            if (isKey)
                line[x] = fill ? brush : 0u;
        }
    }
    TPainterSaver saver(*FPainter);
    FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter->drawImage(dest.ToQRect(), part);
}

void TCanvas::DrawTransparent(int x, int y, const TBitmap &bitmap)
{
    if (bitmap.IsEmpty())
        return;
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    // A bitmap that uses its alpha is drawn by alpha; any other bitmap uses its colour key.
    if (bitmap.SpeaksForItsAlpha()) {
        TPainterSaver saver(*FPainter);
        FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        FPainter->drawImage(QPoint(x, y), bitmap.Image);
        return;
    }
    CopyTransparent({x, y, x + w, y + h}, bitmap.Image, {0, 0, w, h}, bitmap.TransparentColor());
}

// Records the canvas's own properties, not the QPainter's state.
TCanvasStateSaver::TCanvasStateSaver(TCanvas &canvas)
    : FCanvas(canvas), FPenColor(canvas.PenColor()), FBrushColor(canvas.BrushColor()),
      FBrushStyle(canvas.BrushStyle()), FFont(canvas.Font()), FFontColor(canvas.FontColor()),
      FPenPos(canvas.PenPos())
{
}

TCanvasStateSaver::~TCanvasStateSaver()
{
    FCanvas.SetPenColor(FPenColor);
    FCanvas.SetBrushColor(FBrushColor);
    FCanvas.SetBrushStyle(FBrushStyle);
    FCanvas.SetFont(FFont);
    FCanvas.SetFontColor(FFontColor);
    // The pen position is restored through MoveTo, after the colours and font.
    FCanvas.MoveTo(FPenPos.x(), FPenPos.y());
}

} // namespace vyr::xp
