#pragma once
// Cell pictures are whole BMP files. A stream gives no length for them: it follows from the file
// header, the information header, the colour table (and bit-field masks) and the pixel rows.

#include <QByteArray>

// The length of the BMP file that starts at `data`, or -1 when the bytes do not start a BMP file
// that fits in `available` bytes.
qsizetype BmpFileLength(const char* data, qsizetype available);
inline bool IsWholeBmp(const QByteArray& bytes) { return BmpFileLength(bytes.constData(), bytes.size()) == bytes.size(); }
