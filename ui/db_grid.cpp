#include "ui/db_grid.h"

#include "catalogue/data_source.h"
#include "platform/error_report.h"
#include "platform/fonts.h"
#include "ui/cell_text.h"
#include "ui/grid_fixed_title.h"
#include "ui/grid_grouping.h"
#include "ui/grid_painter.h"
#include "ui/jpeg_image.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

// Resources of a static library are registered by hand, outside any namespace.
static void InitUiResources() { Q_INIT_RESOURCE(ui); }

namespace vyr {
namespace {

constexpr int IndicatorWidth = 11;
constexpr int MinFixedWidth = 8;
// A module name has at most 25 characters: the fixed column grows no wider than
// this many of the grid's font, so that dragging it cannot push the cells away.
constexpr int MaxFixedChars = 60;
// Fitting a column measures no more of a cell's text than a screen could show.
constexpr qsizetype FitMeasureChars = 4096;
constexpr const char *BackgroundFile = ":/ui/interrogacao.jpg";

QString Utf8(const char *text) { return QString::fromUtf8(text); }

class TCellDelegate : public QStyledItemDelegate {
public:
    explicit TCellDelegate(TDBGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int gridColumn = m_grid->GridColumnOf(index.column());
        const GroupMark mark = m_grid->GroupMarkOf(index.row());
        // The fixed column is painted by the rows' fixed part, never as a cell here.
        GridCellState s;
        s.current = index == m_grid->currentIndex();
        s.lineBelow = mark.lineBelow;
        s.text = index.data(Qt::DisplayRole).toString();
        const QPalette &pal = m_grid->palette();
        s.highlight = pal.color(QPalette::Active, QPalette::Highlight);
        s.highlightedText = pal.color(QPalette::Active, QPalette::HighlightedText);
        s.font = m_grid->font();
        s.matches = m_grid->MatchesOf(index.row(), gridColumn, s.text);
        PaintGridCell(*p, option.rect, s);
    }

    // A column fitted to its contents takes its longest line, as the toolkit's own
    // measure does, without laying out more of a memo than can be seen.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString().left(FitMeasureChars);
        const QFontMetrics metrics(m_grid->font());
        int width = 0;
        for (QStringView line : QStringView(text).split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(line.toString()));
        return QSize(width + 2 * CellTextIndent + 1, m_grid->verticalHeader()->defaultSectionSize());
    }

private:
    TDBGrid *m_grid;
};

class TTitleHeader : public QHeaderView {
public:
    explicit TTitleHeader(TDBGrid *grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid)
    {
        setFont(TahomaFont(8, true));
        setSectionsClickable(false);
        setHighlightSections(false);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setSectionResizeMode(QHeaderView::Interactive);
        setStretchLastSection(false);
        setFixedHeight(QFontMetrics(font()).height() + 5);
    }

protected:
    void paintSection(QPainter *p, const QRect &rect, int logicalIndex) const override
    {
        const int gridColumn = m_grid->GridColumnOf(logicalIndex);
        GridTitleState s;
        s.title = gridColumn >= 0 ? Utf8(GridColumns[gridColumn].title) : QString();
        s.face = m_grid->palette().color(QPalette::Button);
        s.font = font();
        PaintGridTitle(*p, rect, s);
    }

private:
    TDBGrid *m_grid;
};

// The rows' fixed part, which scrolls with the rows but never sideways: the record
// indicator and the fixed column's cells, grouped as the rows are.
class TFixedRowHeader : public QHeaderView {
public:
    explicit TFixedRowHeader(TDBGrid *grid) : QHeaderView(Qt::Vertical, grid), m_grid(grid)
    {
        setSectionsClickable(false);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Fixed);
        setFixedWidth(IndicatorWidth);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QHeaderView::paintEvent(event);
        // Below the last row the fixed column is grid ground, as beside it.
        const int end = length() - offset();
        if (end >= viewport()->height())
            return;
        QPainter p(viewport());
        p.fillRect(QRect(IndicatorWidth, end, viewport()->width() - IndicatorWidth, viewport()->height() - end),
                   m_grid->palette().color(QPalette::Base));
    }

    void paintSection(QPainter *p, const QRect &rect, int logicalIndex) const override
    {
        const QPalette &pal = m_grid->palette();
        GridIndicatorState indicator;
        indicator.current = m_grid->currentIndex().isValid() && m_grid->currentIndex().row() == logicalIndex;
        indicator.face = pal.color(QPalette::Button);
        PaintGridIndicator(*p, QRect(rect.left(), rect.top(), IndicatorWidth, rect.height()), indicator);

        const GroupMark mark = m_grid->GroupMarkOf(logicalIndex);
        GridCellState cell;
        cell.fixed = true;
        cell.lineBelow = mark.lineBelow;
        if (mark.showsName)
            cell.text = m_grid->model()->index(logicalIndex, m_grid->ModelColumn(FixedGridColumn)).data().toString();
        cell.face = pal.color(QPalette::Button);
        cell.font = m_grid->FixedColumnFont();
        PaintGridCell(*p, rect.adjusted(IndicatorWidth, 0, 0, 0), cell);
    }

private:
    TDBGrid *m_grid;
};

} // namespace

