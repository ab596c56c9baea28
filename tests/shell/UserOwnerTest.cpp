// Rights and settings stand under their user, a project right also under its project: a right
// written under an owner another workstation deleted is refused and leaves no row, and the
// user's delete takes the user's row first, so that a row being written meanwhile is waited for
// and goes with the user. The other workstation is a peer process.
#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"
#include "framework/KXQuery.h"
#include "framework/KXChild.h"
#include "shell/UserFormFields.h"
#include "shell/UserRecords.h"
#include "support/PeerWait.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/SqlPeer.h"
#include "support/UserFixture.h"
#include "support/UserGoneElsewhere.h"

#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class UserOwnerTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        exec("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD) VALUES ('U2', '李四', 'x')");
    }
    int count(const QString& sql) { return SelectFirstValue(kMainDatabaseName, sql).toInt(); }

    ScopedPresenter boxes;
};

TEST_P(UserOwnerTest, ARightOfAUserDeletedMeanwhileIsRefusedAndLeavesNothing)
{
    QWidget holder;
    auto* child = new TKXChild(&holder);
    child->DataBaseName = kMainDatabaseName;
    SqlPeer remover(database(), {"DELETE FROM SYS_USER_TABLE WHERE USE_ID = 'U2'"});
    ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
    EXPECT_FALSE(child->SetRightValue("U2", "1", "1", 0, "是"));
    EXPECT_EQ(boxes->texts(), QStringList{"该用户已被其它用户删除，不能保存权限"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U2'"), 0);
}

// The clerk who ticks another user's right was deleted or stopped meanwhile himself: the right is
// not written for him.
TEST_P(UserOwnerTest, ARightTickedByAClerkGoneMeanwhileIsRefusedAndLeavesNothing)
{
    QWidget holder;
    auto* child = new TKXChild(&holder);
    child->DataBaseName = kMainDatabaseName;
    const ScopedCheckedUser checked;
    for (const UserGoneCase& gone : UserGoneElsewhereCases("U1", "张三")) {
        SCOPED_TRACE(gone.what);
        exec("DELETE FROM SYS_USER_TABLE WHERE USE_ID = 'U1'");
        InsertTestUser({"U1", "张三", "pw"});
        LogOnAs("U1", "张三");
        SqlPeer other(database(), gone.elsewhere);
        ASSERT_TRUE(other.finish()) << other.output().toStdString();
        boxes->boxes.clear();
        EXPECT_FALSE(child->SetRightValue("U2", "1", "1", 0, "是"));
        EXPECT_EQ(boxes->texts(), QStringList{gone.refusal});
        EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U2'"), 0);
    }
}

// The rows of a user other than his rights go with him too: the status map's settings.
TEST_P(UserOwnerTest, AUsersDeleteWaitsForARowWrittenUnderItAndTakesIt)
{
    const QString held =
        GetParam() == Engine::PostgreSQL ? "SELECT 1 FROM SYS_USER_TABLE WHERE USE_ID = 'U2' FOR KEY SHARE" : "SELECT 1";
    const struct {
        const char* table;
        QString insert;
    } cases[] = {
        {"SYS_USER_REGION_RIGHT_TABLE",
         "INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U2', 'G001001')"},
        {"SYS_ROOM_PICTURE_TABLE", "INSERT INTO SYS_ROOM_PICTURE_TABLE (USE_ID, COL_COUNT, COL_WIDTH) VALUES ('U2', 4, 90)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        exec("DELETE FROM SYS_USER_TABLE WHERE USE_ID = 'U2'");
        exec("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD) VALUES ('U2', '李四', 'x')");
        SqlPeer writer(database(), {held, c.insert}, 1500);
        ASSERT_TRUE(writer.waitHeld()) << writer.output().toStdString();
        boxes->answer(true);  // the delete's question
        QElapsedTimer waited;
        waited.start();
        EXPECT_TRUE(DeleteUser("U2"));
        EXPECT_GE(waited.elapsed(), 1000) << "the delete did not wait for the write";
        ASSERT_TRUE(writer.finish()) << writer.output().toStdString();
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM %1").arg(c.table)), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_USER_TABLE WHERE USE_ID = 'U2'"), 0);
    }
}

// A project right stands under its user and its project: refused when another workstation deleted
// either meanwhile, and held while it is written, so that the owner's delete waits. On SQLite the
// test's transaction's write lock holds every row anyway, so only PostgreSQL shows the row held.
struct RightOwner {
    const char* name;
    QString removal;
    QString gone;
};
const RightOwner kRightOwners[] = {
    {"user", "DELETE FROM SYS_USER_TABLE WHERE USE_ID = 'U2'", "该用户已被其它用户删除，不能保存权限"},
    {"project", "DELETE FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = '001'", "该物业项目已被其它用户删除，请刷新项目树"},
};

class ProjectRightOwnerTest : public UserOwnerTest {
protected:
    void SetUp() override
    {
        UserOwnerTest::SetUp();
        GCurrentUserName = "U1";
        restoreOwners();
        rights.updateObject = &statements;
        rights.SetFieldsData(ProjectRightFields(nullptr));
        rights.SetCheckData(ProjectRightChecks(nullptr));
        rights.setSql(ProjectRightsSelect());
        rights.setPositionalParams({"001"});
        rights.OpenData();
    }
    // The right of U2 on 甲苑, as the user window's project page adds it.
    void add()
    {
        rights.append();
        rights.fieldByName("USE_ID").setAsString("U2");
        rights.fieldByName("USE_NAME").setAsString("李四");
        rights.fieldByName("ROOM_TYPE_ID").setAsString("001");
        rights.SaveRecord();
    }
    int stored() { return count("SELECT COUNT(*) FROM SYS_USER_REGION_RIGHT_TABLE"); }
    void restoreOwners()
    {
        exec("DELETE FROM SYS_USER_TABLE WHERE USE_ID = 'U2'");
        exec("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD) VALUES ('U2', '李四', 'x')");
        exec("DELETE FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = '001'");
        exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES ('001', '甲苑', "
             "'G001', 1)");
    }

    QWidget holder;
    const TUpdateSql statements = ProjectRightStatements();
    TKXQuery rights{&holder};
};

TEST_P(ProjectRightOwnerTest, ARightUnderAnOwnerDeletedMeanwhileIsRefusedAndLeavesNothing)
{
    for (const RightOwner& owner : kRightOwners) {
        SCOPED_TRACE(owner.name);
        SqlPeer remover(database(), {owner.removal});
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
        try {
            add();
            ADD_FAILURE() << "written under a deleted owner";
        } catch (const ERefused& refused) {
            EXPECT_EQ(refused.engineText(), owner.gone);
        }
        rights.CancelRecord();
        EXPECT_EQ(stored(), 0);
        restoreOwners();
    }
}

TEST_P(ProjectRightOwnerTest, TheOwnersDeleteWaitsForARightBeingWritten)
{
    for (const RightOwner& owner : kRightOwners) {
        SCOPED_TRACE(owner.name);
        SqlTransaction around(kMainDatabaseName);
        add();
        EXPECT_EQ(stored(), 1);
        EXPECT_TRUE(PeerIsHeldOff(database(), around, {owner.removal}));
        exec("DELETE FROM SYS_USER_REGION_RIGHT_TABLE");
        restoreOwners();
        rights.CloseData();
        rights.OpenData();
    }
}

// A write made for the logged-on user checks him inside its transaction and holds his row there:
// his delete on another workstation waits for the write.
TEST_P(UserOwnerTest, AUsersDeleteWaitsForAWriteMadeForHim)
{
    LogOnAs("U2", "李四");
    GUserFromTable = true;
    {
        SqlTransaction write(kMainDatabaseName);
        EXPECT_EQ(SessionUserRefusal(kMainDatabaseName), "");
        EXPECT_TRUE(PeerIsHeldOff(database(), write, {"DELETE FROM SYS_USER_TABLE WHERE USE_ID = 'U2'"}));
    }
    GUserFromTable = false;
    LogOnAs({}, {});
}

TENEMO_ON_EVERY_ENGINE(UserOwnerTest);
TENEMO_ON_EVERY_ENGINE(ProjectRightOwnerTest);

}  // namespace
