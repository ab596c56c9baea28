#include "foundation/DecimalUnits.h"

#include <cmath>

namespace {

constexpr double kPow10[kMaxUnitPlaces + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr long long kUnitLimit = 1'000'000'000'000'000LL;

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
