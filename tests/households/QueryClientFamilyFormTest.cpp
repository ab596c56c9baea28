// The family query window: the members of the rooms of the user's projects only, with their room,
// read-only, in the design's columns after the room's status and address.
#include "HouseholdFixture.h"
#include "component/grid/KXNDBGrid.h"
#include "component/find/KXFindForm.h"
#include "component/kind/AttachmentListForm.h"
#include "households/QueryClientFamilyForm.h"
#include "support/TypeText.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

class QueryClientFamilyFormTest : public HouseholdRoomsTest {
protected:
    void SetUp() override
    {
        HouseholdRoomsTest::SetUp();
        GrantRights("U1", "物业日常管理", "家庭成员查询", {"BROWSE_RIGHT", "ADD_RIGHT", "PRINT_RIGHT"});
        // A room of a project U1 may not see.
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, ROOM_ADD, "
             "STATUS) VALUES ('E3', '002', '乙1', '王家', '002000001', '乙苑', '未出租')");
        insertMember("E2", "0702", "李四");
        insertMember("E1", "0701", "张三");
        insertMember("E3", "0703", "王五");
    }
    std::unique_ptr<TQueryClientFamilyForm> open()
    {
        auto form = std::make_unique<TQueryClientFamilyForm>();
        form->show();
        QApplication::processEvents();
        return form;
    }
};

TEST_P(QueryClientFamilyFormTest, ListsTheMembersOfTheUsersProjectsOnlyAndChangesNothing)
{
    auto form = open();
    EXPECT_EQ(form->windowTitle(), "家庭成员查询窗口");
    EXPECT_EQ(column(*form->Query, "FAMILY_NAME"), (QStringList{"张三", "李四"})) << "by room, without 乙苑";
    EXPECT_EQ(column(*form->Query, "CLIENT_ROOM_ADD"), (QStringList{"甲苑一栋101 张家", "甲苑二栋201 李家"}));
    // On screen the room's status leads, then the address and the design.
    QStringList shown;
    for (const TGridColumn& c : form->DBGrid1->VisibleColumns())
        shown << c.caption;
    EXPECT_EQ(shown.mid(0, 4), (QStringList{"状态", "物业地址", "成员名称", "性别"}));
    for (const char* name : {"button_add", "button_edit", "button_delete"})
        EXPECT_FALSE(form->findChild<QToolButton*>(name)->isVisible()) << name;
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_CLIENT_FAMILY_FIELD_TABLE").toInt(), 8)
        << "the design is seeded";
}

TEST_P(QueryClientFamilyFormTest, AUserWhoMaySeeAllSeesEveryRoomsMembers)
{
    GIsSystemUser = true;
    auto form = open();
    GIsSystemUser = false;
    EXPECT_EQ(column(*form->Query, "FAMILY_NAME"), (QStringList{"张三", "李四", "王五"}));
}

// A find on a typed field takes a value with a quote as plain text, within the user's projects.
TEST_P(QueryClientFamilyFormTest, FindsAMemberByANameWithAQuote)
{
    insertMember("E1", "0704", "O'Neil");
    insertMember("E3", "0705", "O'Neil");
    auto form = open();
    dialogs.then(Acting<TKXFindForm>([](TKXFindForm& find) {
        find.ComboBox1->setCurrentIndex(find.ComboBox1->findText("成员名称"));
        find.ComboBox2->setCurrentIndex(find.ComboBox2->findText("等于"));
        find.TextEdit->setFocus();
        TypeText(find.TextEdit, "O'Neil");
        QTest::mouseClick(find.DownButton, Qt::LeftButton);
        QTest::mouseClick(find.SureButton, Qt::LeftButton);
    }));
    QTest::mouseClick(form->findChild<QToolButton*>("button_find"), Qt::LeftButton);
    EXPECT_EQ(column(*form->Query, "FAMILY_RECORD_ID"), QStringList{"0704"}) << boxes->texts().join('|').toStdString();
}

// The query's documents and pictures are for looking at: no add, change or delete.
TEST_P(QueryClientFamilyFormTest, TheQuerysAttachmentListsOfferNoAdd)
{
    insertAttachments("0701", "1");
    auto form = open();
    ASSERT_EQ(form->Query->fieldByName("FAMILY_NAME").asString(), "张三");
    for (const char* button : {"Button_File", "Button_Picture"}) {
        SCOPED_TRACE(button);
        dialogs.then(Acting<TAttachmentListForm>([&](TAttachmentListForm& list) {
            EXPECT_EQ(list.Query->recordCount(), 1);
            EXPECT_EQ(list.Label24->text(), "成员名称:张三");
            for (const char* hidden : {"button_add", "button_edit", "button_delete"})
                EXPECT_FALSE(list.findChild<QPushButton*>(hidden)->isVisible()) << hidden;
            const int opened = dialogs.opened();
            list.button_addClick();
            QTest::keyClick(&list, Qt::Key_F7);
            EXPECT_EQ(dialogs.opened(), opened);
            Click(list, "button_close");
        }));
        Click(*form, button);
    }
    EXPECT_EQ(countsOf("0701", "1"), "1/1+1/1+1");
}

TENEMO_ON_EVERY_ENGINE(QueryClientFamilyFormTest);

}  // namespace
