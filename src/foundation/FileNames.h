#pragma once
// File names made from texts that users typed (company names, report titles).

#include <QString>

// The text with every character that cannot stand in a file name (path separators, control
// characters, a leading dot) replaced by "_".
QString SafeFileNamePart(const QString& text);
