// A grid cell's text wrapped into the cell: whole words per line, an ellipsis on the
// last line when text is left over, and a memo of any size cut to what can show.
#include "ui/cell_text.h"

#include "platform/fonts.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace vyr {
namespace {

// Widths are measured with the same Tahoma 8 regular font that is passed to WrapCellText, so the
// test's widths and the wrapper's agree.
class CellTextFixture : public testing::Test {
protected:
    int Advance(const QString &text) const { return metrics.horizontalAdvance(text); }

    QFont font = TahomaFont(8, false);
    QFontMetrics metrics{font};
};

TEST_F(CellTextFixture, WrapsWholeWordsAndEndsACutCellWithAnEllipsis)
{
    // One word a line: "alpha beta" is wider than the cell.
    const int oneWord = std::max(Advance("alpha"), Advance("gamma")) + 2;
    // Every wrap case below depends on two words not fitting on one line together.
    ASSERT_GT(Advance("alpha beta"), oneWord);
    const QString megabyte(1024 * 1024, QLatin1Char('x'));
    const struct {
        const char *name;
        QString text;
        int width, maxLines;
        QStringList firstLines;   // the lines before the last
        bool cut;
    } cases[] = {
        {"fits on one line", "Menu", 200, 2, {}, false},
        {"wraps at the blank", "alpha beta", oneWord, 2, {"alpha"}, false},
        {"three lines in two", "alpha beta gamma", oneWord, 2, {"alpha"}, true},
        {"three lines in three", "alpha beta gamma", oneWord, 3, {"alpha", "beta"}, false},
        {"a line end inside the text", "um\ndois", 200, 2, {"um"}, false},
        {"an unbroken token wraps anywhere", "xxxxxxxxxx", Advance("xxxxx"), 5, {}, false},
        {"a megabyte token", megabyte, 100, 3, {}, true},
    };
    // For each case: the cut flag matches; there is at least one line and no more than maxLines;
    // the expected leading lines appear; an ellipsis appears only when the text is cut; every line
    // fits the width; and an uncut text loses only blanks and line ends.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CellText wrapped = WrapCellText(c.text, font, c.width, c.maxLines);
        EXPECT_EQ(wrapped.cut, c.cut);
        ASSERT_FALSE(wrapped.lines.isEmpty());
        EXPECT_LE(wrapped.lines.size(), c.maxLines);
        if (!c.firstLines.isEmpty()) {
            EXPECT_EQ(wrapped.lines.mid(0, c.firstLines.size()), c.firstLines);
        }
        EXPECT_EQ(wrapped.lines.last().endsWith(CellEllipsis), c.cut);
        for (const QString &line : wrapped.lines)
            EXPECT_LE(Advance(line), c.width) << line.left(40).toStdString();
        if (!c.cut) {
            EXPECT_EQ(wrapped.lines.join(QString()).remove(QLatin1Char(' ')),
                      QString(c.text).remove(QLatin1Char(' ')).remove(QLatin1Char('\n')));
        }
    }
    // With "alpha" on line one, the last line is the rest, "beta gamma", elided on the right to
    // the cell width.
    EXPECT_EQ(WrapCellText("alpha beta gamma", font, oneWord, 2).lines.last(),
              metrics.elidedText(QStringLiteral("beta gamma"), Qt::ElideRight, oneWord));
    // A ten-x token in a cell five x wide cannot stay on one line.
    EXPECT_GE(WrapCellText("xxxxxxxxxx", font, Advance("xxxxx"), 5).lines.size(), 2);
    const CellText token = WrapCellText(megabyte, font, 100, 3);
    // A cut megabyte token fills every one of the three allowed lines.
    EXPECT_EQ(token.lines.size(), 3);
}

// CellLinesNeeded stops counting at the limit. A need of 3 with a limit of 2 gives 2, the megabyte
// token gives the limit 4, and empty text needs 0 lines.
TEST_F(CellTextFixture, LinesNeededCountUpToTheLimit)
{
    const int oneWord = std::max(Advance("alpha"), Advance("gamma")) + 2;
    const struct {
        const char *name;
        QString text;
        int limit, expected;
    } cases[] = {
        {"empty", "", 4, 0},
        {"one line", "alpha", 4, 1},
        {"three lines", "alpha beta gamma", 4, 3},
        {"more than the limit", "alpha beta gamma", 2, 2},
        {"a megabyte token", QString(1024 * 1024, QLatin1Char('x')), 4, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CellLinesNeeded(c.text, font, oneWord, c.limit), c.expected);
    }
}

// OneLineWidth is the minimum: at that width the text takes one line, and one pixel less forces a
// second line.
TEST_F(CellTextFixture, OneLineWidthIsTheNarrowestThatHoldsTheTextOnOneLine)
{
    for (const QString &text : {QStringLiteral("ADMINISTRACAO_TRIBUTARIA"), QStringLiteral("Módulo")}) {
        const int width = OneLineWidth(text, font);
        EXPECT_EQ(CellLinesNeeded(text, font, width, 2), 1) << text.toStdString();
        EXPECT_EQ(CellLinesNeeded(text, font, width - 1, 2), 2) << text.toStdString();
    }
}

// LinesFitting inverts LinesHeight. The height of n lines fits exactly n, one pixel less fits n-1,
// and the result never drops below 1.
TEST_F(CellTextFixture, TheHeightOfSomeLinesHoldsExactlyThem)
{
    for (int lines = 1; lines <= 6; ++lines) {
        EXPECT_EQ(LinesFitting(LinesHeight(lines, metrics), metrics), lines) << lines;
        EXPECT_EQ(LinesFitting(LinesHeight(lines, metrics) - 1, metrics), std::max(lines - 1, 1)) << lines;
    }
}

} // namespace
} // namespace vyr
