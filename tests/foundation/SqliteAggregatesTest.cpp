// The aggregates registered on SQLite connections, on values of every storage class.
#include "foundation/SqliteDecimalSum.h"
#include "foundation/SqliteLatestValue.h"

#include <charconv>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

class SqliteAggregatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
        ASSERT_EQ(RegisterDecimalSum(m_db), SQLITE_OK);
        ASSERT_EQ(RegisterLatestValue(m_db), SQLITE_OK);
        // No declared types: every value keeps the class its literal gives.
        exec("CREATE TABLE V (G INTEGER, X, O, T)");
    }
    void TearDown() override { sqlite3_close(m_db); }

    void exec(const std::string& sql)
    {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << error;
    }

    // "class:value" of the aggregate over a group's rows, a REAL by its shortest text, so that its
    // every bit shows, a blob in hex; or "error:message".
    std::string resultOf(const std::string& aggregate, int group)
    {
        const std::string sql = "SELECT " + aggregate + " FROM V WHERE G = " + std::to_string(group);
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
        std::string result;
        if (sqlite3_step(statement) != SQLITE_ROW) {
            result = std::string("error:") + sqlite3_errmsg(m_db);
        } else {
            switch (sqlite3_column_type(statement, 0)) {
            case SQLITE_INTEGER:
                result = "integer:" + std::to_string(sqlite3_column_int64(statement, 0));
                break;
            case SQLITE_FLOAT: {
                char digits[32];
                const auto end = std::to_chars(digits, digits + sizeof digits, sqlite3_column_double(statement, 0)).ptr;
                result = "real:" + std::string(digits, end);
                break;
            }
            case SQLITE_TEXT:
                result = "text:" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
                break;
            case SQLITE_BLOB: {
                result = "blob:";
                const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 0));
                for (int i = 0; i < sqlite3_column_bytes(statement, 0); ++i)
                    result += "0123456789abcdef"[bytes[i] >> 4] + std::string(1, "0123456789abcdef"[bytes[i] & 15]);
                break;
            }
            default:
                result = "null";
            }
        }
        sqlite3_finalize(statement);
        return result;
    }

    sqlite3* m_db = nullptr;
};

// Where the sum in units of the scale and the exact decimal meet: the result's class and value
// are the decimal's in every case.
TEST_F(SqliteAggregatesTest, DecimalSumsOfValuesOnAndOffTheScale)
{
    struct Case {
        int scale;
        std::vector<const char*> values;  // SQL literals, in the order summed
        const char* expected;
    };
    const Case cases[] = {
        // One unit of the last place beyond the scale, before, after and between values on it.
        {2, {"10.35", "0.001"}, "real:10.35"},
        {2, {"0.001", "10.35"}, "real:10.35"},
        {2, {"10.35", "0.01"}, "real:10.36"},
        {2, {"1.23", "0.005"}, "real:1.24"},
        {2, {"-1.23", "-0.005"}, "real:-1.24"},
        {2, {"0.015"}, "real:0.02"},
        {2, {"10.350000000000001", "0.65"}, "real:11"},
        {2, {"0.29", "0.30000000000000004", "-0.59"}, "real:0"},
        {2, {"0.1", "0.2", "-0.3"}, "real:0"},
        {2, {"-0.0"}, "real:0"},
        {2, {"0", "0.0", "NULL"}, "real:0"},
        {2, {"NULL"}, "null"},
        // Integers with and without a scale; REALs that are whole.
        {0, {"2.0", "3"}, "integer:5"},
        {0, {"2.5", "1", "NULL"}, "integer:4"},
        {-1, {"14.5", "1"}, "integer:16"},
        {2, {"3", "0.25", "-1"}, "real:2.25"},
        // The 64-bit limit, of the values and of the sum in units.
        {0, {"9223372036854775807", "-1"}, "integer:9223372036854775806"},
        {0, {"9223372036854775807", "1"}, "text:9223372036854775808"},
        {0, {"-9223372036854775808"}, "text:-9223372036854775808"},
        {2, {"9223372036854775807"}, "text:9223372036854775807"},
        {2, {"92233720368547758", "1"}, "text:92233720368547759"},
        {2, {"90000000000000000", "90000000000000000"}, "real:1.8e+17"},
        // 15 digits and one more.
        {0, {"999999999999999", "1"}, "integer:1000000000000000"},
        {2, {"9999999999999.99", "0.01"}, "real:1e+13"},
        {2, {"9999999999999.99", "9999999999999.99", "9999999999999.99"}, "text:29999999999999.97"},
        {2, {"999999999999.999"}, "real:1e+12"},
        // Texts, and values far beyond the units, where the decimal's own rounding shows.
        {2, {"1.5", "2", "'0.25'"}, "real:3.75"},
        {2, {"0.1", "'0.2'", "0.3"}, "real:0.6"},
        {2, {"'abc'", "1", "NULL"}, "real:1"},
        {1, {"' 2.5 '", "0.25"}, "real:2.8"},
        {2, {"0.5", "0.25", "'123456789012345678901234567890123.456'"}, "text:123456789012345678901234567890124.21"},
        {2, {"1", "1e300", "-1e300"}, "real:0"},
        {2, {"1e20", "0.01"}, "text:100000000000000000000.01"},
        {16, {"0.1", "0.2"}, "real:0.3"},
        {2, {"1.5", "9e999"}, "error:DECIMAL_SUM: a value is not a finite number"},
    };
    for (int group = 0; group < static_cast<int>(std::size(cases)); ++group)
        for (const char* value : cases[group].values)
            exec("INSERT INTO V (G, X) VALUES (" + std::to_string(group) + ", " + value + ")");
    for (int group = 0; group < static_cast<int>(std::size(cases)); ++group) {
        const Case& c = cases[group];
        std::string values;
        for (const char* value : c.values)
            values += std::string(values.empty() ? "" : ", ") + value;
        EXPECT_EQ(resultOf("DECIMAL_SUM(X, " + std::to_string(c.scale) + ")", group), c.expected) << values << " at scale " << c.scale;
    }
}