TDBGrid::TDBGrid(QWidget *parent) : QTableView(parent)
{
    InitUiResources();
    QString error;
    m_background = LoadJpeg(QString::fromLatin1(BackgroundFile), &error);

    setHorizontalHeader(new TTitleHeader(this));
    m_fixedFont = horizontalHeader()->font();
    setVerticalHeader(new TFixedRowHeader(this));
    setItemDelegate(new TCellDelegate(this));
    setCornerButtonEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(false);   // the delegate draws the silver column lines and the group lines
    setWordWrap(true);
    setTabKeyNavigation(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setToolTip(Utf8(GridHint));
    // The picture is painted under the cells by paintEvent, not by the viewport's fill.
    viewport()->setAutoFillBackground(false);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(RowHeightFor(MinTextLines));
    m_fixedTitle = new TGridFixedTitle(this, IndicatorWidth);
    SetFixedColumnWidth(std::max(CharsWidth(GridColumns[FixedGridColumn].widthChars), TitleMinimum(FixedGridColumn)));

    // The rows follow what their visible cells need.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TDBGrid::FitRowsToText);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TDBGrid::FitRowsToText);

    connect(this, &QAbstractItemView::doubleClicked, this,
            Guard([this](const QModelIndex &index) { OpenMemo(index); }));
}

void TDBGrid::SetDataSource(TDataSource *source)
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    setModel(source);
    if (!source)
        return;
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        ApplyColumns();
        FollowRecord(m_source ? m_source->CurrentRow() : -1);
        FitRowsToText();
    });
    connect(source, &TDataSource::currentChanged, this, &TDBGrid::FollowRecord);
    connect(source, &QAbstractItemModel::modelReset, this, [this] { m_highlights.Clear(); });
    ApplyColumns();
    FollowRecord(source->CurrentRow());
    FitRowsToText();
}

int TDBGrid::ModelColumn(int gridColumn) const
{
    if (!m_source || gridColumn < 0 || gridColumn >= int(std::size(GridColumns)))
        return -1;
    return m_source->FieldColumn(QString::fromLatin1(GridColumns[gridColumn].field));
}

int TDBGrid::GridColumnOf(int modelColumn) const
{
    for (int i = 0; i < int(std::size(GridColumns)); ++i)
        if (ModelColumn(i) == modelColumn && modelColumn >= 0)
            return i;
    return -1;
}

int TDBGrid::CharsWidth(int chars) const
{
    // The toolkit's column width for a display width in characters, over the font's
    // average character width as the toolkit measures it: that of 'x' (Qt's
    // averageCharWidth reads the font's own table, which for fonts-wine's Tahoma
    // counts every glyph and comes out far wider).
    const int average = QFontMetrics(font()).horizontalAdvance(QLatin1Char('x'));
    return chars * average - average / 2 + 3;
}

GroupMark TDBGrid::GroupMarkOf(int row) const
{
    if (!m_source)
        return {};
    const int column = ModelColumn(0);
    if (column < 0)
        return {};
    return GroupMarkAt(row, m_source->rowCount(),
                       [&](int r) { return m_source->index(r, column).data(Qt::DisplayRole).toString(); });
}

bool TDBGrid::ShowsModule(int row) const
{
    return GroupMarkOf(row).showsName;
}

bool TDBGrid::LineBelow(int row) const
{
    return GroupMarkOf(row).lineBelow;
}

const MatchSpans &TDBGrid::MatchesOf(int row, int gridColumn, const QString &text)
{
    static const MatchSpans none;
    // Grid columns 1 and 2: the caption and the locator.
    constexpr MatchColumn MatchColumns[] = {MatchColumn::Caption, MatchColumn::Locator};
    if (gridColumn < 1 || gridColumn > int(std::size(MatchColumns)))
        return none;
    return m_highlights.Of(row, MatchColumns[gridColumn - 1], text);
}

void TDBGrid::SetFixedColumnWidth(int width)
{
    m_fixedWidth = std::clamp(width, MinFixedWidth, CharsWidth(MaxFixedChars));
    verticalHeader()->setFixedWidth(IndicatorWidth + m_fixedWidth);
    updateGeometries();
    FitRowsToText();
    verticalHeader()->viewport()->update();
}

void TDBGrid::FitFixedColumn()
{
    int width = TitleMinimum(FixedGridColumn);
    const int column = ModelColumn(FixedGridColumn);
    if (m_source && column >= 0) {
        const QFont &font = FixedColumnFont();
        const int margins = QRect(0, 0, 100, 10).width() - CellTextRect(QRect(0, 0, 100, 10)).width();
        for (int row = 0; row < m_source->rowCount(); ++row)
            if (ShowsModule(row))
                width = std::max(width, OneLineWidth(m_source->index(row, column).data().toString(), font) + margins);
    }
    SetFixedColumnWidth(width);
}

