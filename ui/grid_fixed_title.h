#pragma once
// The title of the grid's fixed part, over the record indicator and the fixed
// column: painted like the title row, and the fixed column's right border is
// dragged to resize it and double-clicked to fit it, as the other titles' are.
#include <QWidget>

namespace vyr {

class TDBGrid;

class TGridFixedTitle : public QWidget {
    Q_OBJECT
public:
    TGridFixedTitle(TDBGrid *grid, int indicatorWidth);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool OnBorder(const QPoint &pos) const;

    TDBGrid *m_grid;
    int m_indicatorWidth;
    int m_dragFrom = -1;       // x where the drag began, -1 when none
    int m_widthAtPress = 0;
};

} // namespace vyr
