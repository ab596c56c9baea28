#include "foundation/Globals.h"
#include "foundation/PasswordVerifier.h"
#include "foundation/SqlHelpers.h"
#include "component/KXExcel.h"
#include "component/KXFindSimpleForm.h"
#include "component/GridTableView.h"
#include "component/KXNDBGrid.h"
#include "component/KXTreeView.h"
#include "framework/dataset/DataSet.h"
#include "shell/UserForm.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"
#include "support/UserFixture.h"
#include "support/XlsxReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class UserFormTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        SetPasswordHashCostForTests(true);
        InsertTestUser({"A01", "管理员", "pw", true});
        InsertTestUser({"B02", "张三", "pw2"});
        GCurrentUserId = "A01";
        GCurrentUserName = "管理员";
        GIsSystemUser = true;
        form = new TUserForm;
        form->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete form.data();
        InitSessionGlobals();
        SchemaDatabaseTest::TearDown();
    }
    void press(const char* button) { QTest::mouseClick(form->findChild<QToolButton*>(button), Qt::LeftButton); }
    void type(const char* box, const QString& text)
    {
        auto* edit = form->findChild<QLineEdit*>(box);
        edit->clear();
        TypeText(edit, text);
    }
    QString stored(const QString& sql) { return SelectFirstValue(kMainDatabaseName, sql).toString(); }
    // The user numbers of the project users' grid.
    QStringList gridIds() const
    {
        TDataSet& rows = *form->DBGrid2->DataSet();
        QStringList ids;
        for (int row = 0; row < rows.recordCount(); ++row)
            ids << rows.cellValue(row, rows.fieldIndex("USE_ID")).toString();
        return ids;
    }

    ScopedPresenter boxes;
    QPointer<TUserForm> form;
};
TENEMO_ON_EVERY_ENGINE(UserFormTest);

TEST_P(UserFormTest, AddsAUserWithTheTypedPasswordAndRefusesADuplicate)
{
    EXPECT_EQ(form->windowTitle(), "用户管理窗口");
    EXPECT_EQ(form->Query().recordCount(), 2);
    EXPECT_EQ(form->Query().fieldIndex("USE_PASSWORD"), -1);

    press("button_add");
    type("KXDBEdit1", "b02");
    type("KXDBEdit2", "李四");
    type("KXEditPassword1", "abc");
    type("KXEditPassword2", "abc");
    press("button_save");
    EXPECT_EQ(boxes->texts(), QStringList{"用户编号重复"});
    EXPECT_TRUE(form->button_save->isEnabled());

    type("KXDBEdit1", " c03");
    press("button_save");
    EXPECT_EQ(boxes->texts().size(), 2);  // the box about the initial password
    EXPECT_FALSE(form->button_save->isEnabled());
    EXPECT_EQ(form->Query().recordCount(), 3);
    EXPECT_EQ(form->KXDBEdit1->text(), "C03");
    EXPECT_TRUE(CheckPasswordVerifier(StoredPassword("C03"), "abc"));

    // An edit keeps the number and never shows the box again.
    press("button_edit");
    EXPECT_TRUE(form->KXDBEdit1->isReadOnly());
    type("KXDBEdit3", "夜班");
    press("button_save");
    EXPECT_EQ(boxes->texts().size(), 2);
    EXPECT_EQ(stored("SELECT NOTE FROM SYS_USER_TABLE WHERE USE_ID = 'C03'"), "夜班");
}

TEST_P(UserFormTest, FindNarrowsTheUserListOnEveryPage)
{
    InsertTestUser({"C03", "张五", "pw3", false, true});
    ScopedModalScript script;
    struct Case {
        const char* field;
        const char* relation;
        QString value;
        QStringList ids;
    };
    const Case cases[] = {
        {"用户姓名", "相似", "张", {"B02", "C03"}},
        {"用户状态", "等于", "停用", {"C03"}},
        {"用户编号", "等于", "B02' OR '1'='1", {}},
    };
    for (const Case& c : cases) {
        script.then(Acting<TKXFindSimpleForm>([&](TKXFindSimpleForm& find) {
            find.ComboBox1->setCurrentText(c.field);
            find.ComboBox2->setCurrentText(c.relation);
            if (find.ComboBox3->isVisible()) {
                find.ComboBox3->setCurrentText(c.value);
            } else {
                find.TextEdit->clear();
                TypeText(find.TextEdit, c.value);
            }
            Click(find, "SureButton");
        }));
        press("button_find");
        QStringList ids;
        for (int row = 0; row < form->Query().recordCount(); ++row)
            ids << form->Query().cellValue(row, form->Query().fieldIndex("USE_ID")).toString();
        EXPECT_EQ(ids, c.ids) << c.field;
        EXPECT_EQ(form->KXDBListBoxUser->count(), c.ids.size());
        EXPECT_EQ(form->KXDBEdit1->text(), c.ids.value(0));
        EXPECT_EQ(form->button_edit->isEnabled(), !c.ids.isEmpty());
        EXPECT_EQ(boxes->texts().last(), c.ids.isEmpty() ? QString("没有找到符合条件的纪录")
                                                         : QString("共找到 %1 个符合条件的纪录").arg(c.ids.size()));
    }
    script.then(Acting<TKXFindSimpleForm>([](TKXFindSimpleForm& find) { Click(find, "AllDataButton"); }));
    press("button_find");
    EXPECT_EQ(form->Query().recordCount(), 3);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_TABLE"), "3");
}

