#include "ui/match_painter.h"

#include "ui/painter_state.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vyr {
namespace {

// The lines of the text as QPainter::drawText(rect, flags, text) lays them out, left
// and top aligned: wrapped at the rectangle's width, each line on a whole pixel.
void LayOut(QTextLayout &layout, const QRect &rect, const MatchedTextState &state)
{
    QString text = state.text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(state.font);
    QTextOption option;
    option.setWrapMode(state.flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(state.font).leading();
    const qreal width = state.flags & Qt::TextWordWrap ? std::max<qreal>(0, rect.width()) : 0x01000000;
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        if (height >= rect.height())
            break;
    }
    layout.endLayout();
}

} // namespace

QRegion MatchRegion(const QRect &rect, const MatchedTextState &state)
{
    QTextLayout layout;
    LayOut(layout, rect, state);
    QRegion region;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int lineStart = line.textStart(), lineEnd = line.textStart() + line.textLength();
        for (const MatchSpan &m : state.matches) {
            const int from = std::max(m.start, lineStart), to = std::min(m.End(), lineEnd);
            if (from >= to)
                continue;
            const qreal x1 = line.cursorToX(from), x2 = line.cursorToX(to);
            const QRectF area(rect.left() + std::min(x1, x2), rect.top() + line.y(), std::abs(x2 - x1) + MatchBoldOffset,
                              line.ascent() + line.descent());
            region += area.toAlignedRect();
        }
    }
    return region & rect;
}

void PaintMatchedText(QPainter &p, const QRect &rect, const MatchedTextState &state)
{
    const QRegion matches = MatchRegion(rect, state);
    {
        PainterState keep(p);
        p.setClipRegion(QRegion(rect) - matches, Qt::IntersectClip);
        p.setFont(state.font);
        p.setPen(state.textColour);
        p.drawText(rect, state.flags, state.text);
    }
    PainterState keep(p);
    p.setClipRegion(matches, Qt::IntersectClip);
    for (const QRect &r : matches)
        p.fillRect(r, MatchColours::Highlight);
    p.setFont(state.font);
    p.setPen(MatchColours::Text);
    p.drawText(rect, state.flags, state.text);
    p.drawText(rect.translated(MatchBoldOffset, 0), state.flags, state.text);
}

} // namespace vyr
