#pragma once
// The stored text of a status colour: a colour with a name is stored as its name ("clRed"), any
// other as "$" and the eight hexadecimal digits of its value 00BBGGRR ("$00F0FFE1"). Reading
// takes both forms back, and also a plain decimal value; an empty or unreadable text is no colour.

#include "foundation/SessionTypes.h"

#include <QColor>
#include <QString>
#include <optional>

QString ColorToString(TColor colour);
std::optional<TColor> StringToColor(const QString& text);

TColor TColorFromColour(const QColor& colour);
// The colour a stored text names, or none for an empty or unreadable text.
std::optional<QColor> StatusColourOf(const QString& text);
