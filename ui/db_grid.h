#pragma once
// DBGrid2's class: the catalogue grid over the data source. Shows the module, the
// menu caption and the locator of each record, grouped by module, over a picture,
// read-only; its current row is the record set's current record.
#include "catalogue/data_source.h"
#include "ui/grid_grouping.h"
#include "ui/grid_highlights.h"
#include "ui/memo_viewer.h"

#include <QImage>
#include <QPointer>
#include <QTableView>

namespace vyr {

// A column of the grid: the field, its title and its width in characters.
struct GridColumn {
    const char *field;
    const char *title;
    int widthChars;
};

inline constexpr GridColumn GridColumns[] = {
    {"MODULO_MNU", "Módulo", 15},
    {"DESCRMENU_MNU", "Menu", 55},
    {"LOCALIZADOR_MNU", "Localizador", 36},
};

inline constexpr const char *GridHint = "Clique 2x para visualizar o conteúdo.";

// The first grid column is the fixed one: beside the record indicator, outside the
// scrolling cells, never the current cell.
inline constexpr int FixedGridColumn = 0;

// Rows are as high as the longest cell of the visible rows needs, between these.
inline constexpr int MinTextLines = 2;
inline constexpr int MaxTextLines = 4;

class TGridFixedTitle;

class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget *parent = nullptr);

    void SetDataSource(TDataSource *source);
    TDataSource *DataSource() const { return m_source; }

    // The model column of a grid column (index into GridColumns); -1 without source.
    int ModelColumn(int gridColumn) const;
    // Which grid column a model column is (-1: not shown).
    int GridColumnOf(int modelColumn) const;

    const QImage &Background() const { return m_background; }
    void SetMemoViewer(MemoViewerFn viewer) { m_viewer = std::move(viewer); }

    // Width in pixels of `chars` characters of the grid's font, as the column widths.
    int CharsWidth(int chars) const;

    // The fixed column: its width, set as by dragging its title's right border (kept
    // within bounds), fitted to the widest module name as by a double click there.
    int FixedColumnWidth() const { return m_fixedWidth; }
    // The module column is painted like the title row, in its font.
    const QFont &FixedColumnFont() const { return m_fixedFont; }
    void SetFixedColumnWidth(int width);
    void FitFixedColumn();
    // A row's fixed cell, in the row header's viewport (beside the record indicator).
    QRect FixedCellRect(int row) const;
    // The fixed column's title, in the grid's coordinates.
    QRect FixedTitleRect() const;

    // The height of a row that holds `lines` lines of text.
    int RowHeightFor(int lines) const;

    // The row's place in its module's run: module cell written (first row of the
    // run), line below (last row of a run that another follows).
    GroupMark GroupMarkOf(int row) const;
    bool ShowsModule(int row) const;
    bool LineBelow(int row) const;

    // The search whose matches the caption and locator cells mark (none: nothing marked).
    void SetMatchFinder(MatchFinder finder) { m_highlights.SetFinder(std::move(finder)); }
    // The matches in the cell's text; found once per load.
    const MatchSpans &MatchesOf(int row, int gridColumn, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void ApplyColumns();
    void FollowRecord(int row);
    void OpenMemo(const QModelIndex &index);
    void FitRowsToText();
    int LinesNeeded(int row) const;
    int TitleMinimum(int gridColumn) const;

    QPointer<TDataSource> m_source;
    QImage m_background;
    MemoViewerFn m_viewer = ShowMemoViewer;
    GridHighlights m_highlights;
    int m_fixedWidth = 0;
    QFont m_fixedFont;
    TGridFixedTitle *m_fixedTitle = nullptr;
};

} // namespace vyr
