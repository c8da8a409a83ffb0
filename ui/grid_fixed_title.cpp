/*
 * Paints the fixed part's title as two title cells: a blank one over the record indicator and one
 * with the first grid column's title. It also lets the mouse resize the fixed column from the
 * widget's right edge. A left press on the border records the global x and the column width; each
 * later move sets the width to that width plus the distance moved, and the grid clamps it. Release
 * ends the drag, and a double click on the border fits the column instead.
 */
#include "ui/grid_fixed_title.h"

#include "ui/db_grid.h"
#include "ui/grid_painter.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace vyr {
namespace {

// Pixels either side of the border line where the mouse takes it.
constexpr int BorderGrip = 3;

} // namespace

TGridFixedTitle::TGridFixedTitle(TDBGrid *grid, int indicatorWidth)
    : QWidget(grid), m_grid(grid), m_indicatorWidth(indicatorWidth)
{
    setMouseTracking(true);   // the resize cursor over the border
}

bool TGridFixedTitle::OnBorder(const QPoint &pos) const
{
    // With a width of 100, any x from 97 rightwards counts as the border.
    return pos.x() >= width() - BorderGrip;
}

void TGridFixedTitle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    GridTitleState s;
    s.face = m_grid->palette().color(QPalette::Button);
    s.font = m_grid->horizontalHeader()->font();
    PaintGridTitle(p, QRect(0, 0, m_indicatorWidth, height()), s);
    s.title = QString::fromUtf8(GridColumns[FixedGridColumn].title);
    PaintGridTitle(p, QRect(m_indicatorWidth, 0, width() - m_indicatorWidth, height()), s);
}

void TGridFixedTitle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !OnBorder(event->position().toPoint()))
        return;
    m_dragFrom = event->globalPosition().toPoint().x();
    m_widthAtPress = m_grid->FixedColumnWidth();
}

void TGridFixedTitle::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragFrom >= 0) {
        // Pressed at x 300 with width 120 and moved to 340, this asks for 160.
        m_grid->SetFixedColumnWidth(m_widthAtPress + event->globalPosition().toPoint().x() - m_dragFrom);
        return;
    }
    if (OnBorder(event->position().toPoint()))
        setCursor(Qt::SplitHCursor);
    else
        unsetCursor();
}

void TGridFixedTitle::mouseReleaseEvent(QMouseEvent *)
{
    m_dragFrom = -1;
}

void TGridFixedTitle::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && OnBorder(event->position().toPoint()))
        m_grid->FitFixedColumn();
}

} // namespace vyr
