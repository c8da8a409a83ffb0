#include "components/xp/marks.h"

#include <algorithm>

namespace vyr::xp {
namespace {

// Points of a chevron stroke as offsets from the centre, for one k:
// {x0, y0, x1, y1, x2, y2} = a * k + b per coordinate.
struct TStrokeRule {
    int KX[3], DX[3];
    int KY[3], DY[3];
};

// Down:  (cx - k, cy - 1), (cx, cy + k - 1), (cx + k + 1, cy - 2)
// Up:    (cx - k, cy + 1), (cx, cy + 1 - k), (cx + k + 1, cy + 2)
// Right: (cx - 1, cy - k), (cx + k - 1, cy), (cx - 2, cy + k + 1)
// Left:  (cx + 1, cy - k), (cx + 1 - k, cy), (cx + 2, cy + k + 1)
constexpr std::array<TStrokeRule, 4> ChevronRules{{
    {{-1, 0, 1}, {0, 0, 1}, {0, 1, 0}, {-1, -1, -2}},
    {{-1, 0, 1}, {0, 0, 1}, {0, -1, 0}, {1, 1, 2}},
    {{0, 1, 0}, {-1, -1, -2}, {-1, 0, 1}, {0, 0, 1}},
    {{0, -1, 0}, {1, 1, 2}, {-1, 0, 1}, {0, 0, 1}},
}};

} // namespace

std::array<TStroke, 3> CheckMarkStrokes(const TRect &r)
{
    std::array<TStroke, 3> strokes;
    for (int i = 1; i <= 3; ++i)
        strokes[i - 1] = {QPoint(r.Left + 2, r.Top + 3 + i), QPoint(r.Left + 4, r.Top + 5 + i),
                          QPoint(r.Left + 9, r.Top + i)};
    return strokes;
}

void DrawCheckMark(TCanvas &canvas, const TRect &r)
{
    for (const TStroke &s : CheckMarkStrokes(r))
        canvas.Polyline(s);
}

TStroke ChevronStroke(const TRect &r, TChevronDirection direction, int k)
{
    const int cx = r.Left + r.Width() / 2;
    const int cy = r.Top + r.Height() / 2;
    const TStrokeRule &rule = ChevronRules[static_cast<int>(direction) & 3];
    TStroke s;
    for (int p = 0; p < 3; ++p)
        s[p] = QPoint(cx + rule.KX[p] * k + rule.DX[p], cy + rule.KY[p] * k + rule.DY[p]);
    return s;
}

void DrawChevron(TCanvas &canvas, const TRect &r, TChevronDirection direction, int size)
{
    const int s = std::clamp(size, 0, 255);
    for (int k = s + 1; k <= s + 3; ++k)
        canvas.Polyline(ChevronStroke(r, direction, k));
}

} // namespace vyr::xp
