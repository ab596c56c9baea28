#include "charges/LateFee.h"

QDate ReadShortDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    QDate date = QDate::fromString(trimmed, "yyyy-MM-dd");
    if (!date.isValid())
        date = QDate::fromString(trimmed, "yyyy-M-d");
    return date;
}

LateDays CountLateDays(const QString& startDate, const QString& endDate)
{
    if (startDate.trimmed().isEmpty() || endDate.trimmed().isEmpty())
        return {LateDaysKind::Empty};
    const QDate start = ReadShortDate(startDate);
    const QDate end = ReadShortDate(endDate);
    if (!start.isValid() || !end.isValid())
        return {LateDaysKind::Unreadable};
    if (end < start)
        return {LateDaysKind::EndBeforeStart};
    return {LateDaysKind::Counted, start.daysTo(end)};
}

QString LateDaysText(qint64 days) { return QString::number(days) + ".00"; }

Decimal LateFee(const LateFeeInputs& inputs, const MoneyRounding& rounding)
{
    return RoundMoney(inputs.payment * (inputs.days * inputs.rate), rounding);
}
