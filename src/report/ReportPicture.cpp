/*
 * Turns a picture in a format that Qt or the JPEG decoder reads into BMP bytes, and gives an empty
 * array when a step fails.
 */
#include "report/ReportPicture.h"

#include "component/picture/JpegImage.h"
#include "report/ReportBitmap.h"

#include <QBuffer>

QByteArray BmpFromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Pictures with an alpha channel are flattened: the stored form has none.
    const QImage stored = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!stored.save(&buffer, "BMP"))
        return {};
    return IsWholeBmp(bytes) ? bytes : QByteArray();
}

QByteArray BmpFromPicture(const QByteArray& picture)
{
    // Bytes after the BMP's own length are cut off.
    const qsizetype length = BmpFileLength(picture.constData(), picture.size());
    if (length > 0)
        return picture.left(length);
    // JPEG data opens with FF D8 and goes to DecodeJpeg, not to Qt's reader.
    if (picture.size() >= 2 && static_cast<unsigned char>(picture[0]) == 0xFF &&
        static_cast<unsigned char>(picture[1]) == 0xD8)
        return BmpFromImage(DecodeJpeg(picture));
    return BmpFromImage(QImage::fromData(picture));
}
