#pragma once
// Band pricing of charge code 106: usage up to the first band and the whole loss are charged at
// the item's own price, each band's share of the usage at the band's price.

#include "foundation/Decimal.h"

#include <QString>
#include <vector>

// One row of KX_CHARGE_ITEM_PRICE_TABLE: usage above `start` up to and including `end`; an end of
// 0 (or null) leaves the band open upwards.
struct ChargeBand {
    Decimal start;
    Decimal end;
    Decimal price;
};
using ChargeBands = std::vector<ChargeBand>;

// The bands of the catalogue item with that name, in START_DATA order.
ChargeBands ReadChargeBands(const QString& chargeItemName);

// The priced record's figures, passed by name so that no caller can swap them:
// CalcBandPriceMoney(bands, {.price = p, .quantity = q, .loss = l, .count = n}).
struct BandPricing {
    Decimal price;     // the record's own CHARGE_PRICE
    Decimal quantity;  // max(usage, minimum quantity)
    Decimal loss;      // CHARGE_WEAR, worked out from the measured usage
    Decimal count;     // CHARGE_MONTH_NUMBER; 0 counts as 1
};

// The unrounded amount; callers round it with their decimals and mode. Without bands it is
// (quantity + loss) x count x price.
Decimal CalcBandPriceMoney(const ChargeBands& bands, const BandPricing& charge);
