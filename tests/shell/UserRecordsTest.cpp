/*
 * Runs each test on every engine against a fresh pair of users, A01 as system administrator and
 * B02 as an ordinary one. The deletion tests script the answer to the confirmation question in
 * `boxes`, call DeleteUser, then compare the texts shown and the rows left in the tables. The last
 * test does the same for DeleteStaleLayoutRows, which asks nothing. The answer has to be scripted
 * before the call, since the question comes up inside it.
 */
#include "foundation/SessionUser.h"
#include "foundation/PasswordVerifier.h"
#include "foundation/SqlHelpers.h"
#include "shell/UserRecords.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/SqlPeer.h"
#include "support/UserFixture.h"

#include <gtest/gtest.h>

namespace {

class UserRecordsTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        SetPasswordHashCostForTests(true);
        InsertTestUser({"A01", "管理员", "pw", true});
        InsertTestUser({"B02", "张三", "pw2"});
        GCurrentUserName = "管理员";
        GServerDate = "2026-12-21";
        // Region rights written by giveRights name this project, so it has to exist before them.
        exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES ('001', '甲苑', 'G001', 1)");
    }

    QString text(const QString& sql, const SqlParams& params = {})
    {
        return SelectFirstValue(kMainDatabaseName, sql, params).toString();
    }
    int count(const QString& table, const QString& userId)
    {
        // A placeholder can stand only for a value, so the table name goes into the text and the
        // user id is bound.
        return text(QString("SELECT COUNT(*) FROM %1 WHERE USE_ID = ?").arg(table), {userId}).toInt();
    }
    // Leaves one row for the user in each of the two rights tables; the tests rely on that when
    // they expect a count of 1.
    void giveRights(const QString& userId)
    {
        GrantRights(userId, "基本数据录入编辑", "收费类别资料录入编辑", {"BROWSE_RIGHT"});
        exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES (?, '001')", {userId});
    }

    ScopedPresenter boxes;
};
TENEMO_ON_EVERY_ENGINE(UserRecordsTest);

TEST_P(UserRecordsTest, DeleteRemovesTheUserWithHisRightsOnlyWhenConfirmed)
{
    giveRights("A01");
    giveRights("B02");
    EXPECT_FALSE(DeleteUser("A01"));
    EXPECT_EQ(boxes->texts(), QStringList{"该用户是系统管理员，不能被删除"});
    EXPECT_EQ(count("SYS_USER_TABLE", "A01"), 1);

    // The texts add up from call to call; without this the administrator's refusal would still
    // head the next list.
    boxes->boxes.clear();
    boxes->answer(false);
    EXPECT_FALSE(DeleteUser("B02"));
    EXPECT_EQ(boxes->texts(), QStringList{"请确认是否删除 ?"});
    EXPECT_EQ(count("SYS_RIGHT_TABLE", "B02"), 1);

    boxes->answer(true);
    EXPECT_TRUE(DeleteUser("B02"));
    for (const char* table : {"SYS_USER_TABLE", "SYS_RIGHT_TABLE", "SYS_USER_REGION_RIGHT_TABLE"})
        EXPECT_EQ(count(table, "B02"), 0) << table;
    // The administrator's own rights still stand, so the delete took rows by user and did not
    // empty the tables.
    EXPECT_EQ(count("SYS_RIGHT_TABLE", "A01"), 1);
    EXPECT_EQ(count("SYS_USER_REGION_RIGHT_TABLE", "A01"), 1);
}

// Another administrator makes the user a system user while the question is on screen.
TEST_P(UserRecordsTest, AUserMadeASystemUserWhileTheDeleteIsAskedStays)
{
    boxes->answer(true);
    // The change is committed after the question appears and before DeleteUser gets its answer. A
    // check made only before the question would miss it, hence the expected order: question first,
    // refusal second.
    boxes->onQuestion = PeerCommitsWhileAsked(database(), {"UPDATE SYS_USER_TABLE SET SYS_USER = '是' WHERE USE_ID = 'B02'"});
    EXPECT_FALSE(DeleteUser("B02"));
    EXPECT_EQ(boxes->texts(), (QStringList{"请确认是否删除 ?", "该用户是系统管理员，不能被删除"}));
    EXPECT_EQ(count("SYS_USER_TABLE", "B02"), 1);
}

TEST_P(UserRecordsTest, AFailedDeleteLeavesTheUserAndAllHisRights)
{
    giveRights("B02");
    // A row that references the user makes the last statement fail after the rights went.
    exec("CREATE TABLE HOLD_USER_TABLE (USE_ID VARCHAR(6) REFERENCES SYS_USER_TABLE (USE_ID))");
    exec("INSERT INTO HOLD_USER_TABLE (USE_ID) VALUES ('B02')");
    boxes->answer(true);
    EXPECT_FALSE(DeleteUser("B02"));
    EXPECT_EQ(boxes->texts().last(), "删除用户失败,数据没有改变");
    // A count of 1 in the rights tables means that the rights removed before the failing statement
    // came back with the rollback.
    for (const char* table : {"SYS_USER_TABLE", "SYS_RIGHT_TABLE", "SYS_USER_REGION_RIGHT_TABLE"})
        EXPECT_EQ(count(table, "B02"), 1) << table;
}

TEST_P(UserRecordsTest, ClosingCleansLayoutsOfUsersThatAreGone)
{
    const QString insert = "INSERT INTO %1 (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES (?, 'F', 'G', 'USE_ID')";
    for (const QString& table : UserLayoutTables()) {
        exec(insert.arg(table), {QString("A01")});
        exec(insert.arg(table), {QString("GONE")});
    }
    // This table is not among UserLayoutTables, so its row must survive although its user is just
    // as absent.
    exec(insert.arg("SYS_EDIFICE_TABLE"), {QString("GONE")});
    DeleteStaleLayoutRows();
    for (const QString& table : UserLayoutTables()) {
        EXPECT_EQ(count(table, "GONE"), 0) << table.toStdString();
        EXPECT_EQ(count(table, "A01"), 1) << table.toStdString();
    }
    EXPECT_EQ(count("SYS_EDIFICE_TABLE", "GONE"), 1);
    // Pins the length of the list: the loops above would also pass over a shortened or empty one.
    EXPECT_EQ(UserLayoutTables().size(), 33);
}

}  // namespace
