/*
 * Makes test input in memory and on disk.
 */
#include "support/TestFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

QByteArray PictureBytes(const char* format, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has no file name whose ending could tell the format, so save is given it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QString WriteTestFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile f(path);
    // Replaces a file of that name; `f` closes on return, which flushes the bytes.
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}
