/*
 * Builds a two-coloured image and encodes images as JPEG or BMP bytes, all in memory.
 */
#include "PictureFixtures.h"

#include <QBuffer>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

QImage TwoColourPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    // The division rounds down: a width of 5 gives 2 red and 3 blue columns.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, x < width / 2 ? QColor(255, 0, 0) : QColor(0, 0, 255));
    return image;
}

QByteArray EncodeJpeg(const QImage& picture)
{
    // Gives the three bytes per pixel, red first, that the compressor is told to expect below.
    const QImage image = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Each row is fetched by number because QImage may pad its lines.
        JSAMPROW row = const_cast<uchar*>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The null buffer made libjpeg allocate the memory, and its address and size are final only
    // after the finish call. The bytes are copied before it is freed.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

QByteArray EncodeBmp(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}
