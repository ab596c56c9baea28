// Rights stand under their user: a right written for a user another workstation deleted is refused
// and leaves no row, and the user's delete takes the user's row first, so that a right being
// written meanwhile is waited for and goes with the user. The other workstation is a peer process.
#include "foundation/SqlHelpers.h"
#include "framework/KXChild.h"
#include "shell/UserRecords.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/SqlPeer.h"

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

TEST_P(UserOwnerTest, AUsersDeleteWaitsForARightWrittenUnderItAndTakesIt)
{
    const QString held =
        GetParam() == Engine::PostgreSQL ? "SELECT 1 FROM SYS_USER_TABLE WHERE USE_ID = 'U2' FOR KEY SHARE" : "SELECT 1";
    SqlPeer writer(database(),
                   {held, "INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U2', 'G001001')"},
                   1500);
    ASSERT_TRUE(writer.waitHeld()) << writer.output().toStdString();
    boxes->answer(true);  // the delete's question
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(DeleteUser("U2"));
    EXPECT_GE(waited.elapsed(), 1000) << "the delete did not wait for the write";
    ASSERT_TRUE(writer.finish()) << writer.output().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_USER_REGION_RIGHT_TABLE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_USER_TABLE WHERE USE_ID = 'U2'"), 0);
}

TENEMO_ON_EVERY_ENGINE(UserOwnerTest);

}  // namespace
