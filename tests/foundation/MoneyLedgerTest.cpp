/*
 * Checks how a date and a closing day give a ledger month, and how a money type id is traced up to
 * its top-level type. LedgerMonthFor is tried as a plain calculation, while GetLedgerMonth takes
 * the closing day from the stored option and so runs against a database.
 */
#include "foundation/Errors.h"
#include "foundation/SessionOptions.h"
#include "foundation/MoneyLedger.h"
#include "foundation/SysOptions.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

struct MonthCase {
    int closingDay;
    const char* date;
    const char* label;
    const char* start;
    const char* end;
};

TEST(LedgerMonth, ClosingDayRules)
{
    // A date past the closing day belongs to the next month. A closing day the month lacks is cut
    // to its last day: with 30, February 2024 ends on the 29th, and 31 January already counts as
    // February. Closing day 0 gives calendar months.
    const MonthCase cases[] = {
        {0, "2024-05-10", "2024年05月", "05/01/2024", "05/31/2024"},
        {31, "2024-02-10", "2024年02月", "02/01/2024", "02/29/2024"},
        {25, "2024-05-25", "2024年05月", "04/26/2024", "05/25/2024"},
        {25, "2024-05-26", "2024年06月", "05/26/2024", "06/25/2024"},
        {25, "2024-12-28", "2025年01月", "12/26/2024", "01/25/2025"},
        {30, "2024-01-31", "2024年02月", "01/31/2024", "02/29/2024"},
        {30, "2024-02-15", "2024年02月", "01/31/2024", "02/29/2024"},
        {30, "2024-03-10", "2024年03月", "03/01/2024", "03/30/2024"},
        {5, "2024-03-07", "2024年04月", "03/06/2024", "04/05/2024"},
        {28, "2023-12-31", "2024年01月", "12/29/2023", "01/28/2024"},
    };
    for (const MonthCase& c : cases) {
        const LedgerMonth month = LedgerMonthFor(QDate::fromString(c.date, "yyyy-MM-dd"), c.closingDay);
        EXPECT_EQ(month.label.toStdString(), c.label) << c.closingDay << " " << c.date;
        EXPECT_EQ(month.startDate.toStdString(), c.start) << c.closingDay << " " << c.date;
        EXPECT_EQ(month.endDate.toStdString(), c.end) << c.closingDay << " " << c.date;
    }
}

class MoneyLedgerTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE SYS_ID_TABLE (NAME_ID VARCHAR(40) NOT NULL PRIMARY KEY, AUTO_ID VARCHAR(40))");
        exec("CREATE TABLE KX_MONEY_INTO_OUT_TYPE_TABLE (MONEY_TYPE_ID VARCHAR(16) PRIMARY KEY, PRIOR_ID "
             "VARCHAR(16), MONEY_TYPE_NAME VARCHAR(40), ORDER_ID INT)");
        const QString insert = "INSERT INTO KX_MONEY_INTO_OUT_TYPE_TABLE VALUES (?, ?, ?, 1)";
        // G001 has no row of its own, 005 is its own parent, and 006 and 007 point at each other,
        // so the climb must end on a missing parent and on a cycle.
        exec(insert, {"001", "G001", "收入"});
        exec(insert, {"001001", "001", "物业费"});
        exec(insert, {"001001001", "001001", "住宅"});
        exec(insert, {"005", "005", "自己"});
        exec(insert, {"006", "007", "环"});
        exec(insert, {"007", "006", "环"});
    }
};

TEST_P(MoneyLedgerTest, ClosingDayComesFromTheOptionOnEveryCall)
{
    QString label, start, end;
    ASSERT_TRUE(GetLedgerMonth("2024-05-26", label, start, end));
    EXPECT_EQ(label, "2024年05月");
    EXPECT_EQ(GAccountDay, 0);
    // Saving 25 moves the same date from May to June on the very next call.
    SaveSysOption(SysOption::AccountDay, "25");
    ASSERT_TRUE(GetLedgerMonth("2024-05-26", label, start, end));
    EXPECT_EQ(label, "2024年06月");
    EXPECT_EQ(start, "05/26/2024");
    EXPECT_EQ(GAccountDay, 25);
    EXPECT_THROW(GetLedgerMonth("2024-13-01", label, start, end), EConvertError);
}

TEST_P(MoneyLedgerTest, TopLevelType)
{
    const std::pair<const char*, const char*> cases[] = {
        {"001", "001"}, {"001001001", "001"}, {"G001", ""}, {"404", ""}, {"005", ""}, {"006", ""},
    };
    for (const auto& [id, top] : cases) {
        // The preset text shows that a failed lookup empties the result instead of leaving it
        // alone.
        QString result = "x";
        GetMoneyTypeTopLevel(id, result);
        EXPECT_EQ(result.toStdString(), top) << id;
    }
}

TENEMO_ON_EVERY_ENGINE(MoneyLedgerTest);

}  // namespace