TEST_P(UserFormTest, ExportWritesTheShownUserList)
{
    QStringList opened;
    const OpenWorkbookHook previous = SetOpenWorkbookHook([&](const QString& file) {
        opened << file;
        return true;
    });
    press("Button_Excel");
    SetOpenWorkbookHook(previous);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet sheet = ReadFirstSheet(opened[0]);
    EXPECT_EQ(sheet.name, "用户列表");
    QStringList header;
    for (const char* cell : {"A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1", "I1"})
        header << sheet.text(cell);
    // The system-user flag stays hidden as in the grid, and the password was never read.
    EXPECT_EQ(header, QStringList({"用户编号", "用户姓名", "用户状态", "备注", "建档人员", "建档日期", "修改人员",
                                   "修改日期", ""}));
    EXPECT_EQ(sheet.text("A2"), "A01");
    EXPECT_EQ(sheet.text("B3"), "张三");
    EXPECT_EQ(sheet.text("C3"), "有效");
    EXPECT_FALSE(sheet.cells.contains("A4"));

    press("button_edit");
    EXPECT_FALSE(form->Button_Excel->isEnabled());
    press("button_cancel");
    form->PageControl1->setCurrentIndex(1);
    EXPECT_FALSE(form->Button_Excel->isEnabled());
    EXPECT_FALSE(form->button_find->isEnabled());
}

TEST_P(UserFormTest, SystemUserRowsStandOut)
{
    const auto colours = [&](int row, QStyle::State state) {
        TCellCanvas canvas{QFont(), Qt::white, Qt::blue};
        form->DBGrid1->OnApplyCellAttr(form->DBGrid1, {&form->Query(), row, 0, "USE_ID", {}}, canvas, state);
        return std::pair{canvas.brushColor, canvas.fontColor};
    };
    EXPECT_EQ(colours(0, QStyle::State_None), (std::pair{QColor(200, 255, 214), QColor(Qt::black)}));
    EXPECT_EQ(colours(0, QStyle::State_Selected), (std::pair{QColor(Qt::white), QColor(230, 255, 230)}));
    EXPECT_EQ(colours(1, QStyle::State_None), (std::pair{QColor(Qt::white), QColor(Qt::blue)}));
}

TEST_P(UserFormTest, ASystemUserIsNeitherStoppedNorDeleted)
{
    press("button_First");
    ASSERT_EQ(form->KXDBEdit1->text(), "A01");
    press("button_edit");
    form->KXDBComboBox1->setCurrentText("停用");
    press("button_save");
    EXPECT_EQ(boxes->texts(), QStringList{"该用户是系统管理员,不能被停用"});
    EXPECT_EQ(form->KXDBComboBox1->currentText(), "有效");
    EXPECT_EQ(stored("SELECT STOP_RIGHT FROM SYS_USER_TABLE WHERE USE_ID = 'A01'"), "有效");

    press("button_delete");
    EXPECT_EQ(boxes->texts().last(), "该用户是系统管理员，不能被删除");

    press("button_next");
    ASSERT_EQ(form->KXDBEdit1->text(), "B02");
    boxes->answer(true);
    press("button_delete");
    EXPECT_EQ(boxes->texts().last(), "请确认是否删除 ?");
    EXPECT_EQ(form->Query().recordCount(), 1);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_TABLE"), "1");
}

TEST_P(UserFormTest, RightsPageWritesEachTick)
{
    form->PageControl1->setCurrentIndex(1);
    EXPECT_FALSE(form->button_add->isEnabled());
    auto* users = form->KXDBListBoxUser;
    auto* programs = form->KXDBListBoxProgram;
    form->KXDBComboBoxCompose->setCurrentText("基本数据录入编辑");
    ASSERT_GT(programs->count(), 0);
    QTest::mouseClick(users->viewport(), Qt::LeftButton, {}, users->visualItemRect(users->item(1)).center());
    EXPECT_FALSE(form->Panel6->isEnabled());  // only one list clicked
    QTest::mouseClick(programs->viewport(), Qt::LeftButton, {}, programs->visualItemRect(programs->item(0)).center());
    ASSERT_TRUE(form->Panel6->isEnabled());
    EXPECT_FALSE(form->CB[CB3]->isEnabled());

    QTest::mouseClick(form->CB[CB1], Qt::LeftButton);
    EXPECT_TRUE(form->CB[CB2]->isChecked());
    EXPECT_EQ(stored("SELECT ADD_RIGHT FROM SYS_RIGHT_TABLE WHERE USE_ID = 'B02' AND COMPOSE_ID = 6 AND PROGRAM_ID = 1"), "是");
    EXPECT_EQ(stored("SELECT BROWSE_RIGHT FROM SYS_RIGHT_TABLE WHERE USE_ID = 'B02' AND COMPOSE_ID = 6 AND PROGRAM_ID = 1"),
              "是");
    QTest::mouseClick(form->CB[CB2], Qt::LeftButton);
    EXPECT_TRUE(form->CB[CB2]->isChecked());  // snaps back while edit stays ticked
}

