#include "foundation/BoundedSetting.h"

#include "foundation/Money.h"

#include <cmath>

int BoundedSetting(double value, int minimum, int maximum, int fallback)
{
    // Checked before rounding to an int, which a value past its range would not survive.
    if (!std::isfinite(value) || std::fabs(value) > 2e9)
        return fallback;
    const long rounded = std::lround(value);
    return rounded >= minimum && rounded <= maximum ? static_cast<int>(rounded) : fallback;
}

int BoundedSetting(const QString& text, int minimum, int maximum, int fallback)
{
    return BoundedSetting(MoneyTextToFloat(text), minimum, maximum, fallback);
}
