/*
 * Reads one settings row by name; the second function only unpacks the first one's result.
 */
#include "foundation/FormDecimals.h"

#include "foundation/Money.h"
#include "foundation/SqlHelpers.h"

#include <QSqlQuery>
#include <cmath>

FormDecimals GetFormDecimals(const QString& formName)
{
    auto query = OpenSelectQuery(kMainDatabaseName,
                                 "SELECT DECIMAL_NUMBER, SET_ABANDON FROM KX_DECIMAL_TABLE WHERE FORM_NAME = ?", {formName});
    // No row leaves the struct's member defaults standing.
    if (!query->isValid())
        return {};
    // Rounded, not cut: 1.9999 gives 2, where the cast alone gives 1.
    return {static_cast<int>(std::lround(MoneyTextToFloat(query->value(0).toString()))), query->value(1).toString()};
}

void GetFormDecimals(const QString& formName, int& decimals, QString& roundMode)
{
    const FormDecimals found = GetFormDecimals(formName);
    decimals = found.decimals;
    roundMode = found.roundMode;
}
