#pragma once
// Pictures the viewer tests make: a 400 x 300 picture red on its left half and blue on its right,
// as JPEG (written with libjpeg) and as BMP.

#include <QByteArray>
#include <QImage>

QImage TwoColourPicture(int width = 400, int height = 300);
QByteArray EncodeJpeg(const QImage& image);
QByteArray EncodeBmp(const QImage& image);
