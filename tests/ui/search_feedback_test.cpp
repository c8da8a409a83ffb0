// The search as a command palette on the real window, with real key events through
// the window on the offscreen platform and the catalogue on the test server: list
// keys and Enter from the search box, the note of an empty result, the note of a
// long load.
#include "components/msgdlg/msg_dlg_form.h"
#include "components/msgdlg/zq_msg_dlg.h"
#include "tests/ui/window_fixture.h"
#include "ui/grid_note.h"
#include "ui/load_note.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>

namespace vyr::test {
namespace {

// Tests the search box as a command palette on the real window, with the catalogue on the test
// server. Key events are sent through the window handle, as from the window system. From the box,
// arrows, Page Up/Down and Ctrl+Home/End move the record and the grid without touching the box's
// text, selection, caret or focus, and without a reload. Return and keypad Enter, in the box or
// the grid, run the current entry. On an empty or closed record set every palette key does
// nothing, and the empty-result note appears over the grid and goes again. SearchFeedback swaps in
// a message answerer for each test and collects every message into `shown`.
constexpr int CatalogueRows = 40;
const QString Typed = QStringLiteral("CADASTRO");

// Forty entries of one module, each found by Typed; the locators tell them apart.
std::vector<MenuRow> FortyEntries()
{
    std::vector<MenuRow> rows;
    for (int i = 1; i <= CatalogueRows; ++i)
        rows.push_back({i, QStringLiteral("COMPRAS"), QStringLiteral("Cadastro %1").arg(i, 2, 10, QLatin1Char('0')), i,
                        QStringLiteral("Cadastros > Item %1").arg(i), QStringLiteral("Mapa %1").arg(i)});
    return rows;
}

class SearchFeedback : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // No dialog is shown: each message's text is recorded ("?" if the dialog is no
        // TMsgDlgForm) and answered with mrOk.
        m_previousAnswerer = TZqMsgDlg::SetAnswerer([this](QDialog &dialog) {
            auto *form = qobject_cast<TMsgDlgForm *>(&dialog);
            shown << (form ? form->MessageText() : QStringLiteral("?"));
            return mrOk;
        });
    }
    void TearDown() override
    {
        TZqMsgDlg::SetAnswerer(m_previousAnswerer);
        WindowFixture::TearDown();
    }

    // The window on `rows`, active, the search box focused and holding `text`.
    void OpenOn(const std::vector<MenuRow> &rows, const QString &text = Typed)
    {
        MakeCatalogue(rows);
        Open();
        Activate();
        window->msk01->setText(text);
    }

    void Activate()
    {
        // Stopping RefreshTimer means its timeouts cannot run in the middle of the key sequences
        // that follow.
        window->RefreshTimer()->stop();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->msk01->setFocus();
        // Press delivers keys to the focus widget, so the box must hold focus for the keys to
        // reach it.
        ASSERT_EQ(QApplication::focusWidget(), window->msk01);
    }

    // A key as the window system delivers it: to the window, then its focus.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sent to the QWindow rather than straight to msk01, so Qt routes the key to the focus
        // widget through the window, as a real key would be.
        QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
    }

    void StartAt(int row)
    {
        window->cdsAjuda()->SetRecNo(row);
        ASSERT_EQ(window->cdsAjuda()->RecNo(), row);
    }

    // The row the grid's own Page Up or Page Down reaches from `row`.
    int GridPage(int row, int key)
    {
        // The grid's page step depends on how many rows fit its viewport, so it is measured here
        // with the grid's own handling rather than written as a number. The record moves, so
        // callers set their start again afterwards.
        StartAt(row);
        window->DBGrid2->setFocus();
        QTest::keyClick(window->windowHandle(), Qt::Key(key));
        const int reached = window->cdsAjuda()->RecNo();
        window->msk01->setFocus();
        return reached;
    }

    QImage Grid() const
    {
        // Both pictures are converted to one format, so equality and pixel comparisons do not
        // depend on the grab's native format.
        return window->DBGrid2->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    TZqMsgDlg::TAnswerer m_previousAnswerer;
    QStringList shown;
};

// How a case expects the record to move from its start.
enum class Expect { Row, GridPage };

struct MoveCase {
    const char *name;
    int start;
    int key;
    Qt::KeyboardModifiers modifiers;
    Expect expect;
    // Read only when expect is Expect::Row; the GridPage cases carry 0 here.
    int row;   // Expect::Row
};

void PrintTo(const MoveCase &c, std::ostream *os) { *os << c.name; }

class BoxKeys : public SearchFeedback, public testing::WithParamInterface<MoveCase> {};

