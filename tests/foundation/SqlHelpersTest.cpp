/*
 * Checks the contracts of the SQL helpers: the shape and type of a result, what an empty result
 * turns into, which failures are thrown and which come back as false, and how values are bound and
 * read back. The parameterised tests start from the two rows that SetUp puts into T, so their
 * counts and the IDs they add depend on those rows. Statements reach the database by the
 * connection name in db, and expectations that differ between SQLite and PostgreSQL branch on
 * GetParam(). The pattern test works on strings alone and needs no database.
 */
#include "foundation/Decimal.h"
#include "foundation/Errors.h"
#include "foundation/PreparedStatement.h"
#include "foundation/SqlHelpers.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"
#include "support/NulText.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class SqlHelpersTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // AMOUNT is a text column on purpose: it has to hold money text with a thousands separator
        // and text that is no number at all.
        exec("CREATE TABLE T (ID INT PRIMARY KEY, NAME VARCHAR(20), AMOUNT VARCHAR(20))");
        exec("INSERT INTO T VALUES (1, 'a:b', '1,234.50')");
        exec("INSERT INTO T VALUES (2, 'x', 'abc')");
    }
    const QString db = kMainDatabaseName;
};

TEST_P(SqlHelpersTest, NoRowResultsDifferByHelper)
{
    const QString none = "SELECT NAME FROM T WHERE ID = 99";
    // No row gives an empty QString here, so a caller can't tell it from a stored empty text by
    // the value alone.
    QVariant value = SelectFirstValue(db, none);
    EXPECT_EQ(value.typeId(), QMetaType::QString);
    EXPECT_TRUE(value.toString().isEmpty());

    QVariant number = SelectFirstNumber(db, none);
    EXPECT_EQ(number.typeId(), QMetaType::Int);
    EXPECT_EQ(number.toInt(), 0);

    // The same missing row has three more forms: a null result from the row helper, an unassigned
    // one from the table helper, and the number 0 from the helper that reads a first text.
    EXPECT_TRUE(IsNullResult(SelectFirstRow(db, "SELECT ID, NAME FROM T WHERE ID = 99")));
    EXPECT_TRUE(IsUnassigned(AdoSelectRows({db}, none)));
    EXPECT_EQ(AdoSelectFirstText({db}, none), QVariant(0));

    TClientDataSet client;
    EXPECT_TRUE(IsUnassigned(ClientSelectRows(client, none)));
    EXPECT_EQ(ClientSelectFirstText(client, none), QVariant(0));
    EXPECT_EQ(ClientSelectFirstValue(client, none), QVariant(QString()));
}

TEST_P(SqlHelpersTest, FirstNumberReadsMoneyText)
{
    EXPECT_DOUBLE_EQ(SelectFirstNumber(db, "SELECT AMOUNT FROM T WHERE ID = 1").toDouble(), 1234.5);
    // Text that is no number counts as 0 but stays a Double, while a missing row gives an Int 0;
    // the type is what separates the two cases.
    EXPECT_EQ(SelectFirstNumber(db, "SELECT AMOUNT FROM T WHERE ID = 2").typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(SelectFirstNumber(db, "SELECT AMOUNT FROM T WHERE ID = 2").toDouble(), 0.0);
}

TEST_P(SqlHelpersTest, RowShapes)
{
    // The shape depends on the field count: one field comes back as the bare value, two as a list.
    // Code that adds a column to such a SELECT must change how it reads the result.
    EXPECT_EQ(SelectFirstRow(db, "SELECT NAME FROM T WHERE ID = 1").toString(), "a:b");
    const QVariantList row = SelectFirstRow(db, "SELECT ID, NAME FROM T WHERE ID = 1").toList();
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[0].toInt(), 1);
    EXPECT_EQ(row[1].toString(), "a:b");

    // One row of two fields is a 1 x 2 table, not a single value.
    const QVariantList table = AdoSelectRows({db}, "SELECT ID, NAME FROM T WHERE ID = 1").toList();
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(table[0].toList().size(), 2);
    // One row of one field is the value itself.
    EXPECT_EQ(AdoSelectRows({db}, "SELECT NAME FROM T WHERE ID = 2").toString(), "x");

    TClientDataSet client;
    const QVariantList all = ClientSelectRows(client, "SELECT ID, NAME FROM T ORDER BY ID").toList();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[1].toList()[1].toString(), "x");
    EXPECT_FALSE(client.active());  // closed, still the caller's
}

