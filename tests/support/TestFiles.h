#pragma once
// Files a test hands to the program: a picture in a given format, and bytes written into a folder.

#include <QByteArray>
#include <QString>

class QTemporaryDir;

// A plain blue picture of the size, encoded as `format` ("BMP", "JPEG", ...).
QByteArray PictureBytes(const char* format, int width, int height);

// Writes the bytes to `name` in the folder and returns its path.
QString WriteTestFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes);