TEST_P(BoxKeys, MoveTheRecordAndLeaveTheBoxAlone)
{
    const MoveCase &c = GetParam();
    OpenOn(FortyEntries());
    ASSERT_EQ(RowCount(), CatalogueRows);
    // Measured before StartAt, because GridPage itself moves the record and shifts focus.
    const int expected = c.expect == Expect::Row ? c.row : GridPage(c.start, c.key);
    StartAt(c.start);
    // Selects three characters of CADASTRO starting at index 2, which leaves the caret at 5.
    window->msk01->setSelection(2, 3);   // "DAS", the caret after it
    QSignalSpy statements(window->cdsAjuda(), &TClientDataSet::opened);

    Press(c.key, c.modifiers);

    EXPECT_EQ(window->cdsAjuda()->RecNo(), expected);
    EXPECT_EQ(window->DBGrid2->currentIndex().row(), expected);
    // Row r holds entry r+1, so its locator names item r+1.
    EXPECT_EQ(window->DBMemo1->toPlainText(), QStringLiteral("Cadastros > Item %1").arg(expected + 1));
    EXPECT_EQ(window->msk01->text(), Typed);
    EXPECT_EQ(window->msk01->selectedText(), QStringLiteral("DAS"));
    EXPECT_EQ(window->msk01->cursorPosition(), 5);
    EXPECT_EQ(QApplication::focusWidget(), window->msk01);
    // A key that only moves the record must not reopen the record set.
    EXPECT_EQ(statements.size(), 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    if (c.expect == Expect::GridPage) {
        // Proves the page keys moved by more than one row, so they were not handled as plain
        // arrows.
        EXPECT_GT(std::abs(expected - c.start), 1);   // a page, not a row
    }
}

constexpr int Last = CatalogueRows - 1;

// Up on the first row and Down or Ctrl+End on the last leave the record in place. Down with
// KeypadModifier acts like plain Down.
INSTANTIATE_TEST_SUITE_P(
    Keys, BoxKeys,
    testing::Values(MoveCase{"UpFromTheMiddle", 20, Qt::Key_Up, Qt::NoModifier, Expect::Row, 19},
                    MoveCase{"UpOnTheFirst", 0, Qt::Key_Up, Qt::NoModifier, Expect::Row, 0},
                    MoveCase{"DownFromTheMiddle", 20, Qt::Key_Down, Qt::NoModifier, Expect::Row, 21},
                    MoveCase{"KeypadDown", 20, Qt::Key_Down, Qt::KeypadModifier, Expect::Row, 21},
                    MoveCase{"DownOnTheLast", Last, Qt::Key_Down, Qt::NoModifier, Expect::Row, Last},
                    MoveCase{"PageDownFromTheFirst", 0, Qt::Key_PageDown, Qt::NoModifier, Expect::GridPage, 0},
                    MoveCase{"PageUpFromTheLast", Last, Qt::Key_PageUp, Qt::NoModifier, Expect::GridPage, 0},
                    MoveCase{"PageDownFromTheMiddle", 20, Qt::Key_PageDown, Qt::NoModifier, Expect::GridPage, 0},
                    MoveCase{"CtrlHomeFromTheMiddle", 20, Qt::Key_Home, Qt::ControlModifier, Expect::Row, 0},
                    MoveCase{"CtrlEndFromTheMiddle", 20, Qt::Key_End, Qt::ControlModifier, Expect::Row, Last},
                    MoveCase{"CtrlEndOnTheLast", Last, Qt::Key_End, Qt::ControlModifier, Expect::Row, Last}));

TEST_F(SearchFeedback, HomeAndEndStayTheBoxs)
{
    OpenOn(FortyEntries());
    StartAt(20);
    QSignalSpy statements(window->cdsAjuda(), &TClientDataSet::opened);
    // Without Ctrl, Home and End move the caret inside the box and leave the record at 20.
    Press(Qt::Key_Home);
    EXPECT_EQ(window->msk01->cursorPosition(), 0);
    Press(Qt::Key_End);
    EXPECT_EQ(window->msk01->cursorPosition(), Typed.size());
    EXPECT_EQ(window->cdsAjuda()->RecNo(), 20);
    EXPECT_EQ(statements.size(), 0);
}

TEST_F(SearchFeedback, TypingStillSendsOneStatementPerChange)
{
    // Starts empty, then types C, Down, A, Up. Only the letters change the text, giving two
    // statements for "C" and "CA"; the arrows add none.
    OpenOn(FortyEntries(), QString());
    QStringList statements;
    QObject::connect(window->cdsAjuda(), &TClientDataSet::opened,
                     [&] { statements << window->sqlAjuda()->CommandText(); });
    Press(Qt::Key_C);
    Press(Qt::Key_Down);
    Press(Qt::Key_A);
    Press(Qt::Key_Up);
    EXPECT_EQ(statements, (QStringList{SqlBase + MontaFiltro(QStringLiteral("C")) + SqlOrdem,
                                       SqlBase + MontaFiltro(QStringLiteral("CA")) + SqlOrdem}));
}

struct EnterCase {
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool inGrid;
};

void PrintTo(const EnterCase &c, std::ostream *os) { *os << c.name; }

class EnterKeys : public SearchFeedback, public testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKeys, RunTheCurrentEntry)
{
    const EnterCase &c = GetParam();
    OpenOn(FortyEntries());
    // Record 6 is the seventh entry, "Cadastro 07".
    StartAt(6);
    if (c.inGrid)
        window->DBGrid2->setFocus();
    QSignalSpy statements(window->cdsAjuda(), &TClientDataSet::opened);