TEST_P(SqlHelpersTest, ParametersAreBoundNotPasted)
{
    // Pasted between quotes, this text would turn the condition into NAME = 'x' OR '1'='1', which
    // both rows meet. Bound, it is only a name that no row has, so the count is 0.
    const QString hostile = "x' OR '1'='1";
    EXPECT_EQ(SelectFirstValue(db, "SELECT COUNT(*) FROM T WHERE NAME = ?", {hostile}).toString(), "0");
    ASSERT_TRUE(ExecSqlText(db, "INSERT INTO T (ID, NAME) VALUES (?, ?)", {3, hostile}));
    EXPECT_EQ(SelectFirstValue(db, "SELECT NAME FROM T WHERE ID = ?", {3}).toString(), hostile);
    // Without parameters a colon is plain text.
    EXPECT_EQ(SelectFirstValue(db, "SELECT NAME FROM T WHERE NAME = 'a:b'").toString(), "a:b");
}

TEST_P(SqlHelpersTest, ErrorsAreSwallowedOrPassedAsContracted)
{
    // Records message boxes, so the empty list below shows that the helpers returning false also
    // stay silent.
    ScopedPresenter boxes;
    EXPECT_FALSE(ExecSqlText(db, "INSERT INTO T (ID) VALUES (1)"));  // duplicate key
    EXPECT_FALSE(ExecSqlText(db, "THIS IS NOT SQL"));
    TClientDataSet client;
    EXPECT_FALSE(ClientExecSqlText(client, "THIS IS NOT SQL"));
    EXPECT_TRUE(boxes->boxes.empty());

    EXPECT_THROW(SelectFirstValue(db, "SELECT NOPE FROM T"), EDatabaseError);
    EXPECT_THROW(OpenSelectQuery(db, "SELECT NOPE FROM T"), EDatabaseError);
    // Unlike ExecSqlText, this one throws on a bad statement, so the two can't be swapped without
    // changing the caller's error handling.
    EXPECT_THROW(AdoExecSqlText({db}, "THIS IS NOT SQL"), EDatabaseError);
    EXPECT_THROW(ClientSelectRows(client, "SELECT NOPE FROM T"), EDatabaseError);
}

TEST_P(SqlHelpersTest, OpenQueryBelongsToCallerAndStandsOnFirstRow)
{
    auto query = OpenSelectQuery(db, "SELECT ID FROM T ORDER BY ID");
    // The query already stands on row 1 when it is returned. A loop that began with next() would
    // skip that row.
    ASSERT_TRUE(query->isValid());
    EXPECT_EQ(query->value(0).toInt(), 1);
    EXPECT_TRUE(query->next());
    EXPECT_EQ(query->value(0).toInt(), 2);
}

TEST_P(SqlHelpersTest, PatternVariantsFormatProgramValues)
{
    // The arguments become part of the statement text, so a pattern has to supply its own quotes
    // around a text, as '%1' does below. The update comes first because both reads look for the
    // 'y' it writes.
    EXPECT_TRUE(ExecSqlFmt(db, "UPDATE T SET NAME = 'y' WHERE ID = %1", {2}));
    EXPECT_EQ(SelectFirstValueFmt(db, "SELECT NAME FROM T WHERE ID = %1", {2}).toString(), "y");
    EXPECT_EQ(SelectFirstRowFmt(db, "SELECT ID FROM T WHERE NAME = '%1'", {"y"}).toInt(), 2);
}

