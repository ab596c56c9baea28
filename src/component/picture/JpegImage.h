#pragma once
// JPEG pictures decoded with libjpeg. A damaged or cut picture gives a null image: every error of the
// library, and its warning that the data ends early, stops the decoding instead of ending the
// program or showing grey rows.

#include <QByteArray>
#include <QImage>

// Pictures beyond this many pixels would only exhaust the memory; none of the office's comes close.
inline constexpr long long kMaxPicturePixels = 100'000'000LL;

// `tooLarge`, when given, tells whether a null image is a picture over kMaxPicturePixels.
QImage DecodeJpeg(const QByteArray& bytes, bool* tooLarge = nullptr);
