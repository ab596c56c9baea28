// The security field designer opened from the window: its caption and hint, a slot defined there
// showing in the list at once with every stored layout of the grid gone, and the module renamed
// through "修改标题" with the window following the new title.
#include "SecurityFixture.h"

#include "component/dialog/SetTitleNameForm.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXEdit.h"
#include "component/find/FindFormDialog.h"
#include "component/find/KXFindForm.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/SelectFieldForm.h"
#include "component/pick/SelectItemBaseForm.h"

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class SecurityDesignTest : public SecurityTest {
protected:
    // Opens the window as a system user and then stores one grid layout, so that a test can see
    // whether the designer's work removes it.
    std::unique_ptr<TClientSecurityForm> openAsSystemUser()
    {
        // Set before the window is built; the first test relies on Button_Other being visible in
        // it.
        GIsSystemUser = true;
        auto window = open({FindAll(), Sort(1)});
        // The layout belongs to U2 while U1 is at work, so its disappearance shows that other
        // users' layouts are dropped too. It is stored after the opening, which therefore cannot
        // have touched it.
        exec("INSERT INTO SYS_CLIENT_SECURITY_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) "
             "VALUES ('U2', 'ClientSecurityForm', 'DBGrid1', 'SECURITY_ID')");
        return window;
    }
    // Asks for a row of any user and any window; the fixture's layout is the one these tests put
    // there.
    bool layoutsStored()
    {
        return SelectRowExists(kMainDatabaseName, "SELECT USE_ID FROM SYS_CLIENT_SECURITY_TABLE");
    }
};

TEST_P(SecurityDesignTest, ASlotDefinedInTheDesignerShowsInTheListAndDropsTheStoredLayouts)
{
    auto window = openAsSystemUser();
    ASSERT_TRUE(window->Button_Other->isVisible());
    QString caption, hint;
    // The handler runs while the click on Button_Other is still waiting for the designer to close,
    // so `caption` and `hint` may be captured by reference and read after the click.
    dialogs.then(Acting<TFieldDesigner>([&](TFieldDesigner& designer) {
        caption = designer.windowTitle();
        hint = designer.findChild<QLabel*>("Label10")->text();
        // The inner answer is queued before the click that opens its dialog, because that click
        // does not return until the dialog is closed.
        dialogs.then(Acting<TSelectFieldForm>([](TSelectFieldForm& dialog) {
            dialog.KXComboBox1->setCurrentText("11字符字段");
            dialog.KXEdit1->setText("报警电话");
            Click(dialog, "Button_ok");
        }));
        QTest::mouseClick(designer.findChild<QToolButton*>("SpeedButton6"), Qt::LeftButton);
        Click(designer, "Button_Close");
    }));
    QTest::mouseClick(window->Button_Other, Qt::LeftButton);
    EXPECT_EQ(caption, "小区保安事件字段设置窗口");
    EXPECT_EQ(hint, "备注字段、字符字段9、字符字段10、字符字段11 和字符字段12 可以输入160英文字符,其他字符字段可以输入50个英文字符");
    // The window's open query already has the new column, so the list was read again without
    // reopening the window.
    EXPECT_GE(window->Query->fieldIndex("SECURITY_TEXT_FIELD11"), 0);
    QStringList captions;
    for (const TFieldsData& d : *window->Columns.fields)
        captions << d.Caption;
    EXPECT_TRUE(captions.contains("报警电话"));
    EXPECT_FALSE(layoutsStored());
}

// One new title gives three names: the window adds 管理窗口, the find adds 资料, and the program's name
// adds 管理.
TEST_P(SecurityDesignTest, ARenamedModuleRenamesTheWindowItsFindAndItsMessages)
{
    auto window = openAsSystemUser();
    dialogs.then(Acting<TFieldDesigner>([this](TFieldDesigner& designer) {
        dialogs.then(Acting<TSetTitleNameForm>([](TSetTitleNameForm& editor) {
            editor.KXEdit1->setText("保安事务");
            Click(editor, "Button_ok");
        }));
        Click(designer, "BitBtn1");
    }));
    QTest::mouseClick(window->Button_Other, Qt::LeftButton);
    EXPECT_EQ(GSecurityTitle, "保安事务");
    EXPECT_EQ(window->windowTitle(), "保安事务管理窗口");
    EXPECT_EQ(window->FindFormDialog->Caption, "保安事务资料");
    EXPECT_EQ(window->ProgramName, "保安事务管理");
    // This is the row from which the start-up takes the title, so the new name also holds for the
    // next session.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT PROGRAM_NAME FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = 3 AND PROGRAM_ID = 5")
                  .toString(),
              "保安事务管理");
    EXPECT_FALSE(layoutsStored());
    // The editor's refusal on an empty list names the new title.
    exec("DELETE FROM KX_CLIENT_SECURITY_TABLE");
    // The rows were deleted behind the window; choosing a project comes next so that the edit
    // button meets an empty list.
    window->KXTreeView->setCurrentItem(node(*window->KXTreeView, "003"));
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    EXPECT_EQ(boxes->last().text, "没有保安事务资料");
}

TENEMO_ON_EVERY_ENGINE(SecurityDesignTest);

}  // namespace
