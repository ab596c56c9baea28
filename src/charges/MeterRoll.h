#pragma once
// Rolling a meter-read charge record into its next period: the new period starts the day after
// the old one ended, at the reading the old one ended with.

#include "foundation/Decimal.h"

#include <QDate>

struct MeterPeriod {
    QDate startDate;  // CHARGE_START_DATE
    QDate endDate;    // CHARGE_END_DATE
    Decimal startReading;  // CHARGE_START_DATA
    Decimal endReading;    // CHARGE_END_DATA
};

// The next period; its end date is the one carried from the last row saved (invalid at first),
// its end reading starts where the start reading is, so that the usage is 0 until one is typed.
MeterPeriod RollMeterPeriod(const MeterPeriod& old, const QDate& carriedEndDate);

// End reading - start reading, unrounded.
inline Decimal MeterUsage(const MeterPeriod& period) { return period.endReading - period.startReading; }
