/*
 * Checks the check mark and the chevron pixel for pixel. Each mark is drawn with an ink pen on a
 * 24 x 24 paper image, and Inked gathers the inked pixels. PixelsOf traces the expected polylines
 * of straight or 45-degree segments, and the two sets must match exactly.
 */
#include "components/xp/marks.h"
#include "xp_pixels.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <functional>
#include <set>
#include <utility>
#include <vector>

using namespace vyr::xp;
using namespace vyr::xp::test;

namespace {

constexpr TColor Paper = 0x00102030;
constexpr TColor Ink = 0x0085644D;

using TPixelSet = std::set<std::pair<int, int>>;
using TPolyline = std::vector<std::pair<int, int>>;

QImage Blank(int w, int h) { return BlankImage(w, h, Paper); }

// Every pixel in the ink colour; anything else but paper is a fault.
TPixelSet Inked(const QImage &image)
{
    // Any colour other than ink or paper, such as an antialiased edge, fails the test at its
    // coordinates.
    TPixelSet set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const TColor c = At(image, x, y);
            if (c == Ink)
                set.insert({x, y});
            else
                EXPECT_EQ(c, Paper) << x << ", " << y;
        }
    return set;
}

// The pixels of polylines whose segments are straight or at 45 degrees, every
// point but the last of each polyline.
TPixelSet PixelsOf(const std::vector<TPolyline> &lines)
{
    TPixelSet set;
    for (const TPolyline &line : lines) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            auto [x, y] = line[i - 1];
            const auto [tx, ty] = line[i];
            const int sx = (tx > x) - (tx < x);
            const int sy = (ty > y) - (ty < y);
            // The walk below ends only when both coordinates reach the target together, which
            // needs a straight or exactly diagonal segment.
            EXPECT_TRUE(sx == 0 || sy == 0 || std::abs(tx - x) == std::abs(ty - y));
            // Each segment stops short of its end point, which is the next segment's start, so
            // only a polyline's final point is left out.
            while (x != tx || y != ty) {
                set.insert({x, y});
                x += sx;
                y += sy;
            }
        }
    }
    return set;
}

TPixelSet Drawn(const std::function<void(TCanvas &)> &draw)
{
    QImage image = Blank(24, 24);
    {
        TCanvas c(image);
        c.SetPenColor(Ink);
        draw(c);
    }
    return Inked(image);
}

} // namespace

// With L = 3 and T = 4, the three strokes match i = 1, 2, 3; for example, i = 1 gives (5, 8), (7,
// 10), (12, 5).
TEST(DrawCheckMark, ThreeStrokesOfThreePoints)
{
    // R = (3, 4, 16, 17): (L + 2, T + 3 + i), (L + 4, T + 5 + i), (L + 9, T + i).
    const std::vector<TPolyline> expected{
        {{5, 8}, {7, 10}, {12, 5}},
        {{5, 9}, {7, 11}, {12, 6}},
        {{5, 10}, {7, 12}, {12, 7}},
    };
    EXPECT_EQ(Drawn([](TCanvas &c) { DrawCheckMark(c, {3, 4, 16, 17}); }), PixelsOf(expected));
}

// R = (1, 2, 20, 19): cx = 1 + 19 / 2 = 10, cy = 2 + 17 / 2 = 10; size 1 gives k = 2, 3, 4.
TEST(DrawChevron, EachDirectionForSizeOne)
{
    // Down with k = 2 about (10, 10) gives (10 - 2, 9), (10, 10 + 2 - 1), (10 + 2 + 1, 8). Up
    // mirrors it vertically. Right and left put the tip at cx + k - 1 and cx - k + 1 on row cy,
    // with the longer arm at the bottom.
    struct {
        const char *Name;
        TChevronDirection Direction;
        std::vector<TPolyline> Expected;
    } const cases[] = {
        {"down", TChevronDirection::Down,
         {{{8, 9}, {10, 11}, {13, 8}}, {{7, 9}, {10, 12}, {14, 8}}, {{6, 9}, {10, 13}, {15, 8}}}},
        {"up", TChevronDirection::Up,
         {{{8, 11}, {10, 9}, {13, 12}}, {{7, 11}, {10, 8}, {14, 12}}, {{6, 11}, {10, 7}, {15, 12}}}},
        {"right", TChevronDirection::Right,
         {{{9, 8}, {11, 10}, {8, 13}}, {{9, 7}, {12, 10}, {8, 14}}, {{9, 6}, {13, 10}, {8, 15}}}},
        {"left", TChevronDirection::Left,
         {{{11, 8}, {9, 10}, {12, 13}}, {{11, 7}, {8, 10}, {12, 14}}, {{11, 6}, {7, 10}, {12, 15}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Drawn([&](TCanvas &canvas) { DrawChevron(canvas, {1, 2, 20, 19}, c.Direction, 1); }),
                  PixelsOf(c.Expected));
    }
}

// The k = 2 and k = 3 strokes here are the same as the first two strokes of size 1.
TEST(DrawChevron, SizeZeroStartsAtKOne)
{
    // (cx - k, cy - 1), (cx, cy + k - 1), (cx + k + 1, cy - 2) for k = 1, 2, 3 about (10, 10).
    const std::vector<TPolyline> expected{
        {{9, 9}, {10, 10}, {12, 8}},
        {{8, 9}, {10, 11}, {13, 8}},
        {{7, 9}, {10, 12}, {14, 8}},
    };
    EXPECT_EQ(Drawn([](TCanvas &c) { DrawChevron(c, {1, 2, 20, 19}, TChevronDirection::Down, 0); }),
              PixelsOf(expected));
}
