/*
 * Stateless painters for the grid's data cells, title cells and record indicator. Each one saves
 * the painter's state through PainterState for its duration. A data cell fills its background only
 * when fixed or current. It draws its text clipped to CellTextRect, plainly or through
 * PaintMatchedText when spans are given, then its right column line and, if asked, a group line
 * along its bottom.
 */
#include "ui/grid_painter.h"

#include "ui/bevel_lines.h"
#include "ui/cell_text.h"
#include "ui/match_painter.h"
#include "ui/painter_state.h"

#include <QPainter>
#include <QPolygon>

namespace vyr {

void PaintGridCell(QPainter &p, const QRect &rect, const GridCellState &state)
{
    PainterState keep(p);
    QColor text = GridColours::Text;
    p.setFont(state.font);
    if (state.fixed) {
        p.fillRect(rect, state.face);
    } else {
        if (state.current) {
            // The fill stops one pixel short of the right edge, where the column line is drawn.
            p.fillRect(rect.adjusted(0, 0, -1, 0), state.highlight);
            text = state.highlightedText;
        }
    }
    if (!state.text.isEmpty()) {
        p.setPen(text);
        const QRect textRect = CellTextRect(rect);
        // Clipping to the text rectangle keeps long text off the column line and the group line.
        p.setClipRect(textRect);
        if (state.matches.empty())
            DrawCellText(p, textRect, state.text);
        else
            PaintMatchedText(p, textRect, {state.text, state.matches, p.font(), text});
        p.setClipping(false);
    }
    p.setPen(GridColours::ColumnLine);
    p.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    if (state.lineBelow) {
        p.setPen(GridColours::GroupLine);
        p.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    }
}

QRect CellTextRect(const QRect &cell)
{
    // With the current constants, a 100 by 20 cell at the origin gives text from x 2 to 96 and
    // from y 1 to 18.
    return cell.adjusted(CellTextIndent, CellTextTop, -CellTextIndent - 1, -CellTextBottom);
}

void PaintGridTitle(QPainter &p, const QRect &rect, const GridTitleState &state)
{
    PainterState keep(p);
    p.fillRect(rect, state.face);
    DrawBevelLines(p, rect, BevelColours::Light, BevelColours::Shadow);   // raised
    p.setFont(state.font);
    p.setPen(GridColours::Text);
    const QRect textRect = rect.adjusted(CellTextIndent, 0, -CellTextIndent, 0);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               p.fontMetrics().elidedText(state.title, Qt::ElideRight, textRect.width()));
}

void PaintGridIndicator(QPainter &p, const QRect &rect, const GridIndicatorState &state)
{
    PainterState keep(p);
    p.fillRect(rect, state.face);
    DrawBevelLines(p, rect, BevelColours::Light, BevelColours::Shadow);   // raised
    if (!state.current)
        return;
    // An arrowhead pointing at the row, 4 pixels wide and 7 high, centred.
    const int cx = rect.left() + rect.width() / 2 - 2;
    const int cy = rect.top() + rect.height() / 2;
    p.setPen(GridColours::IndicatorMark);
    p.setBrush(GridColours::IndicatorMark);
    p.drawPolygon(QPolygon({QPoint(cx, cy - 3), QPoint(cx + 3, cy), QPoint(cx, cy + 3)}));
}

QRect CentredPictureRect(const QSize &picture, const QRect &viewport)
{
    // A 200 by 100 picture in a 400 by 300 viewport at the origin goes at (100, 100), the spare
    // room halved on each axis.
    return QRect(viewport.left() + (viewport.width() - picture.width()) / 2,
                 viewport.top() + (viewport.height() - picture.height()) / 2, picture.width(), picture.height());
}

} // namespace vyr
