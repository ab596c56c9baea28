#pragma once
// The cash book's records as a record kind: SYS_MONEY_FIELD_TABLE over the columns of
// KX_INTO_OUT_MONEY_TABLE, filed under the income and expense type tree, with a status that the
// audit moves together with the month ledger.

#include "component/kind/KindDescription.h"

const KindSpec& MoneyKind();

// The list's own columns: the record's balance and its type's name.
inline constexpr const char* kMoneySumField = "MONEY_SUM_NUMBER";
inline constexpr const char* kMoneyTypeNameField = "MONEY_TYPE_NAME";
// The digit boxes of a cash-book amount in the financial display, and its column's width.
inline constexpr int kMoneyDigitBoxes = 11;
inline constexpr int kMoneyDigitBoxWidth = 21;
