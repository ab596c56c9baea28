#pragma once
// Numbers read from charge tables: SQLite keeps NUMERIC columns as binary numbers, PostgreSQL
// hands them as texts, so both are taken through their shortest decimal text and rounded to the
// column's scale. Null and unreadable values count as 0.

#include "foundation/Decimal.h"

#include <QVariant>

namespace chargeformula {

inline constexpr int kAreaScale = 4;          // ROOM_BUILD_AREA, ROOM_INSIDE_AREA
inline constexpr int kMinimumModulusScale = 4;  // CHARGE_MIN_NUMBER, CHARGE_MODULUS
inline constexpr int kBandScale = 6;          // START_DATA, END_DATA, CHARGE_PRICE of a band

Decimal StoredNumber(const QVariant& value, int scale);

}  // namespace chargeformula
