// Two workstations at the seams of the rooms: rooms written into a project that another
// workstation deletes, and the deletes of a project or a room while another writes under it. The
// other workstation is a second process (on SQLite no other connection of this one can write
// while a transaction is open).
#include "component/dialog/KXThread.h"
#include "component/kind/KindAudit.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionOptions.h"
#include "foundation/SqlHelpers.h"
#include "rooms/ProjectTreeRecords.h"
#include "rooms/RoomAuditFixture.h"
#include "rooms/RoomImportRows.h"
#include "rooms/RoomKind.h"
#include "rooms/RoomMove.h"
#include "rooms/RoomProjectHold.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"


namespace {

// Project 003 is empty here, so that another workstation may delete it.
constexpr const char* kProject = "003";

class RoomOwnerHoldTest : public RoomCommandTest {
protected:
    void SetUp() override
    {
        RoomCommandTest::SetUp();
        exec("DELETE FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = ?", {kProject});
    }

    int rows(const QString& table, const QString& column, const QString& value)
    {
        return SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM " + table + " WHERE " + column + " = ?",
                                 {value})
            .toInt();
    }
    int roomsInProject() { return rows("KX_ROOM_TABLE", "ROOM_TYPE_ID", kProject); }
    static QString deleteProject()
    {
        return QString("DELETE FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = '%1'").arg(kProject);
    }
    bool projectStored() { return rows("KX_ROOM_TYPE_TABLE", "ROOM_TYPE_ID", kProject) == 1; }
    void restoreProject()
    {
        exec("DELETE FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = ?", {kProject});
        if (!projectStored())
            exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
                 "VALUES (?, '丙苑', 'G001', 1)",
                 {kProject});
    }

    // What a writer under the owner row runs first: its hold, as the program takes it.
    QString holdOf(const QString& table, const QString& column, const QString& key)
    {
        const QString select = "SELECT 1 FROM " + table + " WHERE " + column + " = '" + key + "'";
        return database().engine() == Engine::PostgreSQL ? select + " FOR KEY SHARE" : select;
    }

    // A write of rooms into the project: `read` is what the window does before the user confirms
    // (it may open the rooms window), and returns the write itself.
    struct ProjectWrite {
        const char* name;
        std::function<std::function<void()>(RoomOwnerHoldTest&)> read;
    };
    std::vector<ProjectWrite> projectWrites()
    {
        return {
            {"import",
             [](RoomOwnerHoldTest& t) -> std::function<void()> {
                 return [&t] {
                     ImportRoomRows(WorkbookSheet::FromRows({{"房号"}, {"301"}, {"302"}}), {{"房号", "ROOM_ID"}},
                                    kProject, t.progress);
                 };
             }},
            {"move",
             [](RoomOwnerHoldTest& t) -> std::function<void()> {
                 t.form = t.open({"BROWSE_RIGHT", "ADD_RIGHT"});
                 current(*t.form, "E3");
                 return [&t] { MoveRoomToProject(*t.form->Query, kProject); };
             }},
        };
    }

    TKXThread progress;
    std::unique_ptr<TRoomForm> form;
};

TEST_P(RoomOwnerHoldTest, RoomsWrittenIntoAProjectDeletedMeanwhileAreRefusedAndNoneIsLeft)
{
    for (const ProjectWrite& write : projectWrites()) {
        SCOPED_TRACE(write.name);
        const std::function<void()> confirmed = write.read(*this);
        SqlPeer remover(database(), {deleteProject()});
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
        try {
            confirmed();
            ADD_FAILURE() << "written under a deleted project";
        } catch (const ERefused& e) {
            EXPECT_EQ(e.engineText(), kProjectGoneMessage);
        }
        EXPECT_EQ(roomsInProject(), 0);
        EXPECT_EQ(stored("E3", "ROOM_TYPE_ID"), "001001");
        form.reset();
        restoreProject();
    }
}

TEST_P(RoomOwnerHoldTest, TheProjectsDeleteWaitsForRoomsBeingWrittenIntoIt)
{
    for (const ProjectWrite& write : projectWrites()) {
        SCOPED_TRACE(write.name);
        const std::function<void()> confirmed = write.read(*this);
        SqlTransaction transaction(kMainDatabaseName);
        confirmed();
        EXPECT_GT(roomsInProject(), 0);
        EXPECT_TRUE(PeerWaitsUntilCommit(database(), transaction, {deleteProject()}));
        form.reset();
        restoreProject();
    }
}

