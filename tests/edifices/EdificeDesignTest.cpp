// The edifice field designer from the maintenance-works window: its caption and hint, and the
// edifice word renamed through "修改标题", which the window's page button and the editor follow.
#include "EdificeFixture.h"

#include "component/dialog/SetTitleNameForm.h"
#include "component/edit/KXEdit.h"
#include "component/kind/FieldDesigner.h"
#include "foundation/SysOptions.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

class EdificeDesignTest : public EdificeTest {};

TEST_P(EdificeDesignTest, TheRenamedEdificeWordRetitlesThePageAndTheEditor)
{
    GIsSystemUser = true;
    auto window = open();
    ASSERT_TRUE(window->Button_Other->isVisible());
    QString caption, hint;
    dialogs.then(Acting<TFieldDesigner>([&](TFieldDesigner& designer) {
        caption = designer.windowTitle();
        hint = designer.HintLabel->text();
        dialogs.then(Acting<TSetTitleNameForm>([](TSetTitleNameForm& editor) {
            EXPECT_EQ(editor.KXEdit1->text(), "");
            editor.KXEdit1->setText("楼宇");
            Click(editor, "Button_ok");
        }));
        Click(designer, "BitBtn1");
    }));
    QTest::mouseClick(window->Button_Other, Qt::LeftButton);
    EXPECT_EQ(caption, "物业字段设置窗口");
    EXPECT_EQ(hint, "备注字段、字符字段11 和字符字段12 可以输入160英文字符,其他字符字段可以输入50个英文字符");
    EXPECT_EQ(ReadSysOption(SysOption::EdificeWord), "楼宇");
    EXPECT_EQ(window->RadioButton1->text(), "显示编辑楼宇资料");
    EXPECT_EQ(window->windowTitle(), "维修工程管理窗口");

    window->KXTreeView->setCurrentItem(TreeNodeOf(*window->KXTreeView, "003"));
    QString editorCaption;
    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        editorCaption = editor.windowTitle();
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(editorCaption, "楼宇资料录入编辑窗口");
    // A window opened afresh reads the word from the option.
    GEdificeWord = "物业";
    dialogs.then(Sort(1));
    TRoomProjectForm again;
    again.show();
    QApplication::processEvents();
    EXPECT_EQ(again.RadioButton1->text(), "显示编辑楼宇资料");
}

TENEMO_ON_EVERY_ENGINE(EdificeDesignTest);

}  // namespace
