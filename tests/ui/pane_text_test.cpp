// Catalogue text of any size in the text panes and the memo viewer: long paragraphs
// reach the panes in pieces, and the panes still hold the whole text.
#include "ui/pane_text.h"

#include "catalogue/catalogo.h"
#include "catalogue/data_source.h"
#include "tests/support/menus_packet.h"
#include "ui/db_memo.h"
#include "ui/memo_viewer.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace vyr {
namespace {

// Tests PaneParagraphs, which breaks each paragraph longer than a limit into pieces joined by
// '\n', and the panes TDBMemo and TMemoViewer that show catalogue text. The first table traces
// where breaks fall for small limits. Then a megabyte of text, unbroken or made of words, must
// come back with no paragraph over PaneParagraphLimit and equal to the input once the added line
// feeds are removed. BigMemo opens a one-row record set built from a MenusPacket, so that a pane
// can be bound to one of its memo fields and checked after it is shown.
constexpr qsizetype Megabyte = 1024 * 1024;

// Every paragraph of the text is at most `limit` characters long.
bool ParagraphsWithin(const QString &text, qsizetype limit)
{
    // Splits only on '\n', so any '\r' counts as part of a paragraph here.
    for (QStringView paragraph : QStringView(text).split(QLatin1Char('\n')))
        if (paragraph.size() > limit)
            return false;
    return true;
}

QString Words(qsizetype size)
{
    QString text(size, QLatin1Char('a'));
    // Blanks sit at indexes 7, 15, 23 and so on: seven letters then one blank, so a break after a
    // blank is always within reach.
    for (qsizetype i = 7; i < size; i += 8)
        text[i] = QLatin1Char(' ');
    return text;
}

TEST(PaneText, LongParagraphsAreBrokenAfterABlankOrAtTheLimit)
{
    // For example, "aaa bbb ccc ddd" with limit 8 splits after the blank that ends "aaa bbb ",
    // leaving "ccc ddd" (7 characters). "abcdefghij" with limit 4 gives "abcd", "efgh", "ij". With
    // the emoji, a cut at 4 would split its surrogate pair, so the break moves back to 3.
    const struct {
        const char *name;
        QString text;
        qsizetype limit;
        QString expected;
    } cases[] = {
        {"short paragraph: as it is", "abc def", 8, "abc def"},
        {"after the last blank within the limit", "aaa bbb ccc ddd", 8, "aaa bbb \nccc ddd"},
        {"no blank: at the limit", "abcdefghij", 4, "abcd\nefgh\nij"},
        {"line ends start a new count", "abcd\nefgh\r\nijkl\rmnop", 4, "abcd\nefgh\r\nijkl\rmnop"},
        {"a blank opening the piece is no break point", " abcdefg", 4, " abc\ndefg"},
        {"never inside a character of two code units", QStringLiteral("abc\U0001F600d"), 4,
         QStringLiteral("abc\n\U0001F600d")},
        {"empty", "", 4, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PaneParagraphs(c.text, c.limit), c.expected);
    }
}

TEST(PaneText, AMegabyteComesBackWholeInPiecesWithinTheLimit)
{
    const struct {
        const char *name;
        QString text;
    } cases[] = {
        {"one unbroken token", QString(Megabyte, QLatin1Char('x'))},
        {"ordinary words", Words(Megabyte)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString pieces = PaneParagraphs(c.text);
        EXPECT_TRUE(ParagraphsWithin(pieces, PaneParagraphLimit));
        // The inputs hold no '\n', so removing every line feed must give back exactly the input.
        EXPECT_EQ(QString(pieces).remove(QLatin1Char('\n')), c.text);
    }
}

// A record set of one row whose locator and map hold `memo`.
class BigMemo : public testing::Test {
protected:
    void Load(const QString &memo)
    {
        cds.SetFieldDefs(CamposAjuda());
        // The lambda holds its own copy of memo, so the packet can be rebuilt whenever the
        // provider is called.
        cds.SetProvider([memo] { return test::MenusPacket({{QStringLiteral("A"), QStringLiteral("x"), memo, memo}}); });
        cds.Open();
    }

    TClientDataSet cds;
    TDataSource ds{&cds};
};

TEST_F(BigMemo, PanesAndViewerShowAnUnbrokenMegabyteWhole)
{
    const QString memo(Megabyte, QLatin1Char('x'));
    Load(memo);
    TDBMemo pane;
    pane.resize(334, 95);
    pane.SetDataSource(&ds, QStringLiteral("MAPA_MNU"));
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    TMemoViewer viewer(QStringLiteral("Localizador"), memo);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));

    // Runs the same checks on the pane itself and on the viewer's editor, both treated as
    // QPlainTextEdit.
    for (QPlainTextEdit *edit : {static_cast<QPlainTextEdit *>(&pane), viewer.Editor()}) {
        EXPECT_FALSE(edit->grab().isNull());   // laid out and painted
        EXPECT_EQ(edit->toPlainText().remove(QLatin1Char('\n')), memo);
        // A megabyte cut at PaneParagraphLimit needs at least this many blocks, which shows the
        // text was split.
        EXPECT_GE(edit->document()->blockCount(), Megabyte / PaneParagraphLimit);
        // The x's contain no blank, so the first piece is cut exactly at the limit.
        EXPECT_EQ(edit->document()->firstBlock().text(), memo.left(PaneParagraphLimit));
    }
}

TEST_F(BigMemo, APaneShowsOrdinaryTextAsItIs)
{
    const QString memo = QStringLiteral("Cadastros > Contribuintes\nPessoa Física");
    Load(memo);
    TDBMemo pane;
    pane.SetDataSource(&ds, QStringLiteral("LOCALIZADOR_MNU"));
    // Text whose paragraphs are within the limit is shown unchanged: its one line feed gives two
    // blocks.
    EXPECT_EQ(pane.toPlainText(), memo);
    EXPECT_EQ(pane.document()->blockCount(), 2);
}

} // namespace
} // namespace vyr
