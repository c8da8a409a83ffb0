#include "ui/cell_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vyr {
namespace {

// No glyph is narrower than a pixel: past this many characters a cell of this
// many lines has surely run out of room.
qsizetype ReachableChars(int width, int lines)
{
    return qsizetype(std::max(width, 1)) * (lines + 1) + 1;
}

// Line ends become the layout's line separator, carriage returns blanks, as the
// toolkit's wrapped drawing does.
QString LayoutText(const QString &text, qsizetype length)
{
    QString out = text.left(length);
    for (QChar &c : out) {
        if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
        else if (c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return out;
}

struct LineSpan {
    qsizetype start, length;
};

struct Wrapped {
    QString text;              // the part laid out
    QList<LineSpan> lines;     // up to the asked count + 1
    bool capped = false;       // text beyond `text` was not laid out
};

Wrapped Wrap(const QString &text, const QFont &font, int width, int maxLines)
{
    Wrapped w;
    const qsizetype reach = ReachableChars(width, maxLines);
    w.capped = text.size() > reach;
    w.text = LayoutText(text, reach);
    QTextLayout layout(w.text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (w.lines.size() <= maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        w.lines.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    return w;
}

QString Visible(QStringView line)
{
    // The separator or blank that ended the line is not drawn.
    while (!line.isEmpty() && (line.back() == QChar::LineSeparator || line.back() == QLatin1Char(' ')))
        line.chop(1);
    return line.toString();
}

} // namespace

CellText WrapCellText(const QString &text, const QFont &font, int width, int maxLines)
{
    CellText out;
    if (text.isEmpty() || maxLines < 1)
        return out;
    const Wrapped w = Wrap(text, font, width, maxLines);
    const qsizetype shown = std::min<qsizetype>(w.lines.size(), maxLines);
    out.cut = w.lines.size() > maxLines || w.capped;
    for (qsizetype i = 0; i < shown; ++i) {
        out.lines << Visible(QStringView(w.text).mid(w.lines[i].start, w.lines[i].length));
        out.starts << w.lines[i].start;
    }
    if (out.cut && shown > 0) {
        // The last line takes what is left, cut short with the ellipsis.
        QString rest = QStringView(w.text).mid(w.lines[shown - 1].start).toString();
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        rest += CellEllipsis;   // elided even when what was laid out happens to fit
        out.lines.last() = QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
    }
    return out;
}

int CellLinesNeeded(const QString &text, const QFont &font, int width, int limit)
{
    if (text.isEmpty())
        return 0;
    const Wrapped w = Wrap(text, font, width, limit);
    return int(std::min<qsizetype>(w.lines.size() + (w.capped ? 1 : 0), limit));
}

int OneLineWidth(const QString &text, const QFont &font)
{
    // From the advance up: the layout also wants room for the last glyph's overhang.
    int width = int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
    while (CellLinesNeeded(text, font, width, 2) > 1)
        ++width;
    return width;
}

int LinesFitting(int height, const QFontMetrics &metrics)
{
    const int spacing = std::max(metrics.lineSpacing(), 1);
    return height < metrics.height() ? 1 : 1 + (height - metrics.height()) / spacing;
}

int LinesHeight(int lines, const QFontMetrics &metrics)
{
    return (std::max(lines, 1) - 1) * metrics.lineSpacing() + metrics.height();
}

void DrawCellText(QPainter &p, const QRect &rect, const QString &text)
{
    const QFontMetrics metrics = p.fontMetrics();
    const CellText wrapped = WrapCellText(text, p.font(), rect.width(), LinesFitting(rect.height(), metrics));
    int y = rect.top();
    for (const QString &line : wrapped.lines) {
        p.drawText(QRect(rect.left(), y, rect.width(), metrics.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   line);
        y += metrics.lineSpacing();
    }
}

} // namespace vyr
