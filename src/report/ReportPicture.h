#pragma once
// Pictures that data fields hand to report cells, turned into the BMP files that cells keep.

#include <QByteArray>
#include <QImage>

// A data picture (BMP, JPEG or another format Qt reads) as a BMP file; empty when it is none.
QByteArray BmpFromPicture(const QByteArray& picture);
QByteArray BmpFromImage(const QImage& image);
