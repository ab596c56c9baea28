#pragma once
// Doubles that stand for short decimals. A double that is the nearest one to units x 10^-places,
// with |units| below 10^15, is told apart from every other decimal of at most 15 significant
// digits, so its shortest text and its 15-digit text both name exactly that decimal.

#include <array>
#include <optional>

inline constexpr int kMaxUnitPlaces = 15;

// 10^places for 0 <= places <= kMaxUnitPlaces: the size of one unit at each scale.
inline constexpr std::array<long long, kMaxUnitPlaces + 1> kUnitPowers = [] {
    std::array<long long, kMaxUnitPlaces + 1> powers{};
    long long power = 1;
    for (long long& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The units when `value` is the nearest double to units x 10^-places (0 <= places <= 15) with
// |units| < 10^15; nothing for every other value, NaN and infinities included.
std::optional<long long> ExactDecimalUnits(double value, int places);

struct DecimalUnits {
    long long units = 0;
    int places = 0;
};
// The same at the fewest places that hold the value exactly.
std::optional<DecimalUnits> ShortestDecimalUnits(double value);
