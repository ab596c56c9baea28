#pragma once
// A charge item's calculation formula: the decimal text of CALCULATE_EXP holds the charge code in
// characters 1-3 (101-108) and the loss code in characters 4-6 (201-204, or "0"/nothing for none).
// The operations here read what they need from the database and hand quantities, losses and
// coefficients back as number texts, as the pricing windows keep them.

#include "foundation/Decimal.h"

#include <QString>
#include <QVariant>

inline constexpr int kChargeByUsage = 101;
inline constexpr int kChargeByUsageAndLoss = 102;
inline constexpr int kChargeByBands = 106;
inline constexpr int kChargeByBuildArea = 107;
inline constexpr int kChargeByInsideArea = 108;

inline constexpr int kLossSharedByTotalMeter = 201;
inline constexpr int kLossTyped = 202;
inline constexpr int kLossUsageTimesModulus = 203;
inline constexpr int kLossIsModulus = 204;

// The formula text of a stored CALCULATE_EXP value: "" for null, integral digits otherwise (a
// value an engine hands back as 1010.0 still reads "1010").
QString CalculateExpText(const QVariant& storedValue);
// Characters 1-3 as a number; 0 when empty or unreadable.
int ChargeCodeOf(const QString& calculateExp);
// Characters 4-6 as a number; 0 when there is no loss formula.
int LossCodeOf(const QString& calculateExp);
// Null and 0 mean the item has no formula.
bool HasChargeFormula(const QString& calculateExp);
// The code the amount is computed by: 106, 107 and 108 as they are; 103, the unassigned 104 and
// 105, unknown codes and no formula all compute as 101.
int ComputedChargeCode(const QString& calculateExp);
// 104 and 105 are never written by the program; a viewer says they are computed as 101.
bool IsUnassignedChargeCode(int chargeCode);

// The item's formula text, and the minimum quantity and loss coefficient that price it.
// - An empty item name returns "" and leaves both numbers as they were.
// - Otherwise both are reset; without a room they stay 0.
// - With a room, they are the room's fixed item of that name; a room without one (a one-off or
//   temporary charge) is priced with the catalogue item's values.
QString ReadChargeFormula(Decimal& minNumber, Decimal& modulus, const QString& chargeItemName,
                          const QString& roomRecordId);

// Codes 107 and 108: Quantity becomes the room's building or inside area as its shortest text
// ("" for a missing room or area). False, Quantity untouched, for other codes or an empty
// formula or room.
bool ApplyAreaFormula(QString& quantity, const QString& calculateExp, const QString& roomRecordId);

// Code 203: Loss becomes coefficient x usage rounded plainly to 4 places, as its shortest text
// ("1.5", not "1.5000"). Pass the measured usage, never the minimum-raised quantity.
bool ApplyLossFormula203(QString& loss, const QString& calculateExp, const QString& modulusText,
                         const QString& usageText);
// Code 204: Loss becomes the coefficient text exactly as passed.
bool ApplyLossFormula204(QString& loss, const QString& calculateExp, const QString& modulusText);
