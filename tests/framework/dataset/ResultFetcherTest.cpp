#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "framework/dataset/DataSet.h"
#include "foundation/NamedParameters.h"
#include "framework/dataset/PostgresFetcher.h"
#include "framework/dataset/SqliteFetcher.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// What each engine's reader makes of the column types the schema and the windows use.
class ResultFetcherTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        const bool pg = engine() == Engine::PostgreSQL;
        exec(QString("CREATE TABLE KINDS (K VARCHAR(4) PRIMARY KEY, B BOOLEAN, M NUMERIC(24,4), N NUMERIC, "
                     "F DOUBLE PRECISION, I BIGINT, W VARCHAR(7), C CHAR(3), D DATE, T %1, P %2, X TEXT)")
                 .arg(pg ? "TIMESTAMP" : "DATETIME", pg ? "BYTEA" : "BLOB"));
        exec("INSERT INTO KINDS VALUES ('a', ?, 12.345, 0.5, 0.25, 9007199254740993, '中文', 'ab', '2007-05-03', "
             "'2007-05-04 10:20:30', ?, 'x?y')",
             {true, QByteArray("\x00\x01\xff\\", 4)});
        exec("INSERT INTO KINDS (K, B) VALUES ('b', ?)", {false});
    }

    // The stored text of a cell, as every reader of stored bytes sees it.
    QString storedText(TDataSet& set, int row, const QString& field)
    {
        return QString::fromUtf8(set.storedCell(row, set.fieldIndex(field)).bytes());
    }
};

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
    const Case cases[] = {
        {"K", FieldKind::Text, 0, 4},     {"B", FieldKind::Boolean, 0, 0}, {"M", FieldKind::Money, 4, 0},
        {"N", FieldKind::Float, 0, 0},    {"F", FieldKind::Float, 0, 0},   {"I", FieldKind::Integer, 0, 0},
        {"W", FieldKind::Text, 0, 7},     {"C", FieldKind::Text, 0, 3},    {"D", FieldKind::Date, 0, 0},
        {"T", FieldKind::Date, 0, 0},     {"P", FieldKind::Blob, 0, 0},    {"X", FieldKind::Text, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const int index = set.fieldIndex(c.field);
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
    EXPECT_EQ(storedText(set, 0, "B"), "1");
    EXPECT_EQ(storedText(set, 1, "B"), "0");
    EXPECT_TRUE(set.fieldByName("B").asBoolean());
    EXPECT_EQ(set.fieldByName("M").asString(), "12.345");
    EXPECT_EQ(set.fieldByName("I").asInteger(), 9007199254740993LL);  // beyond a double's integers
    EXPECT_EQ(set.fieldByName("W").asString(), "中文");
    EXPECT_EQ(storedText(set, 0, "D"), "2007-05-03");
    EXPECT_EQ(storedText(set, 0, "T"), "2007-05-04 10:20:30");
    EXPECT_EQ(set.fieldByName("T").asDateTime(), QDateTime(QDate(2007, 5, 4), QTime(10, 20, 30)));
    EXPECT_EQ(set.fieldByName("P").asBlob(), QByteArray("\x00\x01\xff\\", 4));
    EXPECT_EQ(set.fieldByName("X").asString(), "x?y");
    set.next();
    for (const char* field : {"M", "N", "F", "I", "W", "D", "T", "P", "X"}) {
        SCOPED_TRACE(field);
        EXPECT_TRUE(set.storedCell(1, set.fieldIndex(field)).null);
    }
}

TEST_P(ResultFetcherTest, BoundValuesOfEveryTypeFindTheRow)
{
    struct Case {
        const char* condition;
        QVariant value;
    };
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
        ASSERT_EQ(set.recordCount(), 1);
        EXPECT_EQ(set.fieldByName("K").asString(), "a");
    }
}

TEST_P(ResultFetcherTest, NullParametersGoAsNull)
{
    TDataSet set;
    set.setSql("SELECT K FROM KINDS WHERE COALESCE(:W, 'none') = 'none' AND K = :K");
    set.setParamValue("W", QVariant(QMetaType(QMetaType::QString)));
    set.setParamValue("K", "b");
    set.open();
    ASSERT_EQ(set.recordCount(), 1);
    EXPECT_EQ(set.fieldByName("K").asString(), "b");
}

TEST_P(ResultFetcherTest, ReadsInsideTheOpenTransaction)
{
    {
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
            EXPECT_EQ(e.statement(), c.sql);
        }
        EXPECT_EQ(set.state(), DataSetState::Inactive);
    }
}

TEST_P(ResultFetcherTest, ZonedTimesLoseTheirOffset)
{
    if (engine() != Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite has no zoned times";
    exec("SET TIME ZONE INTERVAL '-03:30' HOUR TO MINUTE");
    exec("CREATE TABLE ZONED (Z TIMESTAMPTZ, Y TIMETZ)");
    exec("INSERT INTO ZONED VALUES ('2007-05-04 10:20:30.5-03:30', '10:20:30+08')");
    TDataSet set;
    set.setSql("SELECT Z, Y FROM ZONED");
    set.open();
    ASSERT_EQ(set.recordCount(), 1);
    EXPECT_EQ(set.fieldDef(0).kind, FieldKind::Date);
    EXPECT_EQ(QString::fromUtf8(set.storedCell(0, 0).bytes()), "2007-05-04 10:20:30.5");
    EXPECT_EQ(QString::fromUtf8(set.storedCell(0, 1).bytes()), "10:20:30");
    EXPECT_EQ(set.fieldByName("Z").asDateTime(), QDateTime(QDate(2007, 5, 4), QTime(10, 20, 30, 500)));
}

TEST_P(ResultFetcherTest, ExpressionsKeepTheFractionsOfLaterRows)
{
    // Sums per group: the first group's sum is whole, a later one's not; a group of nulls first.
    exec("CREATE TABLE PARTS (G VARCHAR(2), V NUMERIC(24,4))");
    exec("INSERT INTO PARTS VALUES ('a', NULL), ('b', 2), ('c', 30.5), ('c', 1)");
    TDataSet set;
    set.setSql("SELECT G, SUM(COALESCE(V, 0)) AS S, SUM(V) AS N FROM PARTS GROUP BY G ORDER BY G");
    set.open();
    ASSERT_EQ(set.recordCount(), 3);
    set.last();
    EXPECT_EQ(set.fieldByName("S").asDecimal(), *Decimal::fromText("31.5"));
    EXPECT_EQ(set.fieldByName("N").asDecimal(), *Decimal::fromText("31.5"));
    set.moveTo(1);
    EXPECT_EQ(set.fieldByName("N").asDecimal(), Decimal(2));
}

TENEMO_ON_EVERY_ENGINE(ResultFetcherTest);

TEST(NumberedPlaceholders, QuotedMarksStay)
{
    struct Case {
        const char* sql;
        const char* expected;
    };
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