// The delete locks the project before it looks for what stands under it: a record being written
// meanwhile is waited for and then found, so the project stays with it (a room, a total meter, a
// meter's month) or takes it along (a user's right on the project).
TEST_P(RoomOwnerHoldTest, AProjectsDeleteDuringAWriteUnderItWaitsThenKeepsTheProjectOrTakesTheRecord)
{
    const struct {
        const char* table;
        QString insert;
        ProjectDeleteOutcome outcome;
    } cases[] = {
        {"KX_ROOM_TABLE",
         "INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, STATUS) "
         "VALUES ('E9', '003', '301', '001000001', '未审核')",
         ProjectDeleteOutcome::HasRecords},
        {"KX_TOTAL_METER_TABLE",
         "INSERT INTO KX_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES ('003', '水费', '01')",
         ProjectDeleteOutcome::HasRecords},
        {"KX_MONTH_TOTAL_METER_TABLE",
         "INSERT INTO KX_MONTH_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_MONTH, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) "
         "VALUES ('003', '2024年03月', '水费', '01')",
         ProjectDeleteOutcome::HasRecords},
        {"SYS_USER_REGION_RIGHT_TABLE",
         "INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1', '003')",
         ProjectDeleteOutcome::Deleted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        restoreProject();
        SqlPeer writer(database(), {holdOf("KX_ROOM_TYPE_TABLE", "ROOM_TYPE_ID", kProject), c.insert}, 1500);
        ASSERT_TRUE(writer.waitHeld()) << writer.output().toStdString();
        EXPECT_EQ(DeleteProjectRecord(kProject), c.outcome);
        ASSERT_TRUE(writer.finish()) << writer.output().toStdString();
        const bool kept = c.outcome != ProjectDeleteOutcome::Deleted;
        EXPECT_EQ(projectStored(), kept);
        EXPECT_EQ(rows(c.table, "ROOM_TYPE_ID", kProject), kept ? 1 : 0) << "a record outlived its project";
        // Without it the project goes.
        exec(QString("DELETE FROM %1 WHERE ROOM_TYPE_ID = '%2'").arg(c.table, kProject));
        if (kept) {
            EXPECT_EQ(DeleteProjectRecord(kProject), ProjectDeleteOutcome::Deleted);
        }
        EXPECT_FALSE(projectStored());
    }
}

// A new sub-project holds its parent until it commits: a run that locks the parent's subtree (the
// loss sharing of a batch) waits for it, and no sub-project comes into a subtree so locked.
TEST_P(RoomOwnerHoldTest, ANewSubProjectHoldsItsParentUntilItCommits)
{
    SqlTransaction transaction(kMainDatabaseName);
    ASSERT_TRUE(ProjectParentExists(transaction, kProject));
    EXPECT_TRUE(PeerWaitsUntilCommit(
        database(), transaction,
        {database().engine() == Engine::PostgreSQL
             ? QString("SELECT 1 FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = '%1' FOR UPDATE").arg(kProject)
             : QString("UPDATE KX_ROOM_TYPE_TABLE SET NOTE = NOTE WHERE ROOM_TYPE_ID = '%1'").arg(kProject)}));
}

// A room's delete during another workstation's write under the room: the delete waits, then
// refuses (a receivable) or takes the new record with the room; nothing is left without its room.
TEST_P(RoomOwnerHoldTest, ARoomsDeleteDuringAWriteUnderItWaitsThenRefusesOrTakesTheRecord)
{
    const struct {
        const char* table;
        QString insert;
        QString refusal;
    } cases[] = {
        {"KX_CLIENT_OUGHT_MONEY_TABLE",
         "INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
         "CHARGE_ITEM_NAME, STATUS) VALUES ('Y1', 'E3', '2024-03', '01', '水费', '未审核')",
         "有该物业的应收费用，该物业不能删除"},
        {"KX_CLIENT_FAMILY_TABLE",
         "INSERT INTO KX_CLIENT_FAMILY_TABLE (ROOM_RECORD_ID, FAMILY_RECORD_ID, FAMILY_NAME) VALUES ('E3', 'F1', '张三')",
         {}},
        {"KX_ROOM_CHARGE_ITEM_TABLE",
         "INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) "
         "VALUES ('E3', '水费', '01')",
         {}},
        {"KX_ROOM_NOTE_TABLE", "INSERT INTO KX_ROOM_NOTE_TABLE (ROOM_RECORD_ID) VALUES ('E3')", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        auto rooms = open({"BROWSE_RIGHT", "ADD_RIGHT", "DELETE_RIGHT"});
        current(*rooms, "E3");
        SqlPeer writer(database(), {holdOf("KX_ROOM_TABLE", "ROOM_RECORD_ID", "E3"), c.insert}, 1500);
        ASSERT_TRUE(writer.waitHeld()) << writer.output().toStdString();
        QString refusal;
        const bool deleted = DeleteCurrentRecordQuietly(RoomKind(), *rooms->Query, &refusal);
        ASSERT_TRUE(writer.finish()) << writer.output().toStdString();
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(deleted, c.refusal.isEmpty());
        const int roomLeft = rows("KX_ROOM_TABLE", "ROOM_RECORD_ID", "E3");
        EXPECT_EQ(rows(c.table, "ROOM_RECORD_ID", "E3"), roomLeft) << "a record outlived its room";
        rooms.reset();
        exec(QString("DELETE FROM %1 WHERE ROOM_RECORD_ID = 'E3'").arg(c.table));
        if (roomLeft == 0)
            insertRoom("E3", "001001", "101", "002001001", "未审核");
    }
}

// The initial status as the status table names it when the rooms are written: a rename, or a
// change of kind that makes another status the initial one, committed since the window read the
// statuses, or one still under way (the import waits for it), gives the imported rooms the status
// that is initial then, and no room is left in a status that is gone.
TEST_P(RoomOwnerHoldTest, ImportedRoomsTakeTheInitialStatusAsItStandsWhenWritten)
{
    const struct {
        const char* what;
        QStringList change, back;
        QString initial;
    } cases[] = {
        {"renamed",
         {"UPDATE KX_ROOM_STATUS_TABLE SET ROOM_STATUS = '待审核' WHERE ROOM_STATUS = '未审核'",
          "UPDATE KX_ROOM_TABLE SET STATUS = '待审核' WHERE STATUS = '未审核'"},
         {"UPDATE KX_ROOM_STATUS_TABLE SET ROOM_STATUS = '未审核' WHERE ROOM_STATUS = '待审核'",
          "UPDATE KX_ROOM_TABLE SET STATUS = '未审核' WHERE STATUS = '待审核'"},
         "待审核"},
        {"of another kind",
         {"UPDATE KX_ROOM_STATUS_TABLE SET STATUS_TYPE = '中间状态' WHERE ROOM_STATUS = '未审核'",
          "UPDATE KX_ROOM_STATUS_TABLE SET STATUS_TYPE = '初始状态' WHERE ROOM_STATUS = '未出租'"},
         {"UPDATE KX_ROOM_STATUS_TABLE SET STATUS_TYPE = '中间状态' WHERE ROOM_STATUS = '未出租'",
          "UPDATE KX_ROOM_STATUS_TABLE SET STATUS_TYPE = '初始状态' WHERE ROOM_STATUS = '未审核'"},
         "未出租"},
    };
    for (const auto& c : cases) {
        for (const int holdMs : {0, 1500}) {
            SCOPED_TRACE(QString("%1, held %2 ms").arg(c.what).arg(holdMs).toStdString());
            GRoomInitialStatus = "未审核";  // as the rooms window read it
            SqlPeer changer(database(), c.change, holdMs);
            if (holdMs == 0)
                ASSERT_TRUE(changer.finish()) << changer.output().toStdString();
            else
                ASSERT_TRUE(changer.waitHeld()) << changer.output().toStdString();
            ImportRoomRows(WorkbookSheet::FromRows({{"房号"}, {"301"}, {"302"}}), {{"房号", "ROOM_ID"}}, kProject,
                           progress);
            ASSERT_TRUE(changer.finish()) << changer.output().toStdString();
            EXPECT_EQ(SelectFirstNumber(kMainDatabaseName,
                                        "SELECT COUNT(*) FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = ? AND STATUS = ?",
                                        {kProject, c.initial})
                          .toInt(),
                      2);
            EXPECT_EQ(SelectFirstNumber(kMainDatabaseName,
                                        "SELECT COUNT(*) FROM KX_ROOM_TABLE R WHERE NOT EXISTS (SELECT "
                                        "1 FROM KX_ROOM_STATUS_TABLE S WHERE S.ROOM_STATUS = R.STATUS)")
                          .toInt(),
                      0);
            for (const QString& statement : c.back)
                exec(statement);
            restoreProject();
        }
    }
}

// Rooms being imported hold the status they are put into: its rename elsewhere waits for them (on
// SQLite the import's write lock holds every row).
TEST_P(RoomOwnerHoldTest, TheInitialStatusRenameWaitsForRoomsBeingImportedIntoIt)
{
    SqlTransaction transaction(kMainDatabaseName);
    ImportRoomRows(WorkbookSheet::FromRows({{"房号"}, {"301"}}), {{"房号", "ROOM_ID"}}, kProject, progress);
    EXPECT_EQ(roomsInProject(), 1);
    EXPECT_TRUE(PeerIsHeldOff(database(), transaction,
                              {"UPDATE KX_ROOM_STATUS_TABLE SET ROOM_STATUS = '待审核' WHERE ROOM_STATUS = '未审核'"}));
}

TENEMO_ON_EVERY_ENGINE(RoomOwnerHoldTest);

}  // namespace
