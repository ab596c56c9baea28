#pragma once
// Cell colours are kept as stored: an RGB value with red in the low byte, or a system colour (high
// byte 0xFF, its index in the low byte). Painting maps a system colour to the colour it stands for;
// the stored value is written back unchanged.

#include <QColor>
#include <cstdint>

bool IsSystemColour(std::int32_t stored);
QColor PaintColour(std::int32_t stored);
// The stored RGB form of a colour.
std::int32_t StoredColour(const QColor& colour);