QRect TDBGrid::FixedCellRect(int row) const
{
    return QRect(IndicatorWidth, rowViewportPosition(row), m_fixedWidth, rowHeight(row));
}

QRect TDBGrid::FixedTitleRect() const
{
    return m_fixedTitle->geometry().adjusted(IndicatorWidth, 0, 0, 0);
}

int TDBGrid::RowHeightFor(int lines) const
{
    const QFontMetrics metrics(font());
    const int margins = CellTextTop + CellTextBottom;
    // Two lines keep the height the grid always had.
    return std::max(lines * metrics.lineSpacing() + margins + 1, LinesHeight(lines, metrics) + margins);
}

int TDBGrid::TitleMinimum(int gridColumn) const
{
    return QFontMetrics(horizontalHeader()->font()).horizontalAdvance(Utf8(GridColumns[gridColumn].title)) + 4;
}

int TDBGrid::LinesNeeded(int row) const
{
    const int height = RowHeightFor(MaxTextLines);
    int lines = 0;
    const QFont &fixedFont = FixedColumnFont();
    for (int g = 0; g < int(std::size(GridColumns)); ++g) {
        const int column = ModelColumn(g);
        if (column < 0 || (g == FixedGridColumn && !ShowsModule(row)))
            continue;
        const int width = g == FixedGridColumn ? m_fixedWidth : columnWidth(column);
        const QString text = m_source->index(row, column).data(Qt::DisplayRole).toString();
        lines = std::max(lines, CellLinesNeeded(text, g == FixedGridColumn ? fixedFont : font(),
                                                CellTextRect(QRect(0, 0, width, height)).width(), MaxTextLines));
    }
    return lines;
}

void TDBGrid::FitRowsToText()
{
    if (!m_source || !horizontalHeader())
        return;
    // The rows that show at the smallest height, so that the answer does not move
    // the rows it was taken from.
    const int first = std::max(0, rowAt(0));
    const int last = std::min(m_source->rowCount(), first + viewport()->height() / RowHeightFor(MinTextLines) + 1);
    int lines = MinTextLines;
    for (int row = first; row < last && lines < MaxTextLines; ++row)
        lines = std::max(lines, LinesNeeded(row));
    const int height = RowHeightFor(lines);
    if (verticalHeader()->defaultSectionSize() != height)
        verticalHeader()->setDefaultSectionSize(height);
}

void TDBGrid::ApplyColumns()
{
    if (!m_source)
        return;
    QHeaderView *titles = horizontalHeader();
    for (int c = 0; c < m_source->columnCount(); ++c) {
        const int gridColumn = GridColumnOf(c);
        // The fixed column's cells are painted beside the record indicator.
        setColumnHidden(c, gridColumn < 0 || gridColumn == FixedGridColumn);
        if (gridColumn > FixedGridColumn) {
            // The grid's columns in the design's order, whatever the model's order.
            const int visual = titles->visualIndex(c);
            if (visual != gridColumn)
                titles->moveSection(visual, gridColumn);
            setColumnWidth(c, std::max(CharsWidth(GridColumns[gridColumn].widthChars), TitleMinimum(gridColumn)));
        }
    }
}

void TDBGrid::FollowRecord(int row)
{
    if (!m_source)
        return;
    if (row < 0 || row >= m_source->rowCount()) {
        verticalHeader()->viewport()->update();
        return;
    }
    if (currentIndex().row() == row)
        return;
    // A record made current from outside: the caption column, as after a load.
    const int column = currentIndex().isValid() ? currentIndex().column() : ModelColumn(1);
    setCurrentIndex(m_source->index(row, column));
}

void TDBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    verticalHeader()->viewport()->update();
    if (m_source && current.isValid() && current.row() != m_source->CurrentRow())
        m_source->SetCurrentRow(current.row());
}

void TDBGrid::OpenMemo(const QModelIndex &index)
{
    const int gridColumn = GridColumnOf(index.column());
    if (gridColumn != 2 || !m_viewer)
        return;
    m_viewer(this, Utf8(GridColumns[gridColumn].title), index.data(Qt::DisplayRole).toString());
}

void TDBGrid::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), palette().color(QPalette::Base));
        if (!m_background.isNull())
            p.drawImage(CentredPictureRect(m_background.size(), viewport()->rect()), m_background);
    }
    QTableView::paintEvent(event);
}

void TDBGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (!m_fixedTitle)
        return;
    // Over the toolkit's corner, at the head of the fixed part.
    m_fixedTitle->setGeometry(verticalHeader()->x(), horizontalHeader()->y(), verticalHeader()->width(),
                              horizontalHeader()->height());
    m_fixedTitle->raise();
}

void TDBGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    FitRowsToText();
}

void TDBGrid::scrollContentsBy(int dx, int dy)
{
    // A bit-blit would move the picture along with the rows: repaint everything.
    QTableView::scrollContentsBy(dx, dy);
    viewport()->update();
}

} // namespace vyr
