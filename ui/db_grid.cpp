#include "ui/db_grid.h"

#include "catalogue/data_source.h"
#include "platform/error_report.h"
#include "platform/fonts.h"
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
constexpr int TextLines = 2;        // rows hold two lines of wrapped text
constexpr const char *BackgroundFile = ":/ui/interrogacao.jpg";

QString Utf8(const char *text) { return QString::fromUtf8(text); }

class TCellDelegate : public QStyledItemDelegate {
public:
    explicit TCellDelegate(TDBGrid *grid) : QStyledItemDelegate(grid), m_grid(grid), m_fixedFont(TahomaFont(8, true)) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int gridColumn = m_grid->GridColumnOf(index.column());
        const GroupMark mark = m_grid->GroupMarkOf(index.row());
        GridCellState s;
        s.fixed = gridColumn == 0;
        s.current = index == m_grid->currentIndex();
        s.lineBelow = mark.lineBelow;
        s.text = s.fixed && !mark.showsName ? QString() : index.data(Qt::DisplayRole).toString();
        const QPalette &pal = m_grid->palette();
        s.face = pal.color(QPalette::Button);
        s.highlight = pal.color(QPalette::Active, QPalette::Highlight);
        s.highlightedText = pal.color(QPalette::Active, QPalette::HighlightedText);
        s.font = m_grid->font();
        s.fixedFont = m_fixedFont;
        s.matches = m_grid->MatchesOf(index.row(), gridColumn, s.text);
        PaintGridCell(*p, option.rect, s);
    }

private:
    TDBGrid *m_grid;
    QFont m_fixedFont;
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

class TIndicatorHeader : public QHeaderView {
public:
    explicit TIndicatorHeader(TDBGrid *grid) : QHeaderView(Qt::Vertical, grid), m_grid(grid)
    {
        setSectionsClickable(false);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Fixed);
        setFixedWidth(IndicatorWidth);
    }

protected:
    void paintSection(QPainter *p, const QRect &rect, int logicalIndex) const override
    {
        GridIndicatorState s;
        s.current = m_grid->currentIndex().isValid() && m_grid->currentIndex().row() == logicalIndex;
        s.face = m_grid->palette().color(QPalette::Button);
        PaintGridIndicator(*p, rect, s);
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
    setVerticalHeader(new TIndicatorHeader(this));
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
    const int lineSpacing = QFontMetrics(font()).lineSpacing();
    verticalHeader()->setDefaultSectionSize(TextLines * lineSpacing + 3);
    verticalHeader()->setMinimumSectionSize(1);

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
    });
    connect(source, &TDataSource::currentChanged, this, &TDBGrid::FollowRecord);
    connect(source, &QAbstractItemModel::modelReset, this, [this] { m_highlights.Clear(); });
    ApplyColumns();
    FollowRecord(source->CurrentRow());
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

void TDBGrid::ApplyColumns()
{
    if (!m_source)
        return;
    QHeaderView *titles = horizontalHeader();
    for (int c = 0; c < m_source->columnCount(); ++c) {
        const int gridColumn = GridColumnOf(c);
        setColumnHidden(c, gridColumn < 0);
        if (gridColumn >= 0) {
            // The grid's columns in the design's order, whatever the model's order.
            const int visual = titles->visualIndex(c);
            if (visual != gridColumn)
                titles->moveSection(visual, gridColumn);
            const int minimum = QFontMetrics(titles->font()).horizontalAdvance(Utf8(GridColumns[gridColumn].title)) + 4;
            setColumnWidth(c, std::max(CharsWidth(GridColumns[gridColumn].widthChars), minimum));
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

void TDBGrid::scrollContentsBy(int dx, int dy)
{
    // A bit-blit would move the picture along with the rows: repaint everything.
    QTableView::scrollContentsBy(dx, dy);
    viewport()->update();
}

} // namespace vyr
