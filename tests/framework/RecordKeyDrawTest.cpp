/*
 * Checks how the next number of a record key is found and reserved, against a table that SetUp
 * fills for each test. One test examines the select: its plan must be a range of the key's index,
 * and its result the largest stored number. The other two draw keys, which depends on the stored
 * rows and on a ledger of drawn keys kept per database name, so they clear that ledger before and
 * after.
 */
#include "foundation/Dialect.h"
#include "framework/RecordKeyDraw.h"
#include "framework/dataset/DataSet.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class RecordKeyDrawTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE KEYS (KEY_ID VARCHAR(20) NOT NULL PRIMARY KEY, OWNER_ID VARCHAR(4))");
        // Stores B2007050000 to B2007050299; arg() pads i with zeros to four places, so that text
        // order is number order.
        for (int i = 0; i < 300; ++i)
            exec("INSERT INTO KEYS VALUES (?, ?)", {QString("B200705%1").arg(i, 4, 10, QChar('0')), "O1"});
    }

    // The engine's plan of the select, one line a step.
    QString planOf(const TCounterSelect& select)
    {
        const bool pg = engine() == Engine::PostgreSQL;
        if (pg)
            exec("SET enable_seqscan = off");  // a table this small would be read whole anyway
        TDataSet plan;
        plan.setSql((pg ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") + select.sql);
        plan.setPositionalParams(select.values);
        plan.open();
        QStringList lines;
        // The step's text is the last column on both engines: SQLite puts its id columns before
        // it, PostgreSQL returns a single column.
        const int detail = plan.fieldCount() - 1;
        for (int row = 0; row < plan.recordCount(); ++row)
            lines << QString::fromUtf8(plan.storedCell(row, detail).bytes());
        return lines.join('\n');
    }
};

TEST_P(RecordKeyDrawTest, FixedWidthCountersAreAKeyRangeOfTheIndex)
{
    struct Case {
        const char* name;
        TCounterRequest request;
        QString largest;  // the stored number the draw continues from
    };
    // In the month case ten digits follow B; the period takes six, which leaves four for the
    // number: 0299. After B2007 six digits remain, 050299. Without a prefix nothing matches, as
    // the stored keys all begin with B.
    const Case cases[] = {
        {"month", {"B", "200705", 6, 10, {}, {}}, "0299"},
        {"no period", {"B2007", {}, 0, 6, {}, {}}, "050299"},
        {"no prefix", {{}, {}, 0, 11, {}, {}}, ""},
        {"with a condition", {"B", "200705", 6, 10, "OWNER_ID = ?", {"O1"}}, "0299"},
        {"condition met by none", {"B", "200705", 6, 10, "OWNER_ID = ?", {"O2"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TCounterSelect select = CounterSelect({kMainDatabaseName, "KEYS", "KEY_ID"}, c.request);
        const QString plan = planOf(select).toUpper();
        if (engine() == Engine::SQLite) {
            EXPECT_TRUE(plan.contains("SEARCH KEYS USING")) << plan.toStdString();
            // SQLite prints > and < for inclusive bounds too, so this shows that both ends limit
            // the search, not whether they are inclusive.
            EXPECT_TRUE(plan.contains("(KEY_ID>? AND KEY_ID<?)")) << plan.toStdString();
        } else {
            EXPECT_TRUE(plan.contains(QRegularExpression("INDEX COND: .*KEY_ID.* >="))) << plan.toStdString();
            EXPECT_FALSE(plan.contains("SEQ SCAN")) << plan.toStdString();
        }
        // The number starts after the prefix and period.
        const QString largest = SelectFirstValue(kMainDatabaseName, select.sql, select.values).toString();
        EXPECT_EQ(largest.mid(select.numberAt), c.largest);
    }
}

TEST_P(RecordKeyDrawTest, ConsecutiveDrawsFollowTheLedgerAndTheStoredKeys)
{
    ForgetDrawnKeys(kMainDatabaseName);
    const TKeyScope scope{kMainDatabaseName, "KEYS", "KEY_ID"};
    const TCounterRequest month{"B", "200705", 6, 10, {}, {}};
    TDrawnKey first;
    TDrawnKey second;
    EXPECT_EQ(DrawCounter(scope, month, first), "B2007050300");
    EXPECT_EQ(DrawCounter(scope, month, second), "B2007050301");
    ReleaseDrawnKey(second);
    // Another workstation stores the next value meanwhile: it is skipped.
    exec("INSERT INTO KEYS VALUES ('B2007050301', 'O2')");
    // 0300 is still held by first though no row has it, and 0301 was released but is now stored,
    // so 0302 is the next one free.
    TDrawnKey third;
    EXPECT_EQ(DrawCounter(scope, month, third), "B2007050302");
    ForgetDrawnKeys(kMainDatabaseName);
}

TEST_P(RecordKeyDrawTest, TypedKeysWithOtherCharactersInTheNumberAreNoCounterValues)
{
    ForgetDrawnKeys(kMainDatabaseName);
    // Each of these lies within the month's key range and length and outranks B2007050299 as text;
    // read as a number, "9,99" would leave no number of four digits.
    for (const char* typed : {"B20070509A9", "B2007059,99", "B200705099-"})
        exec("INSERT INTO KEYS VALUES (?, 'O3')", {QString(typed)});
    TDrawnKey drawn;
    EXPECT_EQ(DrawCounter({kMainDatabaseName, "KEYS", "KEY_ID"}, {"B", "200705", 6, 10, {}, {}}, drawn),
              "B2007050300");
    ForgetDrawnKeys(kMainDatabaseName);
}

TENEMO_ON_EVERY_ENGINE(RecordKeyDrawTest);

}  // namespace
