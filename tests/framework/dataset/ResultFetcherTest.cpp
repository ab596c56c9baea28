/*
 * Checks how a TDataSet turns query results from SQLite and PostgreSQL into field kinds, cell
 * bytes and typed values, and how bound parameters and engine errors are carried. The fixture's
 * SetUp creates table KINDS with a full row 'a' and a nearly empty row 'b', and tests then open
 * selects on it or on tables of their own. Raw cells are read by row number through storedCell(),
 * converted values from the current record through fieldByName(), so moving the record affects
 * only the latter. Tests that concern one engine skip themselves on the other. The closing suite
 * needs no database and checks how question marks become numbered placeholders.
 */
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "framework/dataset/DataSet.h"
#include "foundation/NamedParameters.h"
#include "framework/dataset/PostgresFetcher.h"
#include "framework/dataset/SqliteFetcher.h"
#include "support/TestDatabase.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>
#include <vector>

namespace {

// What each engine's reader makes of the column types the schema and the windows use.
class ResultFetcherTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        const bool pg = engine() == Engine::PostgreSQL;
        // Only T and P need a type name per engine. M declares a scale and N does not, and the
        // field kinds depend on that difference.
        exec(QString("CREATE TABLE KINDS (K VARCHAR(4) PRIMARY KEY, B BOOLEAN, M NUMERIC(24,4), N NUMERIC, "
                     "F DOUBLE PRECISION, I BIGINT, W VARCHAR(7), C CHAR(3), D DATE, T %1, P %2, X TEXT)")
                 .arg(pg ? "TIMESTAMP" : "DATETIME", pg ? "BYTEA" : "BLOB"));
        // The integer is 2^53 + 1, which a double would round to 9007199254740992. The text 'x?y'
        // holds a question mark that is no parameter, so just two values are bound. The blob is
        // given its length because it starts with a zero byte, where a plain C string would end.
        exec("INSERT INTO KINDS VALUES ('a', ?, 12.345, 0.5, 0.25, 9007199254740993, '中文', 'ab', '2007-05-03', "
             "'2007-05-04 10:20:30', ?, 'x?y')",
             {true, QByteArray("\x00\x01\xff\\", 4)});
        // Row 'b' sets only its key and the boolean; the other columns stay null for the null
        // checks.
        exec("INSERT INTO KINDS (K, B) VALUES ('b', ?)", {false});
    }

    // The stored text of a cell, as every reader of stored bytes sees it.
    QString storedText(TDataSet& set, int row, const QString& field)
    {
        // The bytes are decoded as UTF-8 with no check for null, so callers use it on cells known
        // to hold a value.
        return QString::fromUtf8(set.storedCell(row, set.fieldIndex(field)).bytes());
    }
};

// Exactly one of the two handles must be non-null for a connection. If both were null, the other
// tests could still pass through some generic path without touching the native readers.
TEST_P(ResultFetcherTest, EachEngineIsReadThroughItsNativeHandle)
{
    const bool pg = engine() == Engine::PostgreSQL;
    EXPECT_EQ(NativePostgresHandle(db()) != nullptr, pg);
    EXPECT_EQ(NativeSqliteHandle(db()) != nullptr, !pg);
}

