#pragma once
// The late fee of a bill line: the payment times the days between the payment deadline and the
// day of payment times the daily rate, rounded with the caller's decimals and mode.

#include "charges/ChargePricing.h"

#include <QString>

enum class LateDaysKind {
    Empty,           // a date is empty: the days are cleared
    Unreadable,      // a date is not a date: nothing changes
    EndBeforeStart,  // the days keep what they showed
    Counted,
};

struct LateDays {
    LateDaysKind kind = LateDaysKind::Empty;
    qint64 days = 0;  // for Counted
};

// The whole days from the deadline to the day of payment, each date read as every typed date is
// (ReadDateText).
LateDays CountLateDays(const QString& startDate, const QString& endDate);

// The days as the dialog shows them: "30.00".
QString LateDaysText(qint64 days);

struct LateFeeInputs {
    Decimal payment;  // 本次交费
    Decimal days;
    Decimal rate;     // a fraction of the payment per day
};
// payment x (days x rate), rounded.
Decimal LateFee(const LateFeeInputs& inputs, const MoneyRounding& rounding);
