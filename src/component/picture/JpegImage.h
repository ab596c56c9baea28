#pragma once
// JPEG pictures decoded with libjpeg. A damaged or cut picture gives a null image: every error of the
// library, and its warning that the data ends early, stops the decoding instead of ending the
// program or showing grey rows.

#include <QByteArray>
#include <QImage>

QImage DecodeJpeg(const QByteArray& bytes);
