#pragma once
// The income and expense types as a coded tree: five levels below the root "G001", a type that
// records or ledger rows name is not deleted.

#include "component/tree/CodedTreeKind.h"

inline constexpr int kMoneyTypeDeepestLevel = 5;

// Root "收支类别", as the type window and the records window show it.
const CodedTreeKind& MoneyTypeTreeKind();
// The same tree with the root "帐款类别", as the picker shows it.
const CodedTreeKind& MoneyTypePickerTreeKind();
