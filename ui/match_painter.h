#pragma once
// Cell text with the search's matches marked: a soft highlight under them and their
// letters in bold, readable on a plain row and on the current (highlighted) one. The
// text keeps the layout of the plain cell text: bold is made by drawing the matched
// letters twice, one pixel apart, so nothing outside a match moves.
#include "ui/match_finder.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>

class QPainter;

namespace vyr {

namespace MatchColours {
inline const QColor Highlight(255, 226, 128);   // soft amber, under black text on both rows
inline const QColor Text(0, 0, 0);
} // namespace MatchColours

inline constexpr int MatchBoldOffset = 1;   // pixels between the two strokes of bold

struct MatchedTextState {
    QString text;
    MatchSpans matches;
    QFont font;
    QColor textColour;   // of the letters outside the matches
};

// The area the matches take when the text is drawn into `rect` as a cell's text,
// bold stroke included, clipped to `rect`.
QRegion MatchRegion(const QRect &rect, const MatchedTextState &state);

// Draws the text into `rect` as a cell's text (wrapped, cut with an ellipsis), with
// its matches marked.
void PaintMatchedText(QPainter &p, const QRect &rect, const MatchedTextState &state);

} // namespace vyr