TEST_P(ResultFetcherTest, ColumnTypesGiveTheFieldKinds)
{
    TDataSet set;
    set.setSql("SELECT * FROM KINDS ORDER BY K");
    set.open();
    struct Case {
        const char* field;
        FieldKind kind;
        int scale;
        int width;
    };
    // Expected kind, scale and width for each column. NUMERIC(24,4) becomes Money with scale 4 and
    // reports no width, while NUMERIC without a scale becomes Float. A width is expected only for
    // texts with a declared length, so X, a plain TEXT, has 0. Timestamps share the Date kind with
    // plain dates.
    const Case cases[] = {
        {"K", FieldKind::Text, 0, 4},     {"B", FieldKind::Boolean, 0, 0}, {"M", FieldKind::Money, 4, 0},
        {"N", FieldKind::Float, 0, 0},    {"F", FieldKind::Float, 0, 0},   {"I", FieldKind::Integer, 0, 0},
        {"W", FieldKind::Text, 0, 7},     {"C", FieldKind::Text, 0, 3},    {"D", FieldKind::Date, 0, 0},
        {"T", FieldKind::Date, 0, 0},     {"P", FieldKind::Blob, 0, 0},    {"X", FieldKind::Text, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const int index = set.fieldIndex(c.field);
        // Stops the test before a negative index reaches fieldDef().
        ASSERT_GE(index, 0);
        EXPECT_EQ(set.fieldDef(index).kind, c.kind);
        EXPECT_EQ(set.fieldDef(index).scale, c.scale);
        EXPECT_EQ(set.fieldDef(index).width, c.width);
    }
}

TEST_P(ResultFetcherTest, ValuesKeepTheirTextAndBytes)
{
    TDataSet set;
    set.setSql("SELECT * FROM KINDS ORDER BY K");
    set.open();
    ASSERT_EQ(set.recordCount(), 2);
    // Both engines must give booleans as "1" and "0", although PostgreSQL's own text for them is t
    // and f.
    EXPECT_EQ(storedText(set, 0, "B"), "1");
    EXPECT_EQ(storedText(set, 1, "B"), "0");
    EXPECT_TRUE(set.fieldByName("B").asBoolean());
    // The column has four decimals, yet the string is expected without the padding zero: 12.345,
    // not 12.3450.
    EXPECT_EQ(set.fieldByName("M").asString(), "12.345");
    EXPECT_EQ(set.fieldByName("I").asInteger(), 9007199254740993LL);  // beyond a double's integers
    EXPECT_EQ(set.fieldByName("W").asString(), "中文");
    EXPECT_EQ(storedText(set, 0, "D"), "2007-05-03");
    EXPECT_EQ(storedText(set, 0, "T"), "2007-05-04 10:20:30");
    EXPECT_EQ(set.fieldByName("T").asDateTime(), QDateTime(QDate(2007, 5, 4), QTime(10, 20, 30)));
    // Compared with an explicit length again, so the leading zero byte, the 0xff and the backslash
    // all count. The backslash matters because PostgreSQL's text forms of BYTEA use it as an
    // escape.
    EXPECT_EQ(set.fieldByName("P").asBlob(), QByteArray("\x00\x01\xff\\", 4));
    EXPECT_EQ(set.fieldByName("X").asString(), "x?y");
    set.next();
    // K and B are not in the list because row 'b' has values for them.
    for (const char* field : {"M", "N", "F", "I", "W", "D", "T", "P", "X"}) {
        SCOPED_TRACE(field);
        EXPECT_TRUE(set.storedCell(1, set.fieldIndex(field)).null);
    }
}

TEST_P(ResultFetcherTest, AWholeRowReadsAsItsCellsDo)
{
    // A text past 127 bytes takes a longer length header.
    exec("INSERT INTO KINDS (K, W, X) VALUES ('c', '', ?)", {QString(300, QChar(u'长'))});
    // Row 'c' adds two edge cases to the fixture's rows: an empty W, which must not read as null,
    // and an X long enough to need the longer header.
    TDataSet set;
    set.setSql("SELECT * FROM KINDS ORDER BY K");
    set.open();
    const int fields = set.fieldCount();
    // Two entries more than there are fields, so the call below is asked for more cells than the
    // row has.
    std::vector<CellView> cells(static_cast<std::size_t>(fields) + 2);
    for (int row = 0; row < set.recordCount(); ++row) {
        // The same vector is filled again for each row, so a null cell must overwrite the value
        // left there by the row before.
        set.storedRow(row, cells.data(), static_cast<int>(cells.size()));
        for (int column = 0; column < fields; ++column) {
            SCOPED_TRACE(QString("row %1 column %2").arg(row).arg(column).toStdString());
            // storedCell() serves as the reference: reading a whole row at once must give the same
            // null flag and the same bytes.
            const CellView alone = set.storedCell(row, column);
            const CellView& together = cells[static_cast<std::size_t>(column)];
            EXPECT_EQ(together.null, alone.null);
            EXPECT_EQ(together.bytes(), alone.bytes());
        }
        // Cells asked for beyond the row's fields are left as they were.
        EXPECT_TRUE(cells[static_cast<std::size_t>(fields)].null);
    }
    // After the loop the vector still holds the last row, which is 'c' by the ordering. Its X is
    // 300 characters of three UTF-8 bytes each, so 900 bytes.
    EXPECT_EQ(cells[static_cast<std::size_t>(set.fieldIndex("X"))].size, 900);
}

TEST_P(ResultFetcherTest, BoundValuesOfEveryTypeFindTheRow)
{
    struct Case {
        const char* condition;
        QVariant value;
    };
    // Each condition is true for row 'a' alone; in row 'b' the compared columns are null or
    // different. The last two put question marks inside quoted texts, one of them after a doubled
    // quote, so only the unquoted mark may take the bound value. Counting a quoted mark would
    // leave the statement with too many parameters.
    const Case cases[] = {
        {"K = ?", QString("a")},
        {"I = ?", QVariant(9007199254740993LL)},
        {"F = ?", QVariant(0.25)},
        {"B = ?", QVariant(true)},
        {"M = ?", QString("12.345")},
        {"D = ?", QVariant(QDate(2007, 5, 3))},
        {"T = ?", QVariant(QDateTime(QDate(2007, 5, 4), QTime(10, 20, 30)))},
        {"P = ?", QVariant(QByteArray("\x00\x01\xff\\", 4))},
        {"W = ?", QString("中文")},
        {"X = 'x?y' AND K = ?", QString("a")},
        {"X <> '?' AND 'it''s ?' <> K AND K = ?", QString("a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        TDataSet set;
        set.setSql(QString("SELECT K FROM KINDS WHERE ") + c.condition);
        set.setPositionalParams({c.value});
        set.open();
        // An empty result ends the test here, before the current record is read.
        ASSERT_EQ(set.recordCount(), 1);
        EXPECT_EQ(set.fieldByName("K").asString(), "a");
    }
}

TEST_P(ResultFetcherTest, NullParametersGoAsNull)
{
    TDataSet set;
    // The condition holds only if W arrives as a real null. Sent as an empty text, COALESCE would
    // return '' and no row would match.
    set.setSql("SELECT K FROM KINDS WHERE COALESCE(:W, 'none') = 'none' AND K = :K");
    // A variant made from a type alone is null but still knows that it is a string, so the binding
    // has a type to go by.
    set.setParamValue("W", QVariant(QMetaType(QMetaType::QString)));
    set.setParamValue("K", "b");
    set.open();
    ASSERT_EQ(set.recordCount(), 1);
    EXPECT_EQ(set.fieldByName("K").asString(), "b");
}

TEST_P(ResultFetcherTest, ReadsInsideTheOpenTransaction)
{
    {
        // The transaction is never committed, so its destructor undoes the insert. Inside the
        // block the row is visible only to a reader on the same connection; a fetcher that opened
        // its own would count 0.
        SqlTransaction transaction(kMainDatabaseName);
        exec("INSERT INTO KINDS (K) VALUES ('c')");
        TDataSet set;
        set.setSql("SELECT K FROM KINDS WHERE K = 'c'");
        set.open();
        EXPECT_EQ(set.recordCount(), 1);
    }  // rolled back
    TDataSet set;
    set.setSql("SELECT K FROM KINDS WHERE K = 'c'");
    set.open();
    EXPECT_EQ(set.recordCount(), 0);
}

TEST_P(ResultFetcherTest, FailuresCarryTheEngineCode)
{
    struct Case {
        const char* sql;
        const char* sqliteCode;
        const char* postgresCode;
    };
    // A null code means the engine accepts the statement and the case is passed over: SQLite
    // compares an integer column with a text without complaint, whereas PostgreSQL refuses the
    // conversion. SQLite gives the same general code 1 for a missing table and a missing column,
    // PostgreSQL a separate one for each.
    const Case cases[] = {
        {"SELECT * FROM NO_SUCH_TABLE", "1", "42P01"},
        {"SELECT NO_SUCH_COLUMN FROM KINDS", "1", "42703"},
        {"SELECT K FROM KINDS WHERE I = 'not a number' AND 1 = 1", nullptr, "22P02"},
    };
    for (const Case& c : cases) {
        const char* code = engine() == Engine::SQLite ? c.sqliteCode : c.postgresCode;
        if (!code)
            continue;
        SCOPED_TRACE(c.sql);
        TDataSet set;
        set.setSql(c.sql);
        try {
            set.open();
            FAIL() << "the select went through";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.nativeCode(), code);
            EXPECT_FALSE(e.engineText().isEmpty());
            // The exception must carry the statement as it was set, so that a report can show what
            // failed.
            EXPECT_EQ(e.statement(), c.sql);
        }
        // A failed open() must leave the set closed rather than half open.
        EXPECT_EQ(set.state(), DataSetState::Inactive);
    }
}

TEST_P(ResultFetcherTest, ZonedTimesLoseTheirOffset)
{
    if (engine() != Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite has no zoned times";
    // The session's zone equals the offset of the inserted value, so PostgreSQL shows the same
    // clock time again. The half hour makes the offset end in ":30", which the reader has to cut
    // off as a whole.
    exec("SET TIME ZONE INTERVAL '-03:30' HOUR TO MINUTE");
    exec("CREATE TABLE ZONED (Z TIMESTAMPTZ, Y TIMETZ)");
    exec("INSERT INTO ZONED VALUES ('2007-05-04 10:20:30.5-03:30', '10:20:30+08')");
    TDataSet set;
    set.setSql("SELECT Z, Y FROM ZONED");
    set.open();
    ASSERT_EQ(set.recordCount(), 1);
    EXPECT_EQ(set.fieldDef(0).kind, FieldKind::Date);
    EXPECT_EQ(QString::fromUtf8(set.storedCell(0, 0).bytes()), "2007-05-04 10:20:30.5");
    // A TIMETZ keeps the offset it was given, here +08. Only the offset is dropped; the time is
    // not converted to the session's zone.
    EXPECT_EQ(QString::fromUtf8(set.storedCell(0, 1).bytes()), "10:20:30");
    EXPECT_EQ(set.fieldByName("Z").asDateTime(), QDateTime(QDate(2007, 5, 4), QTime(10, 20, 30, 500)));
}

TEST_P(ResultFetcherTest, ExpressionsKeepTheFractionsOfLaterRows)
{
    // Sums per group: the first group's sum is whole, a later one's not; a group of nulls first.
    exec("CREATE TABLE PARTS (G VARCHAR(2), V NUMERIC(24,4))");
    exec("INSERT INTO PARTS VALUES ('a', NULL), ('b', 2), ('c', 30.5), ('c', 1)");
    TDataSet set;
    // By group, S is 0, 2 and 31.5 and N is null, 2 and 31.5. A kind or scale settled from the
    // first row alone would see a whole number or a null and could lose the .5 of group 'c'.
    set.setSql("SELECT G, SUM(COALESCE(V, 0)) AS S, SUM(V) AS N FROM PARTS GROUP BY G ORDER BY G");
    set.open();
    ASSERT_EQ(set.recordCount(), 3);
    set.last();
    EXPECT_EQ(set.fieldByName("S").asDecimal(), *Decimal::fromText("31.5"));
    EXPECT_EQ(set.fieldByName("N").asDecimal(), *Decimal::fromText("31.5"));
    // Records count from 0, so this is group 'b'.
    set.moveTo(1);
    EXPECT_EQ(set.fieldByName("N").asDecimal(), Decimal(2));
}

TEST_P(ResultFetcherTest, RealCellsKeepTheTextSqliteGivesThem)
{
    if (engine() == Engine::PostgreSQL)
        GTEST_SKIP() << "the text of a REAL cell is SQLite's";
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.5, 0.1, 0.2, 0.1 + 0.2, 10.35, -10.35, 1.0 / 3, -2.0 / 3,
                                  100.0, 120.5, 1e14, 1e15, -1e15, 1e16, 123456789012345.0, -123456789012345.0,
                                  999999999999999.0, 999999999999999.4, 999999999999999.5, 99999999999999.99,
                                  29999999999999.97, 12345678901234.5, 1234567890123.45, 0.123456789012345,
                                  0.1234567890123456, 0.9999999999999999, 99999.99999999999, 1e-4, -1e-4, 1.5e-4,
                                  9.99999999999999e-5, 0.0001234, 1e-5, -1e-5, 0.015, 0.00015, 5e-324,
                                  DBL_MIN, DBL_MAX, -DBL_MAX, HUGE_VAL, -HUGE_VAL, NAN, 9007199254740992.0,
                                  9007199254740993.0, 1e22, 1e23, 1.5e300, std::nextafter(10.35, 11.0),
                                  std::nextafter(10.35, 10.0), std::nextafter(0.1, 1.0), std::nextafter(1e-4, 0.0)};
    // Decimals of every length at every place, with their neighbours, and doubles of any bits.
    std::mt19937_64 random(62);
    // Each round adds four values. The first is a whole number of up to 17 digits divided by a
    // power of ten from 0 to 19, negative in odd rounds: 125 units over 10^2 give 1.25. Its two
    // nearest doubles follow, since shortest and rounded texts differ most easily there.
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17);
        const double units = static_cast<double>(random() % static_cast<unsigned long long>(std::pow(10.0, digits)));
        const double value = (i % 2 ? -units : units) / std::pow(10.0, static_cast<double>(random() % 20));
        values.insert(values.end(), {value, std::nextafter(value, HUGE_VAL), std::nextafter(value, -HUGE_VAL)});
        // Arbitrary bits read as a double also reach infinities, NaNs and very small numbers that
        // the decimal recipe cannot produce.
        const unsigned long long bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
    }
    sqlite3* handle = NativeSqliteHandle(db());
    // K is the value's index in the vector, so ordering by K makes row numbers and indexes agree.
    exec("CREATE TABLE REALS (K INTEGER PRIMARY KEY, V REAL)");
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(handle, "INSERT INTO REALS VALUES (?, ?)", -1, &insert, nullptr), SQLITE_OK);
    // One transaction spans the inserts, which saves a commit for each of more than 80000 rows.
    exec("BEGIN");
    for (std::size_t i = 0; i < values.size(); ++i) {
        sqlite3_bind_int64(insert, 1, static_cast<sqlite3_int64>(i));
        // SQLite stores a NaN as NULL, so those rows are expected to come back as null cells.
        sqlite3_bind_double(insert, 2, values[i]);
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
        // A statement that has been stepped must be reset before it takes new bindings.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    exec("COMMIT");

    // The stored column (whole numbers are kept as integers there) and values of expressions.
    for (const char* column : {"V", "V + 0", "-V"}) {
        SCOPED_TRACE(column);
        const std::string sql = std::string("SELECT ") + column + " AS V FROM REALS ORDER BY K";
        TDataSet set;
        set.setSql(QString::fromStdString(sql));
        set.open();
        ASSERT_EQ(set.recordCount(), static_cast<int>(values.size()));
        sqlite3_stmt* select = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(handle, sql.c_str(), -1, &select, nullptr), SQLITE_OK);
        // SQLite's own text is the reference. The second statement has the same SQL and ordering,
        // so its steps keep pace with the row numbers of the set.
        for (int row = 0; sqlite3_step(select) == SQLITE_ROW; ++row) {
            // This pointer is valid only until the next step, so the comparison is made within the
            // same turn of the loop.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const CellView cell = set.storedCell(row, 0);
            ASSERT_EQ(cell.null, text == nullptr) << values[static_cast<std::size_t>(row)];
            if (text) {
                ASSERT_EQ(cell.bytes().toStdString(), std::string(text)) << values[static_cast<std::size_t>(row)];
            }
        }
        sqlite3_finalize(select);
    }
}

TENEMO_ON_EVERY_ENGINE(ResultFetcherTest);

TEST(NumberedPlaceholders, QuotedMarksStay)
{
    struct Case {
        const char* sql;
        const char* expected;
    };
    // Marks inside single or double quotes stay and do not use up a number, so the first free mark
    // after them is still $1. Ten marks check that numbering goes on into two digits. A quote that
    // is never closed runs to the end of the text, and its mark stays too.
    const Case cases[] = {
        {"SELECT 1", "SELECT 1"},
        {"A = ? AND B = ?", "A = $1 AND B = $2"},
        {"A = '?' AND B = ?", "A = '?' AND B = $1"},
        {"A = 'it''s ?' AND \"odd?\" = ?", "A = 'it''s ?' AND \"odd?\" = $1"},
        {"A IN (?,?,?,?,?,?,?,?,?,?)", "A IN ($1,$2,$3,$4,$5,$6,$7,$8,$9,$10)"},
        {"A = 'open ?", "A = 'open ?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToNumberedPlaceholders(c.sql), c.expected) << c.sql;
}

}  // namespace
