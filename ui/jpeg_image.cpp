/*
 * Decodes JPEG data with libjpeg into a QImage. DecodeRaw reads from memory into a malloc'd RGB
 * buffer. Its own error manager longjmps back on fatal errors and carries the library's message.
 * DecodeJpeg copies that buffer into an RGB888 image and frees it, and LoadJpeg reads a file
 * first. Errors go to an optional out string, which a success clears.
 */
#include "ui/jpeg_image.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace vyr {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return; it jumps
// back to the decoder. Only plain C data lives between setjmp and longjmp, so no
// destructor is skipped.
struct ErrorManager {
    // Placed first so that the jpeg_error_mgr pointer libjpeg holds can be cast back to the whole
    // ErrorManager.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnFatalError(j_common_ptr info)
{
    auto *err = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings (a truncated file, for one) would go to stderr; the picture that could
// be decoded is kept.
void OnMessage(j_common_ptr, int) {}

struct RawImage {
    int width = 0;
    int height = 0;
    unsigned char *rgb = nullptr;   // malloc'd, width * 3 per line
};

bool DecodeRaw(const unsigned char *bytes, unsigned long size, RawImage *out, char *message)
{
    jpeg_decompress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnFatalError;
    err.pub.emit_message = OnMessage;
    err.message[0] = '\0';
    out->rgb = nullptr;

    // setjmp returns zero on the first pass. A fatal libjpeg error comes back here with 1, and the
    // decompressor is then destroyed and any buffer freed.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        std::free(out->rgb);
        out->rgb = nullptr;
        std::memcpy(message, err.message, JMSG_LENGTH_MAX);
        return false;
    }

    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, size);
    jpeg_read_header(&info, TRUE);
    // Set after jpeg_read_header, which fills in the default output colour space.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);

    out->width = int(info.output_width);
    out->height = int(info.output_height);
    const size_t stride = size_t(out->width) * 3;
    out->rgb = static_cast<unsigned char *>(std::malloc(stride * size_t(out->height)));
    if (!out->rgb) {
        jpeg_destroy_decompress(&info);
        std::snprintf(message, JMSG_LENGTH_MAX, "Out of memory");
        return false;
    }
    while (info.output_scanline < info.output_height) {
        // Each call writes one scanline at its row offset; with a stride of width times 3, row 2
        // of a 10-pixel-wide image starts at byte 60.
        JSAMPROW line = out->rgb + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &line, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

void SetError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

QImage DecodeJpeg(const QByteArray &data, QString *error)
{
    if (data.isEmpty()) {
        SetError(error, QStringLiteral("Imagem JPEG vazia."));
        return {};
    }
    RawImage raw;
    char message[JMSG_LENGTH_MAX] = {};
    if (!DecodeRaw(reinterpret_cast<const unsigned char *>(data.constData()),
                   static_cast<unsigned long>(data.size()), &raw, message)) {
        SetError(error, QStringLiteral("Imagem JPEG inválida: %1").arg(QString::fromLocal8Bit(message)));
        return {};
    }
    QImage image(raw.width, raw.height, QImage::Format_RGB888);
    // Copied line by line because a QImage's scanlines may be padded beyond width times 3 bytes.
    for (int y = 0; y < raw.height; ++y)
        std::memcpy(image.scanLine(y), raw.rgb + size_t(y) * size_t(raw.width) * 3, size_t(raw.width) * 3);
    std::free(raw.rgb);
    SetError(error, QString());
    return image;
}

QImage LoadJpeg(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, QStringLiteral("Não é possível abrir a imagem: %1").arg(fileName));
        return {};
    }
    return DecodeJpeg(file.readAll(), error);
}

} // namespace vyr
