// A date column of the program's own schema (TEXT on SQLite) is a date to the dataset on every
// engine: typed dates are checked, kept in one form and compared as dates; a stored text that is no
// date shows as it is until the clerk changes it.
#include "foundation/Dialect.h"
#include "foundation/SqlHelpers.h"
#include "foundation/ValueCheck.h"
#include "framework/dataset/DataSet.h"
#include "support/SchemaDatabase.h"

#include <gtest/gtest.h>

namespace {

// Works on one table of the program's schema through a dataset that is already open when a test
// begins. Rooms are entered the way a clerk would, then read back both through the dataset and
// directly from the table.
class DateColumnTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        statements.insertSql = "INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_DATE_FIELD1, ROOM_DATE_FIELD2) "
                               "VALUES (:ROOM_RECORD_ID, :ROOM_TYPE_ID, :ROOM_DATE_FIELD1, :ROOM_DATE_FIELD2)";
        // CLIENT_NAME can be changed here but is not part of the insert, so a new room starts with
        // it NULL.
        statements.modifySql = "UPDATE KX_ROOM_TABLE SET ROOM_DATE_FIELD1 = :ROOM_DATE_FIELD1, "
                               "ROOM_DATE_FIELD2 = :ROOM_DATE_FIELD2, CLIENT_NAME = :CLIENT_NAME "
                               "WHERE ROOM_RECORD_ID = :OLD_ROOM_RECORD_ID";
        reopen();
    }

    void reopen()
    {
        // Closing first makes the open read the rows afresh, so what a test sees afterwards comes
        // from the database and not from the cache.
        rooms.close();
        rooms.setSql("SELECT ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_DATE_FIELD1, ROOM_DATE_FIELD2, CLIENT_NAME "
                     "FROM KX_ROOM_TABLE ORDER BY ROOM_RECORD_ID");
        rooms.updateObject = &statements;
        rooms.open();
        // Set again after each open. The refusals for this column are expected to start with this
        // label, while ROOM_DATE_FIELD2 is left without one.
        rooms.fieldDisplay(rooms.fieldIndex("ROOM_DATE_FIELD1")).label = "入住日期";
    }

    // The refusal's text, or empty when the new room was written.
    QString enter(const QString& id, const QString& typed)
    {
        rooms.append();
        rooms.fieldByName("ROOM_RECORD_ID").setAsString(id);
        rooms.fieldByName("ROOM_TYPE_ID").setAsString("001");
        rooms.fieldByName("ROOM_DATE_FIELD1").setAsString(typed);
        // Post and apply share the try because either may refuse the value. Other exceptions are
        // not caught and fail the test.
        try {
            rooms.post();
            rooms.applyUpdates();
        } catch (const EValueRefused& e) {
            // A refusal in post leaves the insert open, and one in applyUpdates leaves the row in
            // the cache. Both are cleared, so the next room starts from a dataset with nothing
            // pending.
            if (rooms.isEditing())
                rooms.cancel();
            rooms.cancelUpdates();
            return e.engineText();
        }
        return {};
    }

    // The stored cell as the engine gives it back as text.
    QString storedText(const QString& id, const QString& column = "ROOM_DATE_FIELD1")
    {
        // SQLite stores the date as text already. On PostgreSQL the engine does the cast, so the
        // result is its own form with the time, such as 2024-02-29 00:00:00.
        const QString cell = engine() == Engine::SQLite ? column : QString("CAST(%1 AS TEXT)").arg(column);
        return SelectFirstValue(kMainDatabaseName, QString("SELECT %1 FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ?").arg(cell),
                                {id})
            .toString();
    }

    int count(const QString& condition, const SqlParams& params = {})
    {
        // The condition is joined into the SQL as it stands; values belong in the parameters.
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TABLE WHERE " + condition, params).toInt();
    }

    TUpdateSql statements;
    TDataSet rooms;
};

TEST_P(DateColumnTest, TheSchemasDateColumnsAreDatesOnEveryEngine)
{
    EXPECT_EQ(rooms.fieldDef(rooms.fieldIndex("ROOM_DATE_FIELD1")).kind, FieldKind::Date);
    EXPECT_EQ(rooms.fieldDef(rooms.fieldIndex("CLIENT_NAME")).kind, FieldKind::Text);
}

