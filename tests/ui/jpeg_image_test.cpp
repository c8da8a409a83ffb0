// The grid's background picture decoded by libjpeg.
#include "ui/jpeg_image.h"

#include <QFile>
#include <gtest/gtest.h>

// Resources of a static library are registered by hand, outside any namespace.
static void InitUiResources() { Q_INIT_RESOURCE(ui); }

namespace vyr {
namespace {

// EXPECT is used, not ASSERT, because gtest's ASSERT macros cannot return from a function that
// returns a value. The resources are registered first so that the :/ui path resolves.
QByteArray PictureBytes()
{
    InitUiResources();
    QFile f(QStringLiteral(":/ui/interrogacao.jpg"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

int Grey(const QImage &img, int x, int y) { return qGray(img.pixel(x, y)); }

TEST(JpegImage, TheBackgroundPicture)
{
    // Preset to a non-empty text, so the test can see that the decoder clears the error on
    // success.
    QString error = QStringLiteral("unset");
    const QImage img = DecodeJpeg(PictureBytes(), &error);
    ASSERT_FALSE(img.isNull()) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(img.size(), QSize(292, 282));
    // White ground in the corners, a grey question mark in the middle band.
    for (const QPoint &corner : {QPoint(0, 0), QPoint(291, 0), QPoint(0, 281), QPoint(291, 281)})
        EXPECT_GE(Grey(img, corner.x(), corner.y()), 250);
    int darkest = 255;
    for (int x = 0; x < img.width(); ++x)
        darkest = std::min(darkest, Grey(img, x, 141));
    EXPECT_LT(darkest, 200);
    // Grey: no colour cast anywhere.
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7) {
            const QRgb p = img.pixel(x, y);
            // Checks every seventh pixel in each direction; red and blue may differ by at most 6.
            EXPECT_LE(std::abs(qRed(p) - qBlue(p)), 6) << x << "," << y;
        }
}

TEST(JpegImage, LoadFromFileMatchesDecode)
{
    const QImage a = LoadJpeg(QStringLiteral(":/ui/interrogacao.jpg"));
    // Loading the resource path must give the same image as decoding its bytes directly.
    EXPECT_EQ(a, DecodeJpeg(PictureBytes()));
}

TEST(JpegImage, NotAJpegGivesAClearError)
{
    QString error;
    const QImage img = DecodeJpeg(QByteArray("this is not a picture at all"), &error);
    EXPECT_TRUE(img.isNull());
    EXPECT_TRUE(error.startsWith(QStringLiteral("Imagem JPEG inválida: "))) << error.toStdString();
}

TEST(JpegImage, CorruptHeaderGivesAClearError)
{
    QByteArray bytes = PictureBytes();
    bytes.truncate(30);   // the start-of-image marker, then nothing usable
    QString error;
    EXPECT_TRUE(DecodeJpeg(bytes, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

TEST(JpegImage, EmptyAndMissing)
{
    QString error;
    EXPECT_TRUE(DecodeJpeg(QByteArray(), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(LoadJpeg(QStringLiteral("/nonexistent/x.jpg"), &error).isNull());
    // The error names the path that failed to open.
    EXPECT_TRUE(error.contains(QStringLiteral("/nonexistent/x.jpg")));
}

TEST(JpegImage, TruncatedDataStillGivesAPictureOfTheRightSize)
{
    QByteArray bytes = PictureBytes();
    // With half the bytes gone, the decoder still gives an image of the full size rather than a
    // null one.
    bytes.truncate(bytes.size() / 2);
    const QImage img = DecodeJpeg(bytes);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(292, 282));
}

} // namespace
} // namespace vyr
