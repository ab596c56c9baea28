/*
 * Checks the decimals and rounding mode read for a form against the seeded schema, on each engine
 * the suite runs with, including the fallback for a form that has no row.
 */
#include "foundation/FormDecimals.h"
#include "support/SchemaDatabase.h"

#include <gtest/gtest.h>

namespace {

class FormDecimalsTest : public SchemaDatabaseTest {};

TEST_P(FormDecimalsTest, ReadsTheSettingOrItsDefault)
{
    // A row whose number is NULL reads as 0 decimals, whereas a form without a row gets 1.
    exec("INSERT INTO KX_DECIMAL_TABLE (FORM_NAME, DECIMAL_NUMBER, SET_ABANDON) VALUES ('空', NULL, '三舍四入')");
    const std::tuple<const char*, int, const char*> cases[] = {
        {kChargeDecimalsName, 2, "四舍五入"},  // seeded with the schema
        {"没有", 1, "四舍五入"},
        {"空", 0, "三舍四入"},
    };
    for (const auto& [name, decimals, mode] : cases) {
        const FormDecimals found = GetFormDecimals(QString::fromUtf8(name));
        EXPECT_EQ(found.decimals, decimals) << name;
        EXPECT_EQ(found.roundMode.toStdString(), mode) << name;
    }
}

TENEMO_ON_EVERY_ENGINE(FormDecimalsTest);

}  // namespace
