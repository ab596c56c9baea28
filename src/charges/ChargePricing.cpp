/*
 * Turns one charge record into the figures to store, in a fixed order: usage, charged quantity,
 * loss, count, total, amount. Each step uses the results before it, and nothing is read from or
 * written to the database.
 */
#include "charges/ChargePricing.h"

#include "foundation/ChargeFormula.h"
#include "foundation/Money.h"

#include <algorithm>

Decimal RoundMoney(const Decimal& value, const MoneyRounding& rounding)
{
    return RoundedByMode(rounding.decimals, rounding.mode, value);
}

Decimal ChargeLoss(const LossInputs& inputs)
{
    switch (inputs.lossCode) {
    case kLossSharedByTotalMeter:
    case kLossUsageTimesModulus:
        // For example, usage 12.34 with coefficient 0.0512 gives 0.631808, kept as 0.6318.
        return RoundedByMode(kLossScale, QString(), inputs.usage * inputs.coefficient);
    case kLossIsModulus:
        return inputs.coefficient;
    default:
        return inputs.typedLoss;
    }
}

FormulaCodes CodesOf(const QString& formula) { return {ComputedChargeCode(formula), LossCodeOf(formula)}; }

ChargeFigures PriceCharge(const ChargeRecord& record, const MoneyRounding& rounding)
{
    return PriceCharge(record, CodesOf(record.formula), rounding);
}

ChargeFigures PriceCharge(const ChargeRecord& record, const FormulaCodes& codes, const MoneyRounding& rounding)
{
    ChargeFigures figures;
    const int chargeCode = codes.charge;
    figures.usage = record.usage;
    // The area replaces the measured usage only when the record carries one; otherwise the
    // measured value stands.
    if (chargeCode == kChargeByBuildArea && record.buildArea)
        figures.usage = *record.buildArea;
    else if (chargeCode == kChargeByInsideArea && record.insideArea)
        figures.usage = *record.insideArea;

    // The minimum raises the quantity but not the loss: usage 3, minimum 5 and coefficient 0.1
    // under code 203 give quantity 5 and loss 0.3. With count 1 and price 2 the total is 5.3 and
    // the amount 10.6.
    figures.quantity = std::max(figures.usage, record.minimum);
    // Code 0 matches no computed loss, so ChargeLoss returns the record's own loss unchanged.
    figures.loss = ChargeLoss({.lossCode = record.keepLoss ? 0 : codes.loss,
                               .usage = figures.usage,
                               .coefficient = record.coefficient,
                               .typedLoss = record.loss});
    figures.count = record.count.isZero() ? Decimal(1) : record.count;
    figures.total = ((figures.quantity + figures.loss) * figures.count).rounded(kTotalScale);

    if (chargeCode == kChargeByBands) {
        // A record without bands is priced against an empty set, so the null pointer is never
        // followed.
        static const ChargeBands kNoBands;
        const Decimal banded = CalcBandPriceMoney(record.bands ? *record.bands : kNoBands,
                                                  {.price = record.price,
                                                   .quantity = figures.quantity,
                                                   .loss = figures.loss,
                                                   .count = figures.count});
        figures.amount = RoundMoney(banded, rounding);
    } else {
        figures.amount = RoundMoney(figures.total * record.price, rounding);
    }
    return figures;
}
