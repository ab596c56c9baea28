/*
 * Computes the next period from its arguments alone; an invalid old end date gives an invalid
 * start date.
 */
#include "charges/MeterRoll.h"

MeterPeriod RollMeterPeriod(const MeterPeriod& old, const QDate& carriedEndDate)
{
    MeterPeriod next;
    next.startDate = old.endDate.isValid() ? old.endDate.addDays(1) : QDate();
    next.endDate = carriedEndDate;
    next.startReading = old.endReading;
    next.endReading = old.endReading;
    return next;
}
