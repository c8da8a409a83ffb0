#pragma once
// JPEG decoding with libjpeg, called directly: the grid's background picture.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace vyr {

// Decodes a whole JPEG file held in memory into an RGB image. A file libjpeg
// cannot read gives a null image and, in *error, the reason.
QImage DecodeJpeg(const QByteArray &data, QString *error = nullptr);

// Reads and decodes a JPEG file (a resource path such as ":/ui/x.jpg" too).
QImage LoadJpeg(const QString &fileName, QString *error = nullptr);

} // namespace vyr
