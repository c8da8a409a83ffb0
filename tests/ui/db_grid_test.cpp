// The catalogue grid over an in-memory record set: columns, grouping, the memo
// viewer, the record indicator and the background picture, checked on its pixels.
#include "ui/db_grid.h"

#include "catalogue/catalogo.h"
#include "platform/fonts.h"
#include "tests/support/menus_packet.h"
#include "ui/cell_text.h"
#include "ui/grid_painter.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace vyr {
namespace {

using Item = test::MenusItem;

// Menu rows reach a TClientDataSet through a provider and show in a TDBGrid bound by a
// TDataSource. The memo viewer is replaced by a recorder, so each double click that opens it
// appends its title and then its text to `viewed`.
class Grid : public testing::Test {
protected:
    void Load(const std::vector<Item> &items)
    {
        cds.SetFieldDefs(CamposAjuda());
        // The lambda captures a copy of the items, so the provider stays valid after Load returns.
        cds.SetProvider([items] { return test::MenusPacket(items); });
        // Each Load builds a new grid, so a second Load in the same test drops the first grid and
        // its scroll and size state.
        grid = std::make_unique<TDBGrid>();
        QPalette pal = grid->palette();   // a fixed palette for the pixel checks
        // The pixel checks compare against these colours. The button face (212, 208, 200) is the
        // fill of the fixed module cells.
        pal.setColor(QPalette::Button, QColor(212, 208, 200));
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Highlight, QColor(10, 36, 106));
        pal.setColor(QPalette::HighlightedText, Qt::white);
        grid->setPalette(pal);
        grid->SetDataSource(&ds);
        // A fixed size keeps the number of visible rows and the placement of the picture the same
        // on every run.
        grid->resize(690, 345);
        // Double clicks are recorded rather than opening a dialog, so no modal loop blocks the
        // test.
        grid->SetMemoViewer([this](QWidget *, const QString &title, const QString &text) { viewed << title << text; });
        // Closing first makes a repeated Load reopen the same record set with the new provider's
        // rows.
        cds.Close();
        cds.Open();
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }

    // Converting to RGB32 lets pixelColor be compared with opaque QColors.
    QImage Viewport() const { return grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The rows' fixed part: record indicator and fixed column.
    QImage RowHeader() const
    {
        return grid->verticalHeader()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // A grid column (0 module, 1 caption, 2 locator) maps to a model column through ModelColumn,
    // since the view order differs from the field order.
    QRect Cell(int row, int gridColumn) const { return grid->visualRect(ds.index(row, grid->ModelColumn(gridColumn))); }
    QModelIndex Index(int row, int gridColumn) const { return ds.index(row, grid->ModelColumn(gridColumn)); }
    // Whether the rectangle of the image holds any pixel other than `face`.
    static bool Ink(const QImage &img, const QRect &r, const QColor &face)
    {
        // The loops stop before right() and bottom(), so the rectangle's last column and row,
        // where grid lines are drawn, are not inspected.
        for (int x = r.left(); x < r.right(); ++x)
            for (int y = r.top(); y < r.bottom(); ++y)
                if (img.pixelColor(x, y) != face)
                    return true;
        return false;
    }
    // Whether the cell's text shows whole in the cell as it is now.
    bool ShowsWhole(int row, int gridColumn) const
    {
        // The text is wrapped into the cell's text area with as many lines as its height fits. The
        // cut flag then tells whether anything was left over.
        const QRect text = CellTextRect(Cell(row, gridColumn));
        return !WrapCellText(Index(row, gridColumn).data().toString(), grid->font(), text.width(),
                             LinesFitting(text.height(), QFontMetrics(grid->font())))
                    .cut;
    }

    TClientDataSet cds;
    TDataSource ds{&cds};
    std::unique_ptr<TDBGrid> grid;
    // Filled in pairs: a title, then a text, for each memo viewer call.
    QStringList viewed;
};

TEST_F(Grid, ThreeColumnsWithTitlesAndWidthsInCharacters)
{
    Load({{QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("y")}});
    // The fixed column stands beside the record indicator; the view scrolls the other two.
    int visible = 0;
    // Only two model columns show. The module column is hidden in the view because it is drawn
    // beside the row indicator.
    for (int c = 0; c < ds.columnCount(); ++c)
        visible += grid->isColumnHidden(c) ? 0 : 1;
    EXPECT_EQ(visible, 2);
    EXPECT_TRUE(grid->isColumnHidden(grid->ModelColumn(0)));
    EXPECT_EQ(grid->FixedColumnWidth(), grid->CharsWidth(15));
    // Index 0 is the fixed column's width, already checked above, which is why the loop starts at
    // 1.
    const int widths[] = {15, 55, 36};
    for (int g = 1; g < 3; ++g) {
        const int column = grid->ModelColumn(g);
        // The visual index equals the grid column, so caption and locator keep their order on
        // screen.
        EXPECT_EQ(grid->horizontalHeader()->visualIndex(column), g);
        EXPECT_EQ(grid->columnWidth(column), grid->CharsWidth(widths[g]));
    }
    EXPECT_EQ(grid->ModelColumn(0), ds.FieldColumn(QStringLiteral("MODULO_MNU")));
    EXPECT_EQ(grid->ModelColumn(2), ds.FieldColumn(QStringLiteral("LOCALIZADOR_MNU")));
    EXPECT_EQ(QString::fromUtf8(GridColumns[0].title), QStringLiteral("Módulo"));
    EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(grid->horizontalHeader()->sectionsClickable());
    EXPECT_EQ(grid->toolTip(), QStringLiteral("Clique 2x para visualizar o conteúdo."));
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(Grid, ReadOnly)
{
    Load({{QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("y")}});
    grid->setFocus();
    QTest::keyClicks(grid.get(), QStringLiteral("zz"));
    QTest::keyClick(grid.get(), Qt::Key_F2);
    QTest::keyClick(grid.get(), Qt::Key_Delete);
    QTest::keyClick(grid.get(), Qt::Key_Insert);
    // After typing, F2, Delete and Insert, there is still one row and the caption is unchanged.
    EXPECT_EQ(ds.rowCount(), 1);
    EXPECT_EQ(ds.index(0, grid->ModelColumn(1)).data().toString(), QStringLiteral("x"));
}

TEST_F(Grid, AThreeRowRunShowsItsNameOnceAndALineAfterTheThirdRow)
{
    Load({{QStringLiteral("COMPRAS"), QString(), QString()},
          {QStringLiteral("COMPRAS"), QString(), QString()},
          {QStringLiteral("COMPRAS"), QString(), QString()},
          {QStringLiteral("FROTA"), QString(), QString()}});
    // A run of three COMPRAS rows: the name shows only on a run's first row, and a line is drawn
    // only under its last row. FROTA is the final row, so no line goes under it.
    const bool names[] = {true, false, false, true};
    const bool lines[] = {false, false, true, false};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(grid->ShowsModule(r), names[r]) << r;
        EXPECT_EQ(grid->LineBelow(r), lines[r]) << r;
    }

    const QImage img = Viewport(), fixed = RowHeader();
    const QColor face(212, 208, 200);
    // The module cells of the second and third rows are blank: button face only.
    for (int r : {1, 2})
        EXPECT_FALSE(Ink(fixed, grid->FixedCellRect(r), face)) << r;
    // The first row's module cell holds text.
    EXPECT_TRUE(Ink(fixed, grid->FixedCellRect(0), face));
    // A black line along the bottom of the third row's cells, none under the others.
    const QRect fixedThird = grid->FixedCellRect(2);
    EXPECT_EQ(fixed.pixelColor(fixedThird.center().x(), fixedThird.bottom()), QColor(Qt::black));
    EXPECT_NE(fixed.pixelColor(fixedThird.center().x(), grid->FixedCellRect(1).bottom()), QColor(Qt::black));
    for (int g = 1; g < 3; ++g) {
        const QRect third = Cell(2, g), second = Cell(1, g), last = Cell(3, g);
        EXPECT_EQ(img.pixelColor(third.center().x(), third.bottom()), QColor(Qt::black)) << g;
        EXPECT_NE(img.pixelColor(second.center().x(), second.bottom()), QColor(Qt::black)) << g;
        EXPECT_NE(img.pixelColor(last.center().x(), last.bottom()), QColor(Qt::black)) << g;
    }
    // Silver lines between the columns.
    const QRect menu = Cell(3, 1);
    // The right-edge pixel of a caption cell carries the column line colour.
    EXPECT_EQ(img.pixelColor(menu.right(), menu.center().y()), GridColours::ColumnLine);
}

TEST_F(Grid, GroupingFollowsTheRowsNotTheScrolling)
{
    std::vector<Item> items;
    // i/20 gives M0 for rows 0 to 19 and M1 for rows 20 to 39, so row 20 starts a run and row 19
    // ends one.
    for (int i = 0; i < 40; ++i)
        items.push_back({QStringLiteral("M%1").arg(i / 20), QStringLiteral("c%1").arg(i), QString()});
    Load(items);
    grid->verticalScrollBar()->setValue(5);   // the top visible row is in the middle of a run
    QCoreApplication::processEvents();
    const int top = grid->rowAt(0);
    ASSERT_GT(top, 0);
    // The first visible row does not repeat the module name just because it sits at the top of the
    // view.
    EXPECT_FALSE(grid->ShowsModule(top));
    EXPECT_TRUE(grid->ShowsModule(20));
    EXPECT_TRUE(grid->LineBelow(19));
}

TEST_F(Grid, DoubleClickOnALocatorOpensTheViewer)
{
    Load({{QStringLiteral("A"), QStringLiteral("Menu"), QStringLiteral("Cadastros > Um caminho longo")}});
    const QRect menu = Cell(0, 1), locator = Cell(0, 2);
    // A double click is a click followed by the double-click event on the same cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, menu.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, menu.center());
    // A double click on a caption cell opens nothing; only the locator column opens the viewer.
    EXPECT_TRUE(viewed.isEmpty());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, locator.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, locator.center());
    EXPECT_EQ(viewed, (QStringList{QStringLiteral("Localizador"), QStringLiteral("Cadastros > Um caminho longo")}));
}

TEST_F(Grid, TheMemoViewerIsWrappedReadOnlyWithOk)
{
    TMemoViewer viewer(QStringLiteral("Localizador"), QStringLiteral("texto"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Localizador"));
    EXPECT_TRUE(viewer.Editor()->isReadOnly());
    EXPECT_EQ(viewer.Editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(viewer.Editor()->toPlainText(), QStringLiteral("texto"));
    const auto boxes = viewer.findChildren<QDialogButtonBox *>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->standardButtons(), QDialogButtonBox::Ok);
}

TEST_F(Grid, RedMarkOnTheCurrentRecord)
{
    Load({{QStringLiteral("A"), QStringLiteral("1"), QString()},
          {QStringLiteral("A"), QStringLiteral("2"), QString()},
          {QStringLiteral("B"), QStringLiteral("3"), QString()}});
    // Scans each row's band of the row header for the IndicatorMark colour and lists the rows
    // where it appears.
    auto redRows = [&] {
        const QImage img = grid->verticalHeader()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QList<int> rows;
        for (int r = 0; r < 3; ++r) {
            const int y0 = grid->rowViewportPosition(r), h = grid->rowHeight(r);
            bool red = false;
            for (int y = y0; y < y0 + h && !red; ++y)
                for (int x = 0; x < img.width() && !red; ++x)
                    red = img.pixelColor(x, y) == GridColours::IndicatorMark;
            if (red)
                rows << r;
        }
        return rows;
    };
    EXPECT_EQ(redRows(), QList<int>{0});
    // Moving the record set to its last record moves the current index and the red mark with it.
    cds.Last();
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(redRows(), QList<int>{2});
}

// Where the background picture is dark, a data cell shows the picture's own pixel.
int PictureShowsThrough(const TDBGrid &grid, const QImage &viewport, const QList<QRect> &cells)
{
    // The picture is centred in the viewport's own rectangle, not in the scrolled content.
    const QRect place = CentredPictureRect(grid.Background().size(), grid.viewport()->rect());
    int checked = 0;
    // The loops stay one pixel inside the cell and stop two short of the right and bottom edges,
    // keeping grid lines out of the comparison.
    for (const QRect &cell : cells)
        for (int y = cell.top() + 1; y < cell.bottom() - 1; ++y)
            for (int x = cell.left() + 1; x < cell.right() - 1; ++x) {
                if (!place.contains(x, y))
                    continue;
                const QColor want = grid.Background().pixelColor(x - place.left(), y - place.top());
                // Only dark pixels (gray of 200 or less) are compared. Lighter pixels of the
                // picture are skipped.
                if (qGray(want.rgb()) > 200)
                    continue;
                EXPECT_EQ(viewport.pixelColor(x, y), want) << x << "," << y;
                ++checked;
            }
    // The count lets callers demand that enough pixels were actually compared, not merely that
    // none differed.
    return checked;
}

TEST_F(Grid, BackgroundPictureCentredUnderTransparentCells)
{
    ASSERT_NO_FATAL_FAILURE(Load({}));
    ASSERT_FALSE(grid->Background().isNull());
    EXPECT_EQ(grid->Background().size(), QSize(292, 282));
    // No rows: the whole picture, centred.
    EXPECT_GT(PictureShowsThrough(*grid, Viewport(), {grid->viewport()->rect()}), 1000);

    // Rows without text: their data cells let the picture through, before and after scrolling.
    std::vector<Item> blank(60, Item{QStringLiteral("M"), QString(), QString()});
    // Sixty blank rows overflow the 345-pixel view, so the grid can scroll.
    Load(blank);
    auto dataCells = [&] {
        QList<QRect> cells;
        // The first visible row and the row at the bottom edge are left out, as either may be only
        // partly shown.
        for (int r = grid->rowAt(0) + 1; r < grid->rowAt(grid->viewport()->height() - 1); ++r)
            for (int g : {1, 2})
                cells << Cell(r, g);
        return cells;
    };
    ASSERT_FALSE(dataCells().isEmpty());
    EXPECT_GT(PictureShowsThrough(*grid, Viewport(), dataCells()), 500)
        << grid->rowAt(0) << " " << grid->rowAt(grid->viewport()->height() - 1) << " " << Cell(3, 1).x() << ","
        << Cell(3, 1).y() << " " << Cell(3, 1).width() << "x" << Cell(3, 1).height();
    // After scrolling, the picture still has to show through in place, centred in the viewport.
    grid->verticalScrollBar()->setValue(7);
    QCoreApplication::processEvents();
    EXPECT_GT(PictureShowsThrough(*grid, Viewport(), dataCells()), 500);
}

TEST_F(Grid, ScrollingRepaintsTheWholeViewport)
{
    std::vector<Item> items(60, Item{QStringLiteral("M"), QString(), QString()});
    Load(items);
    QCoreApplication::processEvents();
    QRegion repainted;
    // Collects the union of every paint region the viewport receives. Returning false lets each
    // paint go on normally.
    struct Spy : QObject {
        QRegion *region;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                *region += static_cast<QPaintEvent *>(e)->region();
            return false;
        }
    } spy;
    spy.region = &repainted;
    grid->viewport()->installEventFilter(&spy);
    grid->verticalScrollBar()->setValue(3);
    // A short wait lets the queued paints after the scroll arrive.
    QTest::qWait(50);
    grid->viewport()->removeEventFilter(&spy);
    // The picture stays fixed in the viewport while the rows move. Because the whole viewport is
    // repainted, no copied strip can carry shifted picture pixels.
    EXPECT_EQ(repainted.boundingRect(), grid->viewport()->rect());
    EXPECT_TRUE(repainted.contains(grid->viewport()->rect()));
}

TEST_F(Grid, TheModuleColumnStaysWhileTheCellsScrollSideways)
{
    Load({{QStringLiteral("COMPRAS"), QStringLiteral("Fornecedores"), QStringLiteral("Cadastros")},
          {QStringLiteral("COMPRAS"), QStringLiteral("Pedidos"), QStringLiteral("Movimento")}});
    // Widening the caption column to 640 pixels pushes the locator column past the view's right
    // edge.
    grid->setColumnWidth(grid->ModelColumn(1), 640);   // "Menu" widened past the view
    grid->setFocus();
    const QRect moduleCell = grid->FixedCellRect(0);
    const QColor face(212, 208, 200);

    QTest::keyClick(grid.get(), Qt::Key_Tab);
    EXPECT_EQ(grid->currentIndex(), Index(0, 2));
    EXPECT_GT(grid->horizontalScrollBar()->value(), 0);   // the cells scrolled to "Localizador"
    // The horizontal scroll leaves the fixed module cell exactly where it was.
    EXPECT_EQ(grid->FixedCellRect(0), moduleCell);
    EXPECT_TRUE(Ink(RowHeader(), moduleCell, face));     // the module name still shows

    // Tab and Home move between the data cells only.
    const struct {
        const char *name;
        Qt::Key key;
        QModelIndex expected;
    } keys[] = {
        {"Tab to the next row's caption", Qt::Key_Tab, Index(1, 1)},
        {"Backtab back to the locator", Qt::Key_Backtab, Index(0, 2)},
        {"Home to the caption", Qt::Key_Home, Index(0, 1)},
        {"Left stays on the caption", Qt::Key_Left, Index(0, 1)},
    };
    // Navigation wraps from the last data cell to the next row's caption. Home and Left stop at
    // the caption, because the module column is never a current cell.
    for (const auto &k : keys) {
        SCOPED_TRACE(k.name);
        QTest::keyClick(grid.get(), k.key);
        EXPECT_EQ(grid->currentIndex(), k.expected);
    }
}

TEST_F(Grid, AClickOnAModuleCellLeavesTheCurrentCell)
{
    Load({{QStringLiteral("COMPRAS"), QStringLiteral("1"), QString()},
          {QStringLiteral("FROTA"), QStringLiteral("2"), QString()}});
    const QModelIndex before = grid->currentIndex();
    ASSERT_EQ(before, Index(0, 1));
    QWidget *rows = grid->verticalHeader()->viewport();
    // The click and double click go to the row header, where the module cells are drawn. They
    // change neither the current cell nor the record, and open no viewer.
    QTest::mouseClick(rows, Qt::LeftButton, {}, grid->FixedCellRect(1).center());
    QTest::mouseDClick(rows, Qt::LeftButton, {}, grid->FixedCellRect(1).center());
    EXPECT_EQ(grid->currentIndex(), before);
    EXPECT_EQ(cds.RecNo(), 0);
    EXPECT_TRUE(viewed.isEmpty());
}

TEST_F(Grid, BelowTheLastRowTheFixedColumnIsGridGround)
{
    Load({{QStringLiteral("COMPRAS"), QStringLiteral("1"), QString()}});
    const QImage fixed = RowHeader();
    const QRect last = grid->FixedCellRect(0);
    const QPoint below(last.center().x(), last.bottom() + 20);
    ASSERT_LT(below.y(), fixed.height());
    // Below the only row, the row header shows the palette's white Base rather than the button
    // face.
    EXPECT_EQ(fixed.pixelColor(below), QColor(Qt::white));
    // A point a few pixels inside the cell's right edge and just below its top is button face.
    EXPECT_EQ(fixed.pixelColor(last.right() - 3, last.top() + 1), QColor(212, 208, 200));   // the cell: face
}

TEST_F(Grid, TheFixedColumnIsResizedAndFittedAtItsTitlesBorder)
{
    const QString longest = QStringLiteral("ADMINISTRACAO_TRIBUTARIA");
    Load({{QStringLiteral("A"), QStringLiteral("1"), QString()}, {longest, QStringLiteral("2"), QString()}});
    const int before = grid->FixedColumnWidth();
    const int cellsLeft = grid->viewport()->x();
    const QRect title = grid->FixedTitleRect();
    QWidget *head = grid->childAt(title.center());
    ASSERT_NE(head, nullptr);
    // The border point is one pixel inside the title's right edge, mapped into the header widget's
    // coordinates.
    const QPoint border = head->mapFrom(grid.get(), QPoint(title.right() - 1, title.center().y()));

    QTest::mousePress(head, Qt::LeftButton, {}, border);
    QTest::mouseMove(head, border + QPoint(30, 0));
    QTest::mouseRelease(head, Qt::LeftButton, {}, border + QPoint(30, 0));
    // Dragging the border 30 pixels widens the fixed column by exactly 30.
    EXPECT_EQ(grid->FixedColumnWidth(), before + 30);
    EXPECT_EQ(grid->viewport()->x(), cellsLeft + 30);   // the cells make room

    // A press away from the border resizes nothing.
    QTest::mousePress(head, Qt::LeftButton, {}, QPoint(head->width() / 2, border.y()));
    QTest::mouseMove(head, QPoint(head->width() / 2 + 20, border.y()));
    QTest::mouseRelease(head, Qt::LeftButton, {}, QPoint(head->width() / 2 + 20, border.y()));
    EXPECT_EQ(grid->FixedColumnWidth(), before + 30);

    // A double click on the border fits the widest name: one pixel less and it wraps.
    QTest::mouseDClick(head, Qt::LeftButton, {}, QPoint(head->width() - 1, border.y()));
    const int text = CellTextRect(grid->FixedCellRect(1)).width();
    const QFont bold = TahomaFont(8, true);
    // Module names are measured in bold Tahoma 8: the fitted width holds
    // "ADMINISTRACAO_TRIBUTARIA" on one line, and one pixel less wraps it.
    EXPECT_EQ(CellLinesNeeded(longest, bold, text, 2), 1);
    EXPECT_EQ(CellLinesNeeded(longest, bold, text - 1, 2), 2);
}

// A caption of whole words that needs `lines` lines in the caption column.
QString CaptionOfLines(const TDBGrid &grid, int lines)
{
    // The text area of the caption column. The rectangle's height of 100 does not matter; only the
    // width is used.
    const int width = CellTextRect(QRect(0, 0, grid.columnWidth(grid.ModelColumn(1)), 100)).width();
    QString text;
    // Adds one word at a time and stops at the first text that needs `lines` lines. Empty text
    // needs 0, so at least one word is always added.
    while (CellLinesNeeded(text, grid.font(), width, lines + 1) < lines)
        text += QStringLiteral("palavra ");
    return text.trimmed();
}

TEST_F(Grid, RowsGrowToWhatTheLongestVisibleCellNeeds)
{
    // This first Load only provides a grid whose caption column can be measured.
    ASSERT_NO_FATAL_FAILURE(Load({{QStringLiteral("A"), QStringLiteral("x"), QString()}}));
    const QString threeLines = CaptionOfLines(*grid, 3), tooMany = CaptionOfLines(*grid, MaxTextLines + 3);
    const QString memo(1024 * 1024, QLatin1Char('y'));

    std::vector<Item> items(60, Item{QStringLiteral("M"), QStringLiteral("curta"), QString()});
    items[1].descr = threeLines;
    Load(items);
    // Every visible row takes the height that the longest visible cell needs: here three lines,
    // because of row 1.
    EXPECT_EQ(grid->rowHeight(0), grid->RowHeightFor(3));
    EXPECT_TRUE(ShowsWhole(1, 1));

    // Scrolled away from the long caption, the rows are two lines high again.
    grid->verticalScrollBar()->setValue(30);
    QCoreApplication::processEvents();
    // With row 1 scrolled out of view, row 30 falls back to MinTextLines.
    EXPECT_EQ(grid->rowHeight(30), grid->RowHeightFor(MinTextLines));

    // Past the most lines a row takes, the cell ends in an ellipsis; the viewer shows it whole.
    items[1].descr = tooMany;
    items[2].localizador = memo;
    Load(items);
    // The height stops at MaxTextLines even though the caption needs three more lines, so the
    // caption is cut.
    EXPECT_EQ(grid->rowHeight(0), grid->RowHeightFor(MaxTextLines));
    EXPECT_FALSE(ShowsWhole(1, 1));
    const QRect locator = Cell(2, 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, locator.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, locator.center());
    ASSERT_EQ(viewed.size(), 2);
    // The viewer receives the full megabyte locator. Index 1 holds the text, after the title.
    EXPECT_EQ(viewed[1], memo);
}

} // namespace
} // namespace vyr
