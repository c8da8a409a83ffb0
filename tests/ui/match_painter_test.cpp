// The search's matches in a grid cell, on an offscreen image: the cell with its
// matches marked differs from the same cell unmarked only where the matches lie, on
// a plain row and on the current one, and across a wrapped line.
#include "platform/fonts.h"
#include "ui/grid_painter.h"
#include "ui/match_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using vyr::MatchSpan;
using vyr::MatchSpans;

constexpr int CellHeight = 40;
// The text's place in a cell at (0, 0), as the cell painter puts it.
const int TextLeft = vyr::CellTextRect(QRect(0, 0, 100, CellHeight)).left();
const int TextTop = vyr::CellTextRect(QRect(0, 0, 100, CellHeight)).top();

QImage Cell(int width, const QString &text, const MatchSpans &matches, bool current)
{
    QImage image(width, CellHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    vyr::GridCellState s;
    s.text = text;
    s.current = current;
    s.face = QColor(212, 208, 200);
    s.highlight = QColor(10, 36, 106);
    s.highlightedText = Qt::white;
    s.font = vyr::TahomaFont(8);
    s.matches = matches;
    vyr::PaintGridCell(p, image.rect(), s);
    return image;
}

struct Case {
    const char *name;
    QString text;
    MatchSpans matches;
    bool current;
    QStringList lines;   // how the text wraps in the cell, the blank that ends a line included
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class MatchPixels : public testing::TestWithParam<Case> {
protected:
    QFontMetrics fm{vyr::TahomaFont(8)};

    // Where each match lies on each line, measured on the text alone.
    std::vector<QRect> Expected(const Case &c) const
    {
        std::vector<QRect> out;
        int offset = 0;
        for (int i = 0; i < c.lines.size(); ++i) {
            const QString &line = c.lines[i];
            for (const MatchSpan &m : c.matches) {
                const int from = std::max(m.start, offset), to = std::min(m.End(), offset + int(line.size()));
                if (from >= to)
                    continue;
                const int x1 = fm.horizontalAdvance(line.left(from - offset));
                const int x2 = fm.horizontalAdvance(line.left(to - offset));
                out.emplace_back(TextLeft + x1, TextTop + i * fm.lineSpacing(), x2 - x1, fm.height());
            }
            offset += int(line.size());
        }
        return out;
    }

    int Width(const Case &c) const
    {
        // One line: room to spare. Wrapped: just the longest of the lines.
        int text = c.lines.size() == 1 ? fm.horizontalAdvance(c.text) + 20 : 0;
        for (const QString &line : c.lines)
            text = std::max(text, fm.horizontalAdvance(line.trimmed()) + 2);
        return text + 2 * vyr::CellTextIndent + 1;
    }
};

TEST_P(MatchPixels, DifferOnlyInsideTheMatches)
{
    const Case &c = GetParam();
    const int width = Width(c);
    const QImage plain = Cell(width, c.text, {}, c.current);
    const QImage marked = Cell(width, c.text, c.matches, c.current);
    const std::vector<QRect> expected = Expected(c);
    ASSERT_FALSE(expected.empty());

    QRegion allowed;   // a pixel of rounding either side, and the bold's second stroke
    for (const QRect &r : expected)
        allowed += r.adjusted(-1, -1, 1 + vyr::MatchBoldOffset, 1);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != marked.pixel(x, y)) {
                ASSERT_TRUE(allowed.contains(QPoint(x, y))) << "changed outside the matches at " << x << ',' << y;
            }

    const QImage plainRow = Cell(width, c.text, {}, false);   // black letters on white
    for (const QRect &r : expected) {
        int highlight = 0, darkPlain = 0, darkMarked = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x < r.right(); ++x) {
                highlight += QColor(marked.pixel(x, y)) == vyr::MatchColours::Highlight;
                darkPlain += qGray(plainRow.pixel(x, y)) < 100;
                darkMarked += qGray(marked.pixel(x, y)) < 100;
            }
        EXPECT_GT(highlight, r.width() * r.height() / 3) << "no soft highlight under the match";
        // Bold black letters on both rows: more ink than the plain row's letters.
        EXPECT_GT(darkMarked, darkPlain + r.height()) << "the match is not in bold";
    }
}

const QString Caption = QStringLiteral("Cadastro de Fornecedores");

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchPixels,
    testing::Values(Case{"PlainRow", Caption, {{12, 12}}, false, {Caption}},
                    Case{"CurrentRow", Caption, {{12, 12}}, true, {Caption}},
                    Case{"TwoMatches", Caption, {{0, 8}, {12, 5}}, false, {Caption}},
                    Case{"AcrossAWrappedLine",
                         Caption,
                         {{9, 15}},
                         false,
                         {QStringLiteral("Cadastro de "), QStringLiteral("Fornecedores")}},
                    Case{"AcrossAWrappedLineOnTheCurrentRow",
                         Caption,
                         {{9, 15}},
                         true,
                         {QStringLiteral("Cadastro de "), QStringLiteral("Fornecedores")}}));

TEST(MatchPixels, NoMatchesPaintsAsBefore)
{
    const QImage a = Cell(200, Caption, {}, false);
    QImage b(200, CellHeight, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter p(&b);
    vyr::PaintMatchedText(p, vyr::CellTextRect(b.rect()), {Caption, {}, vyr::TahomaFont(8), Qt::black});
    p.setPen(vyr::GridColours::ColumnLine);
    p.drawLine(b.rect().right(), 0, b.rect().right(), CellHeight - 1);
    p.end();
    EXPECT_EQ(a, b);
}

} // namespace
