/*
 * Reworks a copy of the figures in a fixed order: usage from the readings, loss from the usage,
 * then total and amount from both. The change flags decide whether usage and loss are touched; the
 * pricing runs on every call.
 */
#include "charges/RoomChargeItemFigures.h"

#include "foundation/ChargeFormula.h"

RoomItemFigures RecomputeRoomItem(RoomItemFigures figures, const RoomItemChange& change, const QString& formula,
                                  const ChargeBands* bands, const MoneyRounding& rounding)
{
    bool usageChanged = change.usage;
    if (change.readings) {
        // Start 100 and end 150 give a usage of 50; with no end reading typed the usage is 0, not
        // minus 100.
        figures.usage = figures.endRead ? figures.endReading - figures.startReading : Decimal{};
        usageChanged = true;
    }
    const int lossCode = HasChargeFormula(formula) ? LossCodeOf(formula) : 0;
    const bool derivedLoss = lossCode == kLossUsageTimesModulus || lossCode == kLossIsModulus;
    // When neither usage nor coefficient changed, for instance after a new price, the loss stays
    // as it stands in the row.
    if (derivedLoss && (usageChanged || change.coefficient))
        figures.loss = ChargeLoss({.lossCode = lossCode, .usage = figures.usage, .coefficient = figures.coefficient});

    // The loss is settled above; the pricing takes it as it stands.
    const ChargeFigures priced = PriceCharge({.formula = QString::number(ComputedChargeCode(formula)),
                                              .usage = figures.usage,
                                              .minimum = figures.minimum,
                                              .coefficient = figures.coefficient,
                                              .loss = figures.loss,
                                              .count = figures.count,
                                              .price = figures.price,
                                              .bands = bands},
                                             rounding);
    figures.total = priced.total;
    figures.amount = priced.amount;
    return figures;
}