TEST_P(DateColumnTest, TypedDatesAreStoredAsTheSameRealDateOrRefusedByName)
{
    struct Case {
        QString typed;
        const char* shown;    // what the field gives back after a fresh read; null when refused
        const char* sqlite;   // the stored text on SQLite
        const char* postgres; // the stored value on PostgreSQL, as text
    };
    // The first five are accepted and the rest refused. 2024 is a leap year and 2023 is not, so
    // the 29th of February is a date only in the former. Missing zeros, outer spaces and a T
    // before the time are brought to one form, and missing seconds become 00.
    const Case cases[] = {
        {"2024-02-29", "2024-02-29", "2024-02-29", "2024-02-29 00:00:00"},
        {"2024-2-9", "2024-02-09", "2024-02-09", "2024-02-09 00:00:00"},
        {" 2024-12-31 ", "2024-12-31", "2024-12-31", "2024-12-31 00:00:00"},
        {"2024-02-29 10:20:30", "2024-02-29 10:20:30", "2024-02-29 10:20:30", "2024-02-29 10:20:30"},
        {"2024-02-29T08:05", "2024-02-29 08:05:00", "2024-02-29 08:05:00", "2024-02-29 08:05:00"},
        {"2024-02-30", nullptr, nullptr, nullptr},
        {"2023-02-29", nullptr, nullptr, nullptr},
        {"0000-00-00", nullptr, nullptr, nullptr},
        {"2024-13-45", nullptr, nullptr, nullptr},
        {"abc", nullptr, nullptr, nullptr},
        {"2024-02-29 25:00", nullptr, nullptr, nullptr},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Keys sort as text, and the read-back below takes the last row as the one just entered.
        // That holds for the accepted R1 to R5, but with R10 stored as well, R9 would still come
        // last.
        const QString key = QString("R%1").arg(++id);
        const QString refusal = enter(key, c.typed);
        // A null in the shown column marks a value that must be refused.
        if (!c.shown) {
            EXPECT_EQ(refusal, "入住日期是错误的数据");
            EXPECT_EQ(count("ROOM_RECORD_ID = ?", {key}), 0) << "nothing stored on a refusal";
            continue;
        }
        ASSERT_EQ(refusal, "");
        EXPECT_EQ(storedText(key), engine() == Engine::SQLite ? c.sqlite : c.postgres);
        // Reads the room back from the table, as the cached row might still hold what was typed.
        reopen();
        ASSERT_TRUE(rooms.fieldIndex("ROOM_DATE_FIELD1") >= 0);
        rooms.last();
        EXPECT_EQ(rooms.fieldByName("ROOM_RECORD_ID").asString(), key);
        EXPECT_EQ(rooms.fieldByName("ROOM_DATE_FIELD1").asString(), c.shown);
    }
}

TEST_P(DateColumnTest, DateFiltersCompareTheStoredFormAsDates)
{
    // Kept as typed, 2024-2-9 would sort after 2024-02-10 as text, because "2" is greater than
    // "0". The comparisons below work on SQLite because it is stored as 2024-02-09.
    ASSERT_EQ(enter("R1", "2024-2-9"), "");
    ASSERT_EQ(enter("R2", "2024-02-10 09:00:00"), "");
    ASSERT_EQ(enter("R3", "2024-2-11"), "");
    const SqlDialect dialect = SqlDialect::of(kMainDatabaseName);
    const QString day = dialect.dateOnly("ROOM_DATE_FIELD1");
    EXPECT_EQ(count(day + " < ?", {"2024-02-10"}), 1) << "the 9th is before the 10th";
    EXPECT_EQ(count(day + " = ?", {"2024-02-10"}), 1) << "a date-time falls on its day";
    // The 10th, with its time cut off, and the 11th.
    EXPECT_EQ(count(day + " >= ?", {"2024-02-10"}), 2);
    // The day is compared as a number, so the stored 09 has to give 9.
    EXPECT_EQ(count(dialect.dayOf("ROOM_DATE_FIELD1") + " = 9"), 1);
}