TEST_P(SqlHelpersTest, ATextWithANulIsRefusedBeforeTheStatement)
{
    const QString nul = withNul("a\0b");
    // Flattens the exception to "code text" for one comparison; a call that does not throw yields
    // "not refused", which then shows in the failure message.
    const auto refusal = [](const auto& run) -> std::string {
        try {
            run();
        } catch (const EDatabaseError& e) {
            return (e.nativeCode() + " " + e.engineText()).toStdString();
        }
        return "not refused";
    };
    const std::string expected = "22021 文本里不能有空字符(NUL)";
    EXPECT_EQ(refusal([&] { OpenSelectQuery(db, "SELECT ID FROM T WHERE NAME = ?", {nul}); }), expected);
    EXPECT_EQ(refusal([&] { SelectFirstValue(db, "SELECT ? FROM T", {nul}); }), expected);
    // This helper reports the refusal as false instead of throwing, and the count after it
    // confirms that no row 9 was written.
    EXPECT_FALSE(ExecSqlText(db, "INSERT INTO T (ID, NAME) VALUES (?, ?)", {9, nul}));
    EXPECT_EQ(SelectFirstValue(db, "SELECT COUNT(*) FROM T WHERE ID = 9").toInt(), 0);
    // Bytes may hold NUL; only texts are refused.
    EXPECT_NO_THROW(SelectFirstValue(db, "SELECT COUNT(*) FROM T WHERE ID = ?", {2}));
}

