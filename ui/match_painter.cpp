/*
 * Paints cell text with the search's matches marked. MatchRegion wraps the text as a cell's text
 * is wrapped and turns each span's overlap with each line into rectangles. PaintMatchedText first
 * draws the text clipped to outside that region. It then fills the region and draws the text twice
 * inside it, one pixel apart.
 */
#include "ui/match_painter.h"

#include "ui/cell_text.h"
#include "ui/painter_state.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vyr {

QRegion MatchRegion(const QRect &rect, const MatchedTextState &state)
{
    const QFontMetrics metrics(state.font);
    const CellText wrapped =
        WrapCellText(state.text, state.font, rect.width(), LinesFitting(rect.height(), metrics));
    QRegion region;
    for (qsizetype i = 0; i < wrapped.lines.size(); ++i) {
        const QString &line = wrapped.lines[i];
        // The ellipsis that ends a cut line stands for no character of the text.
        const bool elided = wrapped.cut && i == wrapped.lines.size() - 1 && line.endsWith(CellEllipsis);
        const qsizetype start = wrapped.starts[i];
        // A cut last line ending in the ellipsis covers one character fewer of the text, so a
        // match never reaches the ellipsis.
        const qsizetype end = start + line.size() - (elided ? 1 : 0);
        const int top = rect.top() + int(i) * metrics.lineSpacing();
        for (const MatchSpan &m : state.matches) {
            const qsizetype from = std::max<qsizetype>(m.start, start), to = std::min<qsizetype>(m.End(), end);
            if (from >= to)
                continue;
            // The widths of the line's prefixes give the span's x range: a span from character 3
            // of a line starts at the width of the line's first three characters.
            const int x1 = metrics.horizontalAdvance(line.left(from - start));
            const int x2 = metrics.horizontalAdvance(line.left(to - start));
            region += QRect(rect.left() + x1, top, x2 - x1 + MatchBoldOffset, metrics.height());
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
        DrawCellText(p, rect, state.text);
    }
    PainterState keep(p);
    p.setClipRegion(matches, Qt::IntersectClip);
    for (const QRect &r : matches)
        p.fillRect(r, MatchColours::Highlight);
    p.setFont(state.font);
    p.setPen(MatchColours::Text);
    DrawCellText(p, rect, state.text);
    DrawCellText(p, rect.translated(MatchBoldOffset, 0), state.text);
}

} // namespace vyr
