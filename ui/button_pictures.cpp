/*
 * Draws the strip's pictures in code. DrawNormal builds each one from a ruled index card plus an
 * arrow or gear, filled by FillShape. ButtonGlyph renders that into a transparent 26 x 26 image,
 * makes a grey copy pixel by pixel, and places both side by side in one pixmap. GlyphState cuts
 * one half back out. Nothing is cached, so each ButtonGlyph call draws afresh.
 */
#include "ui/button_pictures.h"

#include "ui/painter_state.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vyr {
namespace {

// The card: a white index card with a blue title band and ruled lines.
const QColor CardEdge(64, 64, 64);
const QColor CardFace(255, 255, 255);
const QColor CardBand(49, 106, 197);
const QColor CardRule(160, 160, 160);
const QColor ArrowFill(0, 128, 0);
const QColor ArrowEdge(0, 72, 0);
const QColor GearFill(128, 128, 128);
const QColor GearEdge(48, 48, 48);
const QColor ExitFill(200, 40, 30);
const QColor ExitEdge(110, 16, 10);

void DrawCard(QPainter &p, const QRect &card)
{
    PainterState keep(p);
    p.setPen(CardEdge);
    p.setBrush(CardFace);
    // A one-pixel pen draws a QRect one pixel wider and taller than the rectangle, so shrinking it
    // by one keeps the outline inside the card.
    p.drawRect(card.adjusted(0, 0, -1, -1));
    // The band is 4 pixels tall, just inside the border. Rules run every 3 pixels from 8 below the
    // top to 2 above the bottom; for the card at (8, 2, 17, 21) they fall at y 10, 13, 16 and 19.
    p.fillRect(QRect(card.left() + 1, card.top() + 1, card.width() - 2, 4), CardBand);
    p.setPen(CardRule);
    for (int y = card.top() + 8; y < card.bottom() - 2; y += 3)
        p.drawLine(card.left() + 3, y, card.right() - 3, y);
}

void FillShape(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &edge)
{
    PainterState keep(p);
    // Only the shapes are antialiased, which keeps the card's lines sharp. The .5 coordinates in
    // DrawNormal put the shapes' edges on pixel centres.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawPath(path);
}

// A straight arrow in a box, pointing left or right.
QPainterPath StraightArrow(const QRectF &box, bool right)
{
    // The head is a triangle whose base lies h/2 from the tip, and the shaft is 2h/5 tall and runs
    // to the far side. For Anterior's box (1.5, 14.5, 13, 10): tip at x 1.5, head base at 6.5,
    // tail at 14.5, shaft from y 17.5 to 21.5.
    const qreal midY = box.center().y(), h = box.height();
    QPainterPath path;
    const qreal tip = right ? box.right() : box.left();
    const qreal head = right ? box.right() - h / 2 : box.left() + h / 2;
    const qreal tail = right ? box.left() : box.right();
    path.moveTo(tip, midY);
    path.lineTo(head, box.top());
    path.lineTo(head, midY - h / 5);
    path.lineTo(tail, midY - h / 5);
    path.lineTo(tail, midY + h / 5);
    path.lineTo(head, midY + h / 5);
    path.lineTo(head, box.bottom());
    path.closeSubpath();
    return path;
}

// A curved arrow: rises from the bottom and bends over, its head pointing sideways.
QPainterPath CurvedArrow(const QRectF &box, bool right)
{
    // dir mirrors every x offset from the foot. The outer curve rises to a quarter of the height
    // and reaches the head's base at 55% of the width. The tip sits at full width and 42% height,
    // the head's base spans from the top to 84%, and the inner curve runs from 60% height back
    // down to 30% of the width.
    QPainterPath band;
    const qreal w = box.width(), h = box.height();
    const qreal dir = right ? 1 : -1;
    const qreal x0 = right ? box.left() : box.right();   // foot of the arrow
    // Outer and inner curves of the stem.
    band.moveTo(x0, box.bottom());
    band.quadTo(x0, box.top() + h * 0.25, x0 + dir * w * 0.55, box.top() + h * 0.25);
    band.lineTo(x0 + dir * w * 0.55, box.top());
    band.lineTo(x0 + dir * w, box.top() + h * 0.42);
    band.lineTo(x0 + dir * w * 0.55, box.top() + h * 0.84);
    band.lineTo(x0 + dir * w * 0.55, box.top() + h * 0.6);
    band.quadTo(x0 + dir * w * 0.3, box.top() + h * 0.6, x0 + dir * w * 0.3, box.bottom());
    band.closeSubpath();
    return band;
}

QPainterPath Gear(const QPointF &centre, qreal outer, qreal inner, int teeth)
{
    QPainterPath path;
    // The outline makes 2*teeth steps of pi/teeth each, alternating the outer radius (tooth) and
    // the inner one (gap). Each step gives two points, the second just short of the next step's
    // angle, so the radius change forms a nearly radial flank. With 8 teeth that is 16 steps of
    // 22.5 degrees and 32 points.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        for (int k = 0; k < 2; ++k) {
            const qreal angle = (i + k * 0.999) * M_PI / teeth;
            const QPointF pt(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
            if (i == 0 && k == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
    }
    path.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, inner * 0.4, inner * 0.4);
    return path.subtracted(hole);
}

void DrawNormal(QPainter &p, ButtonPicture picture)
{
    // Cards for left-pointing arrows sit at x 8 and those for right-pointing ones at x 1, leaving
    // the arrow its side. Executa's gear (centre 17.5, radius 7.5) reaches 25, inside the 26-pixel
    // glyph.
    switch (picture) {
    case ButtonPicture::Primeiro:
        DrawCard(p, QRect(8, 2, 17, 21));
        FillShape(p, CurvedArrow(QRectF(1.5, 12.5, 12, 12), false), ArrowFill, ArrowEdge);
        break;
    case ButtonPicture::Anterior:
        DrawCard(p, QRect(8, 2, 17, 21));
        FillShape(p, StraightArrow(QRectF(1.5, 14.5, 13, 10), false), ArrowFill, ArrowEdge);
        break;
    case ButtonPicture::Proximo:
        DrawCard(p, QRect(1, 2, 17, 21));
        FillShape(p, StraightArrow(QRectF(11.5, 14.5, 13, 10), true), ArrowFill, ArrowEdge);
        break;
    case ButtonPicture::Ultimo:
        DrawCard(p, QRect(1, 2, 17, 21));
        FillShape(p, CurvedArrow(QRectF(12.5, 12.5, 12, 12), true), ArrowFill, ArrowEdge);
        break;
    case ButtonPicture::Executa:
        DrawCard(p, QRect(1, 1, 17, 21));
        FillShape(p, Gear(QPointF(17.5, 17.5), 7.5, 5.5, 8), GearFill, GearEdge);
        break;
    case ButtonPicture::Sair:
        DrawCard(p, QRect(1, 1, 15, 22));
        FillShape(p, StraightArrow(QRectF(6.5, 8.5, 19, 15), true), ExitFill, ExitEdge);
        break;
    }
}

// The greyed picture: every visible pixel in a light grey of its own brightness,
// with the white embossing of a disabled toolkit glyph.
QImage Greyed(const QImage &normal)
{
    QImage grey(normal.size(), QImage::Format_ARGB32);
    grey.fill(Qt::transparent);
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb px = normal.pixel(x, y);
            if (qAlpha(px) == 0)
                continue;
            // Brightness 0..255 maps to grey 128..213 and alpha is kept, so a black edge becomes
            // 128 and a white face 213.
            const int g = 128 + qGray(px) / 3;
            grey.setPixel(x, y, qRgba(g, g, g, qAlpha(px)));
        }
    return grey;
}

} // namespace

QPixmap ButtonGlyph(ButtonPicture picture)
{
    // The transparent fill keeps undrawn corners see-through, and Greyed skips those pixels.
    QImage normal(GlyphSize, GlyphSize, QImage::Format_ARGB32);
    normal.fill(Qt::transparent);
    {
        // The painter must end, at the close of this block, before the image is read below.
        QPainter p(&normal);
        DrawNormal(p, picture);
    }
    QImage both(GlyphSize * 2, GlyphSize, QImage::Format_ARGB32);
    both.fill(Qt::transparent);
    {
        QPainter p(&both);
        p.drawImage(0, 0, normal);
        p.drawImage(GlyphSize, 0, Greyed(normal));
    }
    return QPixmap::fromImage(both);
}

QPixmap GlyphState(const QPixmap &twoState, bool enabled)
{
    // The enabled half starts at x 0 and the disabled half at x 26.
    return twoState.copy(enabled ? 0 : GlyphSize, 0, GlyphSize, GlyphSize);
}

} // namespace vyr