// The kept row's value comes back as it was, texts and blobs of any length included.
TEST_F(SqliteAggregatesTest, LatestValuesKeepTheirClassAndBytes)
{
    const std::string a40(40, 'a');
    struct Row {
        std::string value, order, tie;  // SQL literals
    };
    struct Case {
        std::vector<Row> rows;  // in the order read
        std::string expected;
    };
    const Case cases[] = {
        {{{"'" + std::string(40, 'x') + "'", "1", "1"}, {"'" + std::string(50, 'y') + "'", "2", "1"}}, "text:" + std::string(50, 'y')},
        {{{"'" + std::string(50, 'y') + "'", "1", "1"}, {"'" + std::string(35, 'z') + "'", "2", "1"}, {"'short'", "0", "9"}},
         "text:" + std::string(35, 'z')},
        {{{"'first'", "'" + a40 + "2'", "1"}, {"'second'", "'" + a40 + "1'", "9"}}, "text:first"},
        {{{"'first'", "5", "'" + a40 + "1'"}, {"'second'", "5", "'" + a40 + "2'"}, {"'third'", "5", "'" + a40 + "2'"}},
         "text:second"},
        {{{"x'00ff'", "'2024-01-31'", "'O1'"}, {"1.5", "'2024-01-15'", "'O2'"}}, "blob:00ff"},
        {{{"x''", "1", "1"}}, "blob:"},
        {{{"''", "1", "1"}}, "text:"},
        {{{"7", "4.5", "1"}, {"1.5", "5", "1"}}, "real:1.5"},
        {{{"7", "'1'", "1"}, {"1.5", "5", "1"}, {"NULL", "NULL", "9"}}, "integer:7"},
        {{{"NULL", "'2024-02-01'", "1"}, {"3", "'2024-01-01'", "2"}}, "null"},
        {{{"NULL", "NULL", "1"}, {"4", "NULL", "2"}}, "integer:4"},
    };
    for (int group = 0; group < static_cast<int>(std::size(cases)); ++group)
        for (const Row& row : cases[group].rows)
            exec("INSERT INTO V VALUES (" + std::to_string(group) + ", " + row.value + ", " + row.order + ", " +
                 row.tie + ")");
    for (int group = 0; group < static_cast<int>(std::size(cases)); ++group)
        EXPECT_EQ(resultOf("LATEST_VALUE(X, O, T)", group), cases[group].expected) << "case " << group;
    EXPECT_EQ(resultOf("LATEST_VALUE(X, O, T)", -1), "null");
}

}  // namespace
