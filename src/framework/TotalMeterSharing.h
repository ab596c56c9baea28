#pragma once
// Sharing a project's total-meter loss over its rooms (loss formula 201): before the month's
// receivables of a metered item are generated, the difference between the total meter and the
// rooms' meters becomes a coefficient on every room's charge item, and the total meter's reading
// is kept for the month.

#include "foundation/Decimal.h"

#include <QString>
#include <optional>

class TDataSet;

// (total - roomSum) / roomSum to 4 places by the default rounding. None when roomSum is zero at
// the usage's 6 places, or when a value has more integer digits than the usage column keeps.
std::optional<Decimal> TotalMeterCoefficient(const Decimal& total, const Decimal& roomSum);

// True when generation may go on (also when the item has nothing to share); false after a refusal
// that has been shown. `monthQuery` is replaced by the month row just written and left open on it.
// A negative coefficient is written only after the user confirms it; a room item with a usage but
// without its reading dates is refused like one whose dates differ. The coefficients and the month
// row are written in one transaction.
bool PrepareTotalMeterSharing(TDataSet& monthQuery, const QString& month, const QString& calculateExp,
                              const QString& chargeItemName, const QString& roomTypeId, const QString& roomTypeName);
