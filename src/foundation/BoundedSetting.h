#pragma once
// A stored number that sizes a window or a structure (cells a row, a width in pixels), read as a
// money text and rounded: a value outside what a screen can show gives the fallback, so that no
// stored value can keep a user out of a window.

#include <QString>

int BoundedSetting(const QString& text, int minimum, int maximum, int fallback);
// The same for a number already read.
int BoundedSetting(double value, int minimum, int maximum, int fallback);
