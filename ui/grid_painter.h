#pragma once
// How the catalogue grid paints its cells, its title row and its record indicator.
// Stateless painters of (painter, rectangle, state); colours in one place.
#include "ui/match_finder.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace vyr {

namespace GridColours {
inline const QColor ColumnLine(192, 192, 192);   // silver
inline const QColor GroupLine(0, 0, 0);
inline const QColor IndicatorMark(255, 0, 0);
inline const QColor Text(0, 0, 0);
} // namespace GridColours

inline constexpr int CellTextIndent = 2;
inline constexpr int CellTextTop = 1;      // pixels between a cell's top and its text
inline constexpr int CellTextBottom = 1;

// Where a cell's text goes: inside the cell, clear of the column line.
QRect CellTextRect(const QRect &cell);

struct GridCellState {
    QString text;             // already blanked for a repeated module
    bool fixed = false;       // the "Módulo" column: painted like the title row
    bool current = false;     // the current cell: highlighted, also without focus
    bool lineBelow = false;   // the group line
    QColor face;              // button face (fixed column)
    QColor highlight;         // current cell
    QColor highlightedText;
    QFont font;               // the grid's font; the title font (bold) for the fixed column
    MatchSpans matches;       // of the search, marked in the text
};

// A data cell: transparent over the background picture, unless fixed or current.
// Text that does not fit ends with an ellipsis.
void PaintGridCell(QPainter &p, const QRect &rect, const GridCellState &state);

struct GridTitleState {
    QString title;
    QColor face;
    QFont font;   // bold
};

// A title of the title row: button face, raised bevel, left-aligned one line.
void PaintGridTitle(QPainter &p, const QRect &rect, const GridTitleState &state);

struct GridIndicatorState {
    bool current = false;
    QColor face;
};

// The record indicator cell; the current record carries a red arrowhead.
void PaintGridIndicator(QPainter &p, const QRect &rect, const GridIndicatorState &state);

// The background picture's place: centred in the viewport.
QRect CentredPictureRect(const QSize &picture, const QRect &viewport);

} // namespace vyr
