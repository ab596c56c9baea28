#pragma once
// Money texts, the five named rounding modes and Chinese capital amounts.

#include <QString>

double MoneyTextToFloat(const QString& text);
QString RoundByMode(int decimals, const QString& mode, double value);
QString FormatMoneyText(int decimals, bool withCurrencySign, double value);

QString CapitalAmountText(const QString& amount);
QString CapitalDigit(int digit);
QString CapitalGroupText(const QString& digits);
QString CapitalIntegerText(const QString& digits);
QString CapitalFractionText(const QString& fraction);