    Press(c.key, c.modifiers);

    // No module is running: Execute says so, naming the current entry.
    ASSERT_EQ(shown.size(), 1);
    // The message must end with the caption of the record the key was pressed on.
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("Cadastro 07"))) << shown[0].toStdString();
    EXPECT_EQ(window->msk01->text(), Typed);
    EXPECT_EQ(statements.size(), 0);
    EXPECT_TRUE(errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterKeys,
                         testing::Values(EnterCase{"ReturnInTheBox", Qt::Key_Return, Qt::NoModifier, false},
                                         EnterCase{"KeypadEnterInTheBox", Qt::Key_Enter, Qt::KeypadModifier, false},
                                         EnterCase{"ReturnInTheGrid", Qt::Key_Return, Qt::NoModifier, true},
                                         EnterCase{"KeypadEnterInTheGrid", Qt::Key_Enter, Qt::KeypadModifier, true}));

// Every key of the palette, on a record set that is empty or closed: nothing at all.
const int PaletteKeys[][2] = {{Qt::Key_Up, Qt::NoModifier},       {Qt::Key_Down, Qt::NoModifier},
                              {Qt::Key_PageUp, Qt::NoModifier},   {Qt::Key_PageDown, Qt::NoModifier},
                              {Qt::Key_Home, Qt::ControlModifier}, {Qt::Key_End, Qt::ControlModifier},
                              {Qt::Key_Return, Qt::NoModifier},   {Qt::Key_Enter, Qt::KeypadModifier}};

TEST_F(SearchFeedback, NothingOnAnEmptyResult)
{
    // No entry contains this text, so the record set is open but empty.
    OpenOn(FortyEntries(), QStringLiteral("NADA QUE EXISTA"));
    ASSERT_TRUE(window->cdsAjuda()->Active());
    ASSERT_EQ(RowCount(), 0);
    QSignalSpy statements(window->cdsAjuda(), &TClientDataSet::opened);
    for (const auto &k : PaletteKeys)
        Press(k[0], Qt::KeyboardModifiers(k[1]));
    EXPECT_EQ(window->cdsAjuda()->RecNo(), -1);
    EXPECT_EQ(window->msk01->text(), QStringLiteral("NADA QUE EXISTA"));
    EXPECT_EQ(statements.size(), 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SearchFeedback, NothingOnAClosedRecordSet)
{
    // A server that is not there: the first load fails and the record set stays closed.
    WriteIni(DeadPort());
    Open();
    ASSERT_FALSE(window->cdsAjuda()->Active());
    // The failed first load may report errors; clearing them leaves only errors caused by the
    // keys.
    errors.clear();
    Activate();
    for (const auto &k : PaletteKeys)
        Press(k[0], Qt::KeyboardModifiers(k[1]));
    EXPECT_EQ(window->cdsAjuda()->RecNo(), -1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    // A closed record set is no empty result, so the note stays hidden.
    EXPECT_FALSE(window->EmptyNote()->isVisible());
}

// Pixels of `area` that differ between the two pictures.
int Differences(const QImage &a, const QImage &b, const QRect &area)
{
    // QRect's bottom and right are inclusive, hence the <= bounds. Each differing pixel adds one
    // to the count.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

TEST_F(SearchFeedback, EmptyResultIsSaidAndGoesWithTheNextRows)
{
    OpenOn(FortyEntries(), QStringLiteral("01"));
    ASSERT_EQ(RowCount(), 1);
    // Read before the note is shown: the area where the note will be drawn.
    const QRect centre = window->EmptyNote()->geometry();
    const QImage before = Grid();

    window->msk01->setText(QStringLiteral("NADA QUE EXISTA"));
    ASSERT_EQ(RowCount(), 0);
    EXPECT_TRUE(window->EmptyNote()->isVisible());
    EXPECT_EQ(window->EmptyNote()->Text(), QStringLiteral("Nenhuma entrada encontrada."));
    EXPECT_EQ(centre.center(), window->DBGrid2->viewport()->rect().center());
    const QImage empty = Grid();
    // The note's letters, centred over the picture.
    EXPECT_GT(Differences(before, empty, centre), centre.width());

    window->msk01->setText(Typed);
    ASSERT_EQ(RowCount(), CatalogueRows);
    EXPECT_FALSE(window->EmptyNote()->isVisible());
    window->msk01->setText(QStringLiteral("01"));
    // Going back to "01" must give the first picture pixel for pixel, with nothing of the note
    // left behind.
    EXPECT_EQ(Grid(), before);
}

} // namespace
} // namespace vyr::test