TEST(FormatSqlPattern, SubstitutesOncePerPlaceholder)
{
    struct Case {
        const char* pattern;
        QVariantList args;
        const char* expected;
    };
    // Placeholders take arguments by rank, not by number: in "%3 %7" the lower one gets "a" and
    // the higher "b", and %9 comes before %10. Inserted text is not scanned again, so the "%2"
    // inside "x%2" survives. A placeholder left without an argument stays as written, and a % with
    // no digit after it is plain text.
    const Case cases[] = {
        {"%1 %2", {"x%2", "y"}, "x%2 y"},
        {"%2-%1", {"a", "b"}, "b-a"},
        {"%1%1", {"%1"}, "%1%1"},
        {"%3 %7", {"a", "b"}, "a b"},
        {"%1 %2", {"a"}, "a %2"},
        {"100% %1", {5}, "100% 5"},
        {"%10/%9", {"nine", "ten"}, "ten/nine"},
        {"LIKE 'A%' AND ID = %1", {"%1%"}, "LIKE 'A%' AND ID = %1%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSqlPattern(c.pattern, c.args).toStdString(), c.expected) << c.pattern;
}

// Statements run on the engine's own handle bind and read as the Qt drivers did, and a kept
// statement outlives its connection being opened anew.
TEST_P(SqlHelpersTest, NativeStatementsBindAndReadAsTheDriversDid)
{
    exec("CREATE TABLE D (ID INT PRIMARY KEY, WHEN_DONE TIMESTAMP, NOTE VARCHAR(20), BYTES " +
         QString(GetParam() == Engine::SQLite ? "BLOB" : "BYTEA") + ")");
    // A null text or date binds as NULL, as Qt SQL binds it; an empty text stays a text.
    ASSERT_TRUE(ExecSqlText(db, "INSERT INTO D (ID, WHEN_DONE, NOTE, BYTES) VALUES (?, ?, ?, ?)",
                            {1, QVariant(QString()), QString(""), QByteArray("\x01\x00\x02", 3)}));
    ASSERT_TRUE(ExecSqlText(db, "INSERT INTO D (ID, WHEN_DONE, NOTE) VALUES (?, ?, ?)", {2, QDate(), QString()}));
    // Row 1 bound a null QString as its date and row 2 a null QDate, so both count. Only row 2 has
    // a null NOTE, since row 1 holds an empty text.
    EXPECT_EQ(SelectFirstValue(db, "SELECT COUNT(*) FROM D WHERE WHEN_DONE IS NULL").toInt(), 2);
    EXPECT_EQ(SelectFirstValue(db, "SELECT COUNT(*) FROM D WHERE NOTE IS NULL").toInt(), 1);
    EXPECT_EQ(SelectFirstRow(db, "SELECT BYTES FROM D WHERE ID = ?", {1}).toByteArray(), QByteArray("\x01\x00\x02", 3));

    ASSERT_TRUE(ExecSqlText(db, "UPDATE D SET WHEN_DONE = ? WHERE ID = ?", {QString("2024-05-06 07:08:09"), 1}));
    const QVariantList row = SelectFirstRow(db, "SELECT ID, WHEN_DONE, NOTE FROM D WHERE ID = ?", {1}).toList();
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[0].toInt(), 1);
    EXPECT_EQ(row[1].toDateTime(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    EXPECT_TRUE(IsNullResult(SelectFirstRow(db, "SELECT NOTE FROM D WHERE ID = ?", {2})));

    // The rows a write touched, and the engine's own code for a refused one.
    auto written = OpenSelectQuery(db, "UPDATE D SET NOTE = ? WHERE ID > ?", {QString("n"), 0});
    // ID > 0 matches both rows of D.
    EXPECT_EQ(written->numRowsAffected(), 2);
    try {
        AdoExecSqlText({db}, "INSERT INTO D (ID) VALUES (?)", {1});
        ADD_FAILURE() << "a duplicate key was written";
    } catch (const EDatabaseError& e) {
        // Each engine keeps its own code for a duplicate primary key: SQLite its extended result
        // code, PostgreSQL its SQLSTATE.
        EXPECT_EQ(e.nativeCode(), GetParam() == Engine::SQLite ? "1555" : "23505");
    }

    const QString kept = "SELECT NOTE FROM D WHERE ID = ?";
    // Runs the statement once before the connection closes, so that the identical text after
    // reopening meets a statement prepared on the old handle.
    EXPECT_EQ(SelectFirstValue(db, kept, {1}).toString(), "n");
    QSqlDatabase connection = QSqlDatabase::database(db, false);
    connection.close();
    ASSERT_TRUE(connection.open());
    EXPECT_EQ(SelectFirstValue(db, kept, {2}).toString(), "n");
}

// Money read back through the generic reads comes as the engine keeps it, never through a double:
// on PostgreSQL a NUMERIC of sixteen digits is read exact (a double gives 70368744177664.02), on
// SQLite, whose REAL keeps fifteen, every value that fits reads back as stored.
TEST_P(SqlHelpersTest, MoneyIsReadBackExactlyAsTheEngineKeepsIt)
{
    exec("CREATE TABLE M (ID INT PRIMARY KEY, MONEY NUMERIC(20,2))");
    exec("INSERT INTO M VALUES (1, 9999999999999.99)");
    exec("INSERT INTO M VALUES (2, 0.1)");
    QStringList stored{"9999999999999.99", "0.1"};
    if (GetParam() == Engine::PostgreSQL) {
        exec("INSERT INTO M VALUES (3, 70368744177664.01)");
        stored << "70368744177664.01";
    }
    for (int id = 1; id <= stored.size(); ++id) {
        SCOPED_TRACE(id);
        const QString sql = "SELECT MONEY FROM M WHERE ID = ?";
        // The IDs run from 1 in the order of the list, so row id is found at index id - 1.
        // Comparing as text makes a lost or rounded digit visible.
        const QString expected = stored[id - 1];
        EXPECT_EQ(SelectFirstValue(db, sql, {id}).toString(), expected);
        EXPECT_EQ(SelectFirstRow(db, sql, {id}).toString(), expected);
        EXPECT_EQ(OpenSelectQuery(db, sql, {id})->value(0).toString(), expected);
        const QVariantList row = SelectFirstRow(db, "SELECT ID, MONEY FROM M WHERE ID = ?", {id}).toList();
        ASSERT_EQ(row.size(), 2);
        EXPECT_EQ(row[1].toString(), expected);
        EXPECT_EQ(row[1].toDouble(), expected.toDouble());
    }
    // A sum the engine works out is read as exactly.
    if (GetParam() == Engine::PostgreSQL) {
        // Row 3 is left out: 9999999999999.99 + 0.1 = 10000000000000.09.
        EXPECT_EQ(SelectFirstValue(db, "SELECT SUM(MONEY) FROM M WHERE ID <> 3").toString(), "10000000000000.09");
    }
}

// A batch statement binds bytes, NULLs and exact numbers; what a run does not bind again stays as
// the last run bound it, and a text bound anew replaces it, as a number bound again after another
// value does.
TEST_P(SqlHelpersTest, APreparedBatchKeepsWhatItDoesNotBindAgain)
{
    const QSqlDatabase connection = QSqlDatabase::database(db, false);
    PreparedStatement insert(connection, "INSERT INTO T (ID, NAME, AMOUNT) VALUES (?, ?, ?)");
    insert.bindValue(0, 10);
    insert.bindText(1, QByteArrayView("张三"));
    // -12345 with exponent -3 is -12.345. Parameter positions count from 0.
    insert.bindDecimal(2, Decimal::fromParts(-12345, -3));
    EXPECT_EQ(insert.execWrite(), 1);
    // Only the ID is bound anew, so row 11 repeats the name and amount of row 10.
    insert.bindValue(0, 11);
    EXPECT_EQ(insert.execWrite(), 1);
    insert.bindValue(0, 12);
    insert.bindText(1, QByteArrayView(""));
    // The NULL carries over as well: row 13 binds no amount and stores null again. The empty name
    // bound with it must stay a text, which the "12||null" below shows.
    insert.bindNull(2);
    EXPECT_EQ(insert.execWrite(), 1);
    insert.bindValue(0, 13);
    insert.bindText(1, QByteArrayView("李四"));
    EXPECT_EQ(insert.execWrite(), 1);
    insert.bindValue(0, 14);
    insert.bindDecimal(2, Decimal::fromParts(-12345, -3));
    EXPECT_EQ(insert.execWrite(), 1);
    insert.bindValue(0, 15);
    // Text takes the place of the number in the same parameter, and row 16 then puts the number
    // back.
    insert.bindText(2, QByteArrayView("7"));
    EXPECT_EQ(insert.execWrite(), 1);
    insert.bindValue(0, 16);
    insert.bindDecimal(2, Decimal::fromParts(-12345, -3));
    EXPECT_EQ(insert.execWrite(), 1);

    QStringList rows;
    const auto read = OpenSelectQuery(db, "SELECT ID, NAME, AMOUNT FROM T WHERE ID >= 10 ORDER BY ID");
    // Starts from isValid() because the query already stands on its first row.
    for (bool row = read->isValid(); row; row = read->next())
        rows << read->value(0).toString() + "|" + (read->value(1).isNull() ? "null" : read->value(1).toString()) + "|" +
                    (read->value(2).isNull() ? "null" : read->value(2).toString());
    EXPECT_EQ(rows, (QStringList{"10|张三|-12.345", "11|张三|-12.345", "12||null", "13|李四|null", "14|李四|-12.345",
                                 "15|李四|7", "16|李四|-12.345"}));

    // A NUL byte is refused as a NUL in a text is, before the statement runs.
    try {
        // The length is given explicitly because a view built from the literal alone would end at
        // the NUL.
        insert.bindText(1, QByteArrayView("a\0b", 3));
        ADD_FAILURE() << "a NUL byte was bound";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.nativeCode(), kNulCharacterCode);
    }
    // Two rows from SetUp and seven from the batch; the refused binding added none.
    EXPECT_EQ(SelectFirstValue(db, "SELECT COUNT(*) FROM T").toInt(), 9);
}

TENEMO_ON_EVERY_ENGINE(SqlHelpersTest);

}  // namespace
