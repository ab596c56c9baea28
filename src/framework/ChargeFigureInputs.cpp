#include "framework/ChargeFigureInputs.h"

std::vector<ComputedColumn> MeterUsageInputs()
{
    return {{"CHARGE_MOVE_DATA", {"CHARGE_START_DATA", "CHARGE_END_DATA"}}};
}

std::vector<ComputedColumn> ChargeFigureInputs(bool withCoefficient)
{
    // The minimum may replace the usage; the bands of code 106 price from usage, loss and count.
    const QStringList quantity{"CHARGE_MOVE_DATA", "CHARGE_MIN_NUMBER", "CHARGE_WEAR", "CHARGE_MONTH_NUMBER"};
    QStringList loss{"CHARGE_MOVE_DATA"};
    if (withCoefficient)
        loss << "CHARGE_MODULUS";
    return {{"CHARGE_MOVE_DATA", {"CHARGE_START_DATA", "CHARGE_END_DATA", "CHARGE_MIN_NUMBER"}},
            {"CHARGE_WEAR", loss},
            {"CHARGE_SUM_DATA", quantity},
            {"CHARGE_MONEY", quantity + QStringList{"CHARGE_SUM_DATA", "CHARGE_PRICE"}}};
}
