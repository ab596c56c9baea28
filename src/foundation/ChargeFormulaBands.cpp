#include "foundation/ChargeFormulaBands.h"

#include "foundation/ChargeFormulaStoredNumber.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/UniqueKeys.h"

#include <algorithm>

ChargeBands ReadChargeBands(const QString& chargeItemName)
{
    using chargeformula::kBandScale;
    using chargeformula::StoredNumber;
    auto query = OpenSelectQuery(kMainDatabaseName,
                                 "SELECT P.START_DATA, P.END_DATA, P.CHARGE_PRICE FROM KX_CHARGE_ITEM_PRICE_TABLE P "
                                 "JOIN KX_CHARGE_ITEM_TABLE I ON I.CHARGE_ITEM_RECORD_ID = P.CHARGE_ITEM_RECORD_ID "
                                 "WHERE " + TrimmedKeySql("I.CHARGE_ITEM_NAME") + " = ? ORDER BY P.START_DATA",
                                 {StoredKeyText(chargeItemName)});
    ChargeBands bands;
    for (bool row = query->isValid(); row; row = query->next()) {
        bands.push_back({StoredNumber(query->value(0), kBandScale), StoredNumber(query->value(1), kBandScale),
                         StoredNumber(query->value(2), kBandScale)});
    }
    return bands;
}

Decimal CalcBandPriceMoney(const ChargeBands& bands, const BandPricing& charge)
{
    const Decimal count = charge.count.isZero() ? Decimal(1) : charge.count;
    if (bands.empty())
        return (charge.quantity + charge.loss) * count * charge.price;

    // The bands apply to the usage of all periods together.
    const Decimal usage = charge.quantity * count;
    Decimal amount = charge.loss * count * charge.price + std::min(usage, bands.front().start) * charge.price;
    for (const ChargeBand& band : bands) {
        if (usage <= band.start)
            return amount;  // also a usage inside a gap between two bands
        if (band.end.isZero() || usage <= band.end)
            return amount + band.price * (usage - band.start);  // an open band ends the bands
        amount += band.price * (band.end - band.start);
    }
    // Beyond the end of the last, closed band: charged at that band's price.
    return amount + bands.back().price * (usage - bands.back().end);
}
