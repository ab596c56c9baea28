#pragma once
// Money texts, the five named rounding modes and Chinese capital amounts. Every routine works on
// exact decimals (foundation/Decimal.h): a double is taken as its shortest decimal text, and
// halves round away from zero.

#include "foundation/Decimal.h"

#include <QString>

// "￥1,234.50" and " 1,234.5 " read as 1234.5; empty or unreadable texts give 0.
double MoneyTextToFloat(const QString& text);
// The same reading kept exact: "0.1" is one tenth. Texts beyond a double's range give 0 too.
Decimal MoneyTextToDecimal(const QString& text);
// Fixed text with 1 to 9 decimals (any other count gives 0) rounded by the named mode
// ("四舍五入", "五舍六入", "三舍四入", "二舍三入", "一舍二入"; any other name rounds plainly).
QString RoundByMode(int decimals, const QString& mode, double value);
QString RoundByMode(int decimals, const QString& mode, const Decimal& value);
// The value that RoundByMode writes.
Decimal RoundedByMode(int decimals, const QString& mode, const Decimal& value);
// "1,234.50", "￥1,234.50"; 0 decimals "1,235"; 10 decimals up to two without trailing zeros.
QString FormatMoneyText(int decimals, bool withCurrencySign, double value);
QString FormatMoneyText(int decimals, bool withCurrencySign, const Decimal& value);

// "壹仟贰佰叁拾肆元伍角整"; empty for a zero amount.
QString CapitalAmountText(const QString& amount);
QString CapitalDigit(int digit);
QString CapitalGroupText(const QString& digits);
QString CapitalIntegerText(const QString& digits);
QString CapitalFractionText(const QString& fraction);
