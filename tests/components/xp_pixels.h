#pragma once
// Reading and preparing the offscreen images the XP pixel tests draw on.
#include "components/xp/color.h"

#include <QImage>
#include <QRect>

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
