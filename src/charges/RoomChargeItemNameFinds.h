#pragma once
// The reading list's two finds by payment, which have no column: the items a room has not paid,
// and those it has, by a day.

inline constexpr const char* kOweField = "CHARGE_OWE_NAME";
inline constexpr const char* kPayField = "CHARGE_PAY_NAME";
