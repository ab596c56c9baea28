#pragma once
// Texts that hold NUL characters, written as literals with "\0" in them.

#include <QString>
#include <cstddef>

template <std::size_t N>
QString withNul(const char (&text)[N])
{
    return QString::fromUtf8(text, N - 1);
}
