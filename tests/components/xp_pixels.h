#pragma once
// Reading and preparing the offscreen images the XP pixel tests draw on.
#include "components/xp/canvas.h"
#include "components/xp/color.h"

#include <QImage>
#include <QPalette>
#include <QRect>
#include <optional>

namespace vyr::xp::test {

inline TColor At(const QImage &image, int x, int y)
{
    return FromQRgb(image.pixel(x, y));
}

inline QImage BlankImage(int w, int h, TColor paper)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(ToQColor(paper));
    return image;
}

// A fixed palette: system colours must not depend on the machine.
inline QPalette FixedPalette()
{
    QPalette p;
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Window, QColor(0xEC, 0xE9, 0xD8));
    p.setColor(QPalette::Button, QColor(0xEC, 0xE9, 0xD8));
    p.setColor(QPalette::Dark, QColor(0xAC, 0xA8, 0x99));
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    return p;
}

// A painter of (canvas, rectangle, state) run on a blank w x h image.
template <class State, class Painter>
QImage Painted(int w, int h, TColor paper, const State &state, Painter paint)
{
    QImage image = BlankImage(w, h, paper);
    TCanvas canvas(image, FixedPalette());
    paint(canvas, TRect{0, 0, w, h}, state);
    return image;
}

// The first column, from the left, in which a pixel of the colour appears.
inline std::optional<int> FirstColumnOf(const QImage &image, TColor colour)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (At(image, x, y) == colour)
                return x;
    return std::nullopt;
}

// The first column, from the left, with ink of a dark text: a pixel whose every
// channel is below half intensity (antialiased text has few pixels of its exact
// colour).
inline std::optional<int> FirstInkColumn(const QImage &image)
{
    constexpr int Dark = 0x50;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < Dark && c.green() < Dark && c.blue() < Dark)
                return x;
        }
    return std::nullopt;
}

// The first row, from the top, in which a pixel of the colour appears.
inline std::optional<int> FirstRowOf(const QImage &image, TColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) == colour)
                return y;
    return std::nullopt;
}

// Pixels of exactly the colour c inside r (the part of r that lies in the image).
inline int CountOf(const QImage &image, const QRect &r, TColor c)
{
    const QRect inside = r.intersected(image.rect());
    int n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += At(image, x, y) == c;
    return n;
}

} // namespace vyr::xp::test
