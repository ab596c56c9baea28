/*
 * Looks a charge item up by name, turns its row into a plain struct, and prices a one-off charge
 * from that struct. The bands take a further read, made only when the formula is priced by them.
 * Pricing itself reads nothing: it joins the catalogue's figures with the charge's own and leaves
 * the arithmetic to PriceCharge.
 */
#include "charges/CatalogueItem.h"

#include "foundation/ChargeFormula.h"
#include "foundation/ChargeFormulaStoredNumber.h"
#include "foundation/SqlHelpers.h"

std::optional<CatalogueItem> ReadCatalogueItem(const QString& itemName)
{
    using chargeformula::StoredNumber;
    auto query = OpenSelectQuery(kMainDatabaseName,
                                 "SELECT CHARGE_ITEM_RECORD_ID, CALCULATE_EXP, CHARGE_PRICE, CHARGE_MIN_NUMBER, "
                                 "CHARGE_MODULUS FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = ?",
                                 {itemName});
    if (!query->isValid())
        return std::nullopt;
    CatalogueItem item;
    item.recordId = query->value(0).toString();
    item.formula = CalculateExpText(query->value(1));
    item.price = StoredNumber(query->value(2), chargeformula::kBandScale);
    item.minimum = StoredNumber(query->value(3), chargeformula::kMinimumModulusScale);
    item.coefficient = StoredNumber(query->value(4), chargeformula::kMinimumModulusScale);
    // The computed code decides, not the raw text. For other formulas the bands stay empty, and
    // PriceCharge is still given their address.
    if (ComputedChargeCode(item.formula) == kChargeByBands)
        item.bands = ReadChargeBands(itemName);
    return item;
}

ChargeFigures PriceCatalogueItem(const CatalogueItem& item, const OneOffCharge& charge, const MoneyRounding& rounding)
{
    // The record points at the caller's bands, so the item must stay alive until PriceCharge
    // returns.
    return PriceCharge({.formula = item.formula,
                        .usage = charge.usage,
                        .minimum = item.minimum,
                        .coefficient = item.coefficient,
                        .loss = charge.loss,
                        .count = charge.count,
                        .price = item.price,
                        .bands = &item.bands},
                       rounding);
}
