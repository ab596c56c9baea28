/*
 * Counts the days between two typed dates and prices them; the two steps share no state, and the
 * caller carries the days from one to the other.
 */
#include "charges/LateFee.h"

#include "foundation/ValueCheck.h"

#include <QDate>

LateDays CountLateDays(const QString& startDate, const QString& endDate)
{
    if (startDate.trimmed().isEmpty() || endDate.trimmed().isEmpty())
        return {LateDaysKind::Empty};
    const QDate start = ReadDateText(startDate).date();
    const QDate end = ReadDateText(endDate).date();
    if (!start.isValid() || !end.isValid())
        return {LateDaysKind::Unreadable};
    if (end < start)
        return {LateDaysKind::EndBeforeStart};
    // Both ends on one day count 0; 1 March to 31 March counts 30.
    return {LateDaysKind::Counted, start.daysTo(end)};
}

QString LateDaysText(qint64 days) { return QString::number(days) + ".00"; }

Decimal LateFee(const LateFeeInputs& inputs, const MoneyRounding& rounding)
{
    return RoundMoney(inputs.payment * (inputs.days * inputs.rate), rounding);
}
