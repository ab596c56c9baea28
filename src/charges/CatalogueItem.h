#pragma once
// A catalogue charge item as the pricing rule needs it, read by its name: formula, price,
// minimum, coefficient and bands.

#include "charges/ChargePricing.h"

#include <QString>
#include <optional>

struct CatalogueItem {
    QString recordId;
    QString formula;
    Decimal price;
    Decimal minimum;
    Decimal coefficient;
    ChargeBands bands;
};

// Empty when no item has that name.
std::optional<CatalogueItem> ReadCatalogueItem(const QString& itemName);

// The record a one-off charge of the item makes: the catalogue's price, minimum and coefficient,
// with the usage, count and typed loss given.
struct OneOffCharge {
    Decimal usage{};
    Decimal count{};
    Decimal loss{};
};
ChargeFigures PriceCatalogueItem(const CatalogueItem& item, const OneOffCharge& charge, const MoneyRounding& rounding);
