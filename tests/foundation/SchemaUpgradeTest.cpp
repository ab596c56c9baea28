/*
 * Upgrades a version 1 database with test steps and checks what remains after success, after a
 * failing step and after a step that loses a table. The fixture creates the schema, adds three
 * rooms and sets the version row back to 1. ScopedUpgradeSteps then puts test steps in place of
 * the build's own for the length of a scope. Further tests cover how the schema state and record
 * counts are judged, and which lists of steps are accepted.
 */
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/schema/SchemaInspection.h"
#include "foundation/schema/SchemaUpgrade.h"
#include "support/SchemaDatabase.h"
#include "support/SchemaUpgradeFixture.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class SchemaUpgradeTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        // Must come first, since the inserts and the version update need the tables and the
        // version row.
        SchemaDatabaseTest::SetUp();
        // The names include Chinese text, a quote and an empty string, which a step that copies
        // rows through SQL text could easily damage. Writing the first element as std::pair gives
        // the braced list its element type.
        for (const auto& [id, name] : {std::pair{"R001", "张三"}, {"R002", "O'Neil 李"}, {"R003", ""}})
            exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, CLIENT_NAME) VALUES (?, ?, ?)",
                 {id, "G001", name});
        // The test steps lead on from version 1.
        exec("UPDATE SYS_SCHEMA_VERSION_TABLE SET SCHEMA_VERSION = 1");
    }

    // One line for each room, such as "R001|G001|张三", sorted by id so that lists taken before and
    // after an upgrade can be compared. NULL and an empty name read the same here.
    QStringList rooms()
    {
        QStringList rows;
        QSqlQuery query(db());
        EXPECT_TRUE(query.exec("SELECT ROOM_RECORD_ID, ROOM_TYPE_ID, CLIENT_NAME FROM KX_ROOM_TABLE ORDER BY 1"));
        while (query.next())
            rows << query.value(0).toString() + "|" + query.value(1).toString() + "|" + query.value(2).toString();
        return rows;
    }

    // Tells whether the column exists by whether the SELECT can run at all.
    bool roomsHaveMark()
    {
        QSqlQuery query(db());
        return query.exec("SELECT UPGRADE_MARK FROM KX_ROOM_TABLE");
    }
};

TEST_P(SchemaUpgradeTest, StepsRunInOrderAndKeepEveryRow)
{
    const QStringList before = rooms();
    // Has to be read before the upgrade, as the counts afterwards are held against it.
    const QMap<QString, qint64> countsBefore = TableRowCounts(kMainDatabaseName);
    ScopedUpgradeSteps steps({PassingUpgradeStep()});
    // The program's version follows from the steps in force: one step leading on from 1 gives 2.
    EXPECT_EQ(schema::ProgramSchemaVersion(), 2);
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Older);

    QList<QPair<int, int>> progress;
    UpgradeSchema(kMainDatabaseName, 1, [&](int done, int total) { progress.append({done, total}); });

    EXPECT_EQ(progress, (QList<QPair<int, int>>{{1, 1}}));
    EXPECT_EQ(StoredSchemaVersion(kMainDatabaseName), 2);
    // The upgrade replaces the version in the single row and does not add a second one.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_SCHEMA_VERSION_TABLE").toInt(), 1);
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Complete);
    EXPECT_EQ(rooms(), before);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TABLE WHERE UPGRADE_MARK = 'v2'").toInt(), 3);
    QMap<QString, qint64> countsAfter = TableRowCounts(kMainDatabaseName);
    // take yields the new table's count and removes its entry, so that what is left can equal the
    // earlier map, which has no such key.
    EXPECT_EQ(countsAfter.take("UPGRADE_TEST_TABLE"), 0);
    EXPECT_EQ(countsAfter, countsBefore);
}

TEST_P(SchemaUpgradeTest, AFailingStepRollsBackEveryStepAndNamesItself)
{
    const QStringList before = rooms();
    // The first step leads from 1 to 2 and succeeds, the second starts at 2 and fails. Hence the
    // program version 3 and the 2 that the exception reports as its start.
    ScopedUpgradeSteps steps({PassingUpgradeStep(), FailingUpgradeStep()});
    EXPECT_EQ(schema::ProgramSchemaVersion(), 3);
    try {
        UpgradeSchema(kMainDatabaseName, 1);
        FAIL() << "the failing step went through";
    } catch (const EUpgradeFailed& e) {
        EXPECT_EQ(e.from(), 2);
        EXPECT_EQ(e.title(), kFailingStepTitle);
        EXPECT_FALSE(e.reason().isEmpty());
    }
    EXPECT_EQ(StoredSchemaVersion(kMainDatabaseName), 1);
    EXPECT_EQ(rooms(), before);
    EXPECT_FALSE(roomsHaveMark());  // the first step's change went with the second's failure
    // PostgreSQL stores the unquoted name in lower case, so the search ignores case.
    EXPECT_FALSE(db().tables().contains("UPGRADE_TEST_TABLE", Qt::CaseInsensitive));
    // The connection works on as before.
    exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID) VALUES (?, ?)", {"R004", "G001"});
}

