#pragma once
// The site-wide decimal places and rounding mode of money amounts, one row per setting name.

#include <QString>

inline constexpr const char* kChargeDecimalsName = "物业收费管理";

struct FormDecimals {
    int decimals = 1;
    QString roundMode = "四舍五入";
};

// A name without a row gives one decimal and "四舍五入"; a database error passes on.
FormDecimals GetFormDecimals(const QString& formName);
void GetFormDecimals(const QString& formName, int& decimals, QString& roundMode);
