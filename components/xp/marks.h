#pragma once
#include "components/xp/canvas.h"

#include <QPoint>
#include <array>

namespace vyr::xp {

using TStroke = std::array<QPoint, 3>;

// The three strokes (i = 1, 2, 3) of a check mark in r.
std::array<TStroke, 3> CheckMarkStrokes(const TRect &r);
// Check mark in the current pen colour.
void DrawCheckMark(TCanvas &canvas, const TRect &r);

enum class TChevronDirection { Down = 0, Up = 1, Right = 2, Left = 3 };

// The stroke of a chevron for one k, about the centre of r.
TStroke ChevronStroke(const TRect &r, TChevronDirection direction, int k);
// Chevron in the current pen colour: strokes for k = size + 1, + 2, + 3 (size 0..255).
void DrawChevron(TCanvas &canvas, const TRect &r, TChevronDirection direction, int size);

} // namespace vyr::xp