TEST_P(DateColumnTest, AStoredTextThatIsNoDateShowsAsItIsAndIsRefusedOnlyWhenChanged)
{
    if (engine() != Engine::SQLite)
        GTEST_SKIP() << "only SQLite keeps a text that is no date in a date column";
    // Written by SQL directly, as the dataset would refuse this date.
    exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_DATE_FIELD1) VALUES ('OLD', '001', '2024-2-30')");
    reopen();
    rooms.first();
    EXPECT_EQ(rooms.fieldByName("ROOM_DATE_FIELD1").asString(), "2024-2-30");

    rooms.edit();
    rooms.fieldByName("CLIENT_NAME").setAsString("张三");
    rooms.post();
    // Only CLIENT_NAME changed, so the bad date is neither checked nor rewritten.
    rooms.applyUpdates();
    EXPECT_EQ(storedText("OLD"), "2024-2-30") << "another field's change leaves it alone";

    rooms.edit();
    rooms.fieldByName("ROOM_DATE_FIELD1").setAsString("2024-13-01");
    rooms.post();
    try {
        rooms.applyUpdates();
        ADD_FAILURE() << "a changed date that is no date was written";
    } catch (const EValueRefused& e) {
        EXPECT_EQ(e.engineText(), "入住日期是错误的数据");
    }
    // Without this the refused date would still be pending when the next edit is applied.
    rooms.cancelUpdates();
    EXPECT_EQ(storedText("OLD"), "2024-2-30");

    rooms.edit();
    rooms.fieldByName("ROOM_DATE_FIELD1").setAsString("2024-3-1");
    rooms.post();
    rooms.applyUpdates();
    EXPECT_EQ(storedText("OLD"), "2024-03-01");
}

TEST_P(DateColumnTest, RefusalsOfFieldsWithoutALabelTakeTheCaptionFoundForThem)
{
    // Asked for fields that have no label. An empty answer means that no caption was found, and
    // the refusal then falls back on the field's name.
    rooms.captionOf = [](const QString& field) { return field == "CLIENT_NAME" ? QString("业主名称") : QString(); };
    ASSERT_EQ(enter("R1", "2024-01-01"), "");
    struct Case {
        const char* field;
        QString typed;
        QString refusal;
    };
    // The limit is 30 bytes, not characters: 31 letters exceed it, and so do 16 Chinese characters
    // at two bytes each, 32 in all. The third text ends in half of a surrogate pair, which stands
    // for no character.
    const Case cases[] = {
        {"CLIENT_NAME", QString(31, u'x'), "业主名称太长,最多30个字节"},
        {"CLIENT_NAME", QString(16, QChar(0x4E2D)), "业主名称太长,最多30个字节"},
        {"CLIENT_NAME", QString("a") + QChar(0xDC00), "业主名称含有无效的字符"},
        {"ROOM_DATE_FIELD2", "2024-02-30", "ROOM_DATE_FIELD2是错误的数据"},  // nothing found: its name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        rooms.first();
        rooms.edit();
        rooms.fieldByName(c.field).setAsString(c.typed);
        try {
            rooms.post();
            rooms.applyUpdates();
            ADD_FAILURE() << "written";
        } catch (const EValueRefused& e) {
            EXPECT_EQ(e.engineText(), c.refusal);
        }
        // The same two-step clean-up as in enter, since either call may have refused.
        if (rooms.isEditing())
            rooms.cancel();
        rooms.cancelUpdates();
        // The one room still has both columns NULL, so nothing of the refused text was written and
        // the next case starts from the same row.
        EXPECT_EQ(count("CLIENT_NAME IS NULL AND ROOM_DATE_FIELD2 IS NULL"), 1);
    }
}

TEST_P(DateColumnTest, AnEmptyRequiredColumnIsSaidAsTheRequiredField)
{
    rooms.fieldDisplay(rooms.fieldIndex("ROOM_TYPE_ID")).label = "物业项目";
    rooms.append();
    // ROOM_TYPE_ID is left unset on purpose. The refusal names it by its label, where an error
    // from the engine would name the column.
    rooms.fieldByName("ROOM_RECORD_ID").setAsString("R1");
    try {
        rooms.post();
        rooms.applyUpdates();
        ADD_FAILURE() << "written";
    } catch (const EValueRefused& e) {
        EXPECT_EQ(e.engineText(), "物业项目必须有一个值");
    }
    EXPECT_EQ(count("1 = 1"), 0);
}

TENEMO_ON_EVERY_ENGINE(DateColumnTest);

}  // namespace