TEST_P(SchemaUpgradeTest, AStepThatLeavesATableMissingIsRolledBack)
{
    // The DROP itself succeeds, so no SQL error stops this step. The upgrade is refused because a
    // catalogue table is absent afterwards, and the reason names that table.
    ScopedUpgradeSteps steps({{1, "删表", [](QSqlDatabase& db) {
                                  schema::ExecUpgradeStatement(db, "DROP TABLE KX_ROOM_NOTE_TABLE");
                              }}});
    try {
        UpgradeSchema(kMainDatabaseName, 1);
        FAIL() << "an upgrade that loses a table went through";
    } catch (const EUpgradeFailed& e) {
        EXPECT_TRUE(e.reason().contains("KX_ROOM_NOTE_TABLE")) << e.reason().toStdString();
    }
    EXPECT_EQ(StoredSchemaVersion(kMainDatabaseName), 1);
    EXPECT_TRUE(db().tables().contains("KX_ROOM_NOTE_TABLE", Qt::CaseInsensitive));
}

TEST_P(SchemaUpgradeTest, StatesFollowTheVersionRowAndTheTables)
{
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Older) << "the build's own steps lead on from it";
    {
        // The inner scope ends before the version is set to the build's own: with the test step
        // still in force the program version would be 2, whatever the build's is.
        ScopedUpgradeSteps steps({PassingUpgradeStep()});
        EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Older);
    }
    exec("UPDATE SYS_SCHEMA_VERSION_TABLE SET SCHEMA_VERSION = ?", {schema::kSchemaVersion});
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Complete);
    // Above the program's version; the number must stay higher than kSchemaVersion for this check
    // to hold.
    exec("UPDATE SYS_SCHEMA_VERSION_TABLE SET SCHEMA_VERSION = 7");
    const SchemaInspection newer = InspectSchemaOf(kMainDatabaseName);
    EXPECT_EQ(newer.state, SchemaState::Newer);
    EXPECT_EQ(newer.storedVersion, 7);

    // Back to the matching version first, so that the dropped table is the only thing wrong with
    // the schema.
    exec("UPDATE SYS_SCHEMA_VERSION_TABLE SET SCHEMA_VERSION = ?", {schema::kSchemaVersion});
    exec("DROP TABLE KX_ROOM_NOTE_TABLE");
    const SchemaInspection damaged = InspectSchemaOf(kMainDatabaseName);
    EXPECT_EQ(damaged.state, SchemaState::Incomplete);
    EXPECT_EQ(damaged.missingTables, QStringList{"KX_ROOM_NOTE_TABLE"});
}

// The data count leaves out the rows that creation puts in, while the other total includes them.
TEST_P(SchemaUpgradeTest, CountsTellDataFromTheCreationsSeedRows)
{
    // Three rooms; the seed rows of a fresh schema are no data.
    const RecordCount withRooms = CountRecords(kMainDatabaseName);
    EXPECT_EQ(withRooms.data, 3);
    exec("DELETE FROM KX_ROOM_TABLE");
    const RecordCount fresh = CountRecords(kMainDatabaseName);
    EXPECT_EQ(fresh.data, 0);
    EXPECT_EQ(fresh.all, withRooms.all - 3);
    // SchemaCreationTest lists the rows of a fresh schema: 6 + 32 + 1 + 4 + 4 + 1 = 48, the
    // version row included.
    EXPECT_GT(fresh.all, 40);  // seed rows and the version row

    // A changed seed row is still one; a new row is data, as is a row of another table.
    exec("UPDATE KX_ROOM_STATUS_TABLE SET NOTE = ?", {"改过"});
    EXPECT_EQ(CountRecords(kMainDatabaseName).data, 0);
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"新选项", "1"});
    EXPECT_EQ(CountRecords(kMainDatabaseName).data, 1);
    // A table unknown to the catalogue counts too. Its row and the one in SYS_ID_TABLE make 2.
    exec("CREATE TABLE OTHER_PROGRAM_TABLE (X INTEGER)");
    exec("INSERT INTO OTHER_PROGRAM_TABLE (X) VALUES (1)");
    EXPECT_EQ(CountRecords(kMainDatabaseName).data, 2);
}

TENEMO_ON_EVERY_ENGINE(SchemaUpgradeTest);

TEST(UpgradeSteps, TheBuildsStepsLeadToTheCataloguesVersion)
{
    EXPECT_EQ(schema::ProgramSchemaVersion(), schema::kSchemaVersion);
    const QList<schema::UpgradeStep> steps = schema::UpgradeSteps();
    for (qsizetype i = 0; i < steps.size(); ++i) {
        // The first step leads on from version 1, the second from 2 and so on, without a gap.
        EXPECT_EQ(steps[i].from, i + 1);
        EXPECT_FALSE(steps[i].title.isEmpty());
    }
}

TEST(UpgradeSteps, StepsThatSkipAVersionAreRefused)
{
    schema::UpgradeStep skipping = PassingUpgradeStep();
    // With 2 as its start, the list has no way on from version 1.
    skipping.from = 2;
    EXPECT_THROW(schema::ReplaceUpgradeSteps(QList<schema::UpgradeStep>{skipping}), std::logic_error);
    // Both steps start at 1, where the second would have to start at 2.
    EXPECT_THROW(schema::ReplaceUpgradeSteps(QList<schema::UpgradeStep>{PassingUpgradeStep(), PassingUpgradeStep()}),
                 std::logic_error);
    // A refused list changes nothing: the build's own steps are still in force.
    EXPECT_EQ(schema::ProgramSchemaVersion(), schema::kSchemaVersion);
}

}  // namespace
