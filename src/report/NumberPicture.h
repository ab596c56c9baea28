#pragma once
// Number format pictures of report cells: "0" a digit always shown, "#" a digit shown only when
// significant, "." the decimal point, a "," among the integer digits groups thousands; other
// characters are copied. Values are rounded to the decimals shown, halves away from zero.

#include "foundation/Decimal.h"

#include <QString>

// The picture that turns a cell's value into the Chinese capital amount.
inline constexpr const char* kCapitalAmountFormat = "大写金额";

// "0,.00" gives 1,234.50 for 1234.5; "0" gives 1235; an empty picture the plain shortest form.
QString FormatNumberPicture(const QString& picture, const Decimal& value);
