#pragma once
// Reading and preparing the offscreen images the XP pixel tests draw on.
#include "components/xp/color.h"

#include <QImage>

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

} // namespace vyr::xp::test