TEST_P(UserFormTest, ProjectTreeListsFirstLevelProjectsAndTheUsersOfTheChosenOne)
{
    exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES ('001', '甲苑', 'G001', 2)");
    exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES ('002', '乙苑', 'G001', 1)");
    exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES ('001001', '一期', '001', 1)");
    for (const char* pair : {"'B02', '001'", "'A01', '001'", "'B02', '002'"})
        exec(QString("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES (%1)").arg(pair));

    // A user added on the first page can be given a project without reopening the window.
    press("button_add");
    type("KXDBEdit1", "C03");
    type("KXDBEdit2", "李四");
    type("KXEditPassword1", "abc");
    type("KXEditPassword2", "abc");
    press("button_save");
    ASSERT_EQ(form->Query().recordCount(), 3);
    ASSERT_EQ(form->KXDBListBoxUser->count(), 3);
    EXPECT_EQ(form->KXDBListBoxUser->item(2)->text(), "李四");  // the rights page lists him too

    form->PageControl1->setCurrentIndex(2);
    TKXTreeView* tree = form->KXTreeView;
    QTreeWidgetItem* root = tree->RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "物业项目");
    QStringList projects;
    for (int i = 0; i < root->childCount(); ++i) {
        projects << root->child(i)->text(0);
        EXPECT_EQ(root->child(i)->childCount(), 0);  // no expand button, no second level
    }
    EXPECT_EQ(projects, QStringList({"乙苑", "甲苑"}));
    EXPECT_EQ(tree->currentItem(), root);
    EXPECT_TRUE(form->KXEdit61->text().isEmpty());
    EXPECT_EQ(gridIds(), QStringList());
    press("button_add");
    EXPECT_EQ(boxes->texts().last(), "必须选择一个物业项目节点");

    const auto choose = [&](QTreeWidgetItem* node) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    };
    choose(root->child(1));
    EXPECT_EQ(form->KXEdit61->text(), "甲苑");
    EXPECT_EQ(gridIds(), QStringList({"A01", "B02"}));
    EXPECT_EQ(form->DBGrid2->DataSet()->cellValue(1, 0).toString(), "张三");
    EXPECT_EQ(form->DBGrid2->view()->model()->headerData(0, Qt::Horizontal).toString(), "用户姓名");

    press("button_add");
    EXPECT_FALSE(tree->isEnabled());
    form->KXComboEdit2->setCurrentText("李四");
    press("button_save");
    EXPECT_TRUE(tree->isEnabled());
    EXPECT_EQ(gridIds(), QStringList({"A01", "B02", "C03"}));

    choose(root->child(0));
    EXPECT_EQ(gridIds(), QStringList({"B02"}));
    boxes->answer(true);
    press("button_delete");
    EXPECT_EQ(gridIds(), QStringList());
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_REGION_RIGHT_TABLE WHERE ROOM_TYPE_ID = '002'"), "0");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_REGION_RIGHT_TABLE"), "3");
}

TEST_P(UserFormTest, ProjectRightsAndTheLayoutCleanUpOnClose)
{
    exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES ('001', '甲苑', 'G001', 1)");
    exec("INSERT INTO SYS_ROOM_DBGRID_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES ('GONE', 'F', 'G', 'X')");
    delete form.data();
    form = new TUserForm;
    form->show();
    form->PageControl1->setCurrentIndex(2);
    press("button_add");
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个物业项目节点"});

    form->KXTreeView->setCurrentItem(form->KXTreeView->RootNode()->child(0));
    press("button_add");
    form->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(form->PageControl1->currentIndex(), 2);
    EXPECT_EQ(boxes->texts().last(), "必须先保存或取消新增的数据或修改后的数据");
    form->KXComboEdit2->setCurrentText("张三");
    press("button_save");
    EXPECT_EQ(gridIds(), QStringList{"B02"});
    EXPECT_EQ(stored("SELECT USE_ID FROM SYS_USER_REGION_RIGHT_TABLE WHERE ROOM_TYPE_ID = '001'"), "B02");

    press("button_close");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_ROOM_DBGRID_TABLE WHERE USE_ID = 'GONE'"), "0");
}

}  // namespace
