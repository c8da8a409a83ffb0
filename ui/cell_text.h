#pragma once
// A grid cell's text wrapped into the cell: the lines that fit, and an ellipsis at
// the end of the last one when text is left over. Only the start of the text that
// can reach the cell is laid out, so a memo of any size costs the same.
#include <QFont>
#include <QRect>
#include <QStringList>

class QFontMetrics;
class QPainter;

namespace vyr {

inline constexpr QChar CellEllipsis = QChar(0x2026);

struct CellText {
    QStringList lines;          // as drawn; the last ends with the ellipsis when cut
    QList<qsizetype> starts;    // where each line begins in the text
    bool cut = false;           // text was left over
};

// The text wrapped at word boundaries (anywhere inside a word longer than a line)
// into lines of `width` pixels, at most `maxLines` of them.
CellText WrapCellText(const QString &text, const QFont &font, int width, int maxLines);

// How many lines the text needs in `width` pixels, counted up to `limit` (a text
// that needs more answers `limit`).
int CellLinesNeeded(const QString &text, const QFont &font, int width, int limit);

// The narrowest width that holds the text on one line, as the cells lay it out.
int OneLineWidth(const QString &text, const QFont &font);

// Whole lines of the font that fit in `height` pixels (at least one).
int LinesFitting(int height, const QFontMetrics &metrics);
// The height that holds `lines` whole lines of the font.
int LinesHeight(int lines, const QFontMetrics &metrics);

// Draws the text into `rect` with the painter's font and pen: the lines that fit,
// the last one ending with an ellipsis when text is left over.
void DrawCellText(QPainter &p, const QRect &rect, const QString &text);

} // namespace vyr
