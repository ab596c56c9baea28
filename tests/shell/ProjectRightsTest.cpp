/*
 * Checks how a user's right to a first-level project is granted, refused and deleted, and how it
 * narrows the project picker. The fixture seeds two users and a small project tree whose first
 * level has the prior id G001. Message boxes go to a presenter, which records their texts and
 * gives the answers a test has set.
 */
#include "component/KXTreeView.h"
#include "component/SelectRegionRootForm.h"
#include "foundation/Globals.h"
#include "foundation/SqlHelpers.h"
#include "shell/ProjectRights.h"
#include "shell/UserRecords.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/UserFixture.h"

#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

class ProjectRightsTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InitSessionGlobals();
        InsertTestUser({"U1", "张三", "pw"});
        InsertTestUser({"U2", "李四", "pw"});
        const QString insert = "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
                               "VALUES (?, ?, ?, ?)";
        exec(insert, {"001", "甲苑", "G001", 1});
        exec(insert, {"002", "乙苑", "G001", 2});
        // This one hangs under 001, so it exists but lies a level too deep to be granted.
        exec(insert, {"001001", "一栋", "001", 1});
        GCurrentUserName = "管理员";
    }
    void TearDown() override
    {
        // The globals outlive the test, so the user set here would otherwise reach the next one.
        InitSessionGlobals();
        SchemaDatabaseTest::TearDown();
    }

    ScopedPresenter boxes;
};
TENEMO_ON_EVERY_ENGINE(ProjectRightsTest);

TEST_P(ProjectRightsTest, OneRowPerUserAndFirstLevelProject)
{
    struct Case {
        QString user;
        QString project;
        QString refusal;
    };
    // The order matters: the second case is a duplicate because the first was stored, and the last
    // leaves the right that is deleted below.
    const Case cases[] = {
        {"U1", "001", ""},
        {"U1", "001", "该物业项目已有该用户权限记录,记录重复"},
        {"U1", "G001", "必须选择一个物业项目节点"},
        {"U1", "001001", "必须选择一个物业项目节点"},
        {"", "002", "用户姓名必须有一个值"},
        {"U2", "002", ""},
    };
    for (const Case& c : cases) {
        boxes->boxes.clear();
        EXPECT_EQ(AddProjectRight(c.user, c.project, "备注"), c.refusal.isEmpty()) << c.project.toStdString();
        EXPECT_EQ(boxes->texts(), c.refusal.isEmpty() ? QStringList{} : QStringList{c.refusal});
    }
    EXPECT_EQ(ProjectRightsOfUser("U1"), QStringList{"001"});
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT CREATE_NAME FROM SYS_USER_REGION_RIGHT_TABLE WHERE USE_ID = 'U2'")
                  .toString(),
              "管理员");

    boxes->answer(false);
    EXPECT_FALSE(DeleteProjectRight("U2", "002"));
    EXPECT_EQ(ProjectRightsOfUser("U2"), QStringList{"002"});
    boxes->answer(true);
    EXPECT_TRUE(DeleteProjectRight("U2", "002"));
    EXPECT_TRUE(ProjectRightsOfUser("U2").isEmpty());
}

TEST_P(ProjectRightsTest, AUserLimitedToOneProjectSeesOnlyItInThePicker)
{
    ASSERT_TRUE(AddProjectRight("U1", "002"));
    // Set before the picker is built, with 001 left ungranted.
    GCurrentUserId = "U1";
    GIsSystemUser = false;
    TSelectRegionRootForm form;
    form.show();
    QTreeWidgetItem* root = form.KXTreeView()->RootNode();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(0), "乙苑");
}

}  // namespace
