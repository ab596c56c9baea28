#pragma once
// The computed columns of the charge records and the columns each is computed from, described
// once for every record kind that stores them: a metered usage follows its two readings; a charge
// record's loss, total and amount follow usage, minimum, loss, count, coefficient and price.

#include "framework/dataset/UpdateSql.h"

#include <vector>

// Usage (CHARGE_MOVE_DATA) from the start and end readings: total meters and their month rows.
std::vector<ComputedColumn> MeterUsageInputs();

// Usage, loss, total and amount of a charge record (room charge items, receivables, bill lines).
// `withCoefficient` for records that store the loss coefficient (CHARGE_MODULUS) the loss is
// computed from.
std::vector<ComputedColumn> ChargeFigureInputs(bool withCoefficient);
