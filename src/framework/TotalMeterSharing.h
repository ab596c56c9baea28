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

// What the sharing writes, worked out and confirmed before anything is locked.
struct TotalMeterSharingPlan {
    bool shares = false;  // loss formula 201
    Decimal coefficient;
};

// Reads and checks the sharing, shows a refusal and asks before a negative coefficient, with no
// transaction open; nullopt when generation must not go on. A room item with a usage but without
// its reading dates is refused like one whose dates differ.
std::optional<TotalMeterSharingPlan> PlanTotalMeterSharing(const QString& month, const QString& calculateExp,
                                                           const QString& chargeItemName, const QString& roomTypeId,
                                                           const QString& roomTypeName);

// Inside the generation's transaction: checks the stored readings again, with the charge item
// and the room items locked before they are summed, and writes the coefficient and the month row.
// Throws ERefused when they no longer allow the plan, or give another negative coefficient than
// the one confirmed. `monthQuery` is left open on the month row written. The period and the item
// name compare trimmed, so rows stored with outer blanks are theirs.
void WriteTotalMeterSharing(TDataSet& monthQuery, const TotalMeterSharingPlan& plan, const QString& month,
                            const QString& chargeItemName, const QString& roomTypeId, const QString& roomTypeName);

// The plan and its writing in a transaction of their own. True when generation may go on (also
// when the item has nothing to share); false after a refusal that has been shown.
bool PrepareTotalMeterSharing(TDataSet& monthQuery, const QString& month, const QString& calculateExp,
                              const QString& chargeItemName, const QString& roomTypeId, const QString& roomTypeName);
