#include "foundation/DecimalUnits.h"

#include <cmath>

namespace {

// The same powers as doubles; every one of them is exact in binary.
constexpr std::array<double, kMaxUnitPlaces + 1> kPow10 = [] {
    std::array<double, kMaxUnitPlaces + 1> powers{};
    for (std::size_t i = 0; i < powers.size(); ++i)
        powers[i] = static_cast<double>(kUnitPowers[i]);
    return powers;
}();
constexpr long long kUnitLimit = kUnitPowers[kMaxUnitPlaces];

}  // namespace

std::optional<long long> ExactDecimalUnits(double value, int places)
{
    if (places < 0 || places > kMaxUnitPlaces)
        return std::nullopt;
    const double scaled = value * kPow10[places];
    if (!(std::fabs(scaled) < 1e15))
        return std::nullopt;
    // The product is only a guess; the check is exact: both operands of the division are exact
    // in binary, so the quotient is the nearest double to units / 10^places.
    const long long units = static_cast<long long>(scaled + (scaled < 0 ? -0.5 : 0.5));
    if (units >= kUnitLimit || units <= -kUnitLimit || static_cast<double>(units) / kPow10[places] != value)
        return std::nullopt;
    return units;
}

std::optional<DecimalUnits> ShortestDecimalUnits(double value)
{
    for (int places = 0; places <= kMaxUnitPlaces; ++places) {
        if (!(std::fabs(value) * kPow10[places] < 1e15))
            return std::nullopt;
        if (const std::optional<long long> units = ExactDecimalUnits(value, places))
            return DecimalUnits{*units, places};
    }
    return std::nullopt;
}
