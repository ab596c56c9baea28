// The members' field design and the module's title, from the members window of a room: the one
// seed, the designer that only a system user opens, a cancelled designer that keeps every stored
// layout, a confirmed slot that drops them, and a new title on the window, the rooms button and
// the menu; a refused rename changes nothing.
#include "HouseholdFixture.h"
#include "component/dialog/SetTitleNameForm.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXEdit.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/DesignChange.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/SelectFieldForm.h"
#include "foundation/SessionCaptions.h"
#include "households/HouseholdKind.h"
#include "households/SetFamilyTitleNameForm.h"
#include "shell/MainMenu.h"
#include "support/TypeText.h"

#include <QMenuBar>

namespace {

// Works on the members window, its field designer and the title editor. The titles and the system
// user flag are globals read by those windows, so each test sets what it needs before opening them
// and TearDown puts them back.
class HouseholdDesignTest : public HouseholdRoomsTest {
protected:
    void TearDown() override
    {
        // These globals outlive the fixture; without the reset a title or the system user's rights
        // would leak into the next test.
        GFamilyTitle.clear();
        GFamilyQueryTitle.clear();
        GIsSystemUser = false;
        HouseholdRoomsTest::TearDown();
    }
    // One row in each of the two layout tables, so storedLayouts() gives 2 when nothing was
    // dropped and 0 when both were cleared. A count of 1 would mean that only one table was.
    void storeLayouts()
    {
        exec("INSERT INTO SYS_CLIENT_FAMILY_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) "
             "VALUES ('U2', 'SelectClientDetailForm', 'DBGrid', 'FAMILY_NAME')");
        exec("INSERT INTO SYS_QUERY_FAMILY_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) "
             "VALUES ('U2', 'QueryClientFamilyForm', 'DBGrid1', 'FAMILY_NAME')");
    }
    int storedLayouts()
    {
        return SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_CLIENT_FAMILY_TABLE").toInt() +
               SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_QUERY_FAMILY_TABLE").toInt();
    }
    // Captions of the visible columns in the order of the field list; hidden ones are left out.
    static QStringList shownCaptions(TSelectClientDetailForm& members)
    {
        QStringList captions;
        for (const TFieldsData& d : *members.Columns.fields)
            if (d.Visible)
                captions << d.Caption;
        return captions;
    }
    // Runs the designer from the members window's "设置", with `act` working in it.
    void inDesigner(TSelectClientDetailForm& members, std::function<void(TFieldDesigner&)> act)
    {
        // Queued before the click, since the click opens the designer. The button is hidden from
        // ordinary users, so the system user flag must be set before the members window opens.
        dialogs.then(Acting<TFieldDesigner>(std::move(act)));
        Click(members, "button_Ok");
    }
};

// An empty design is seeded once with the eight default rows, which the grid shows with the stamps.
TEST_P(HouseholdDesignTest, TheFirstOpeningSeedsTheDefaultDesign)
{
    auto rooms = openRooms();
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        // Twelve captions come from eight stored design rows: the last four, who created and
        // changed the record and when, are shown without a row in the design table.
        EXPECT_EQ(shownCaptions(members), (QStringList{"成员名称", "性别", "出生日期", "与户主关系", "工作职业",
                                                       "身份证号", "联系电话", "备注", "建档人员", "建档日期",
                                                       "修改人员", "修改日期"}));
        // The grid's columns stand in the design's order, not the table's.
        QStringList fields;
        // Four fields are enough to tell the orders apart, as a date field stands between two text
        // fields.
        for (int i = 0; i < 4; ++i)
            fields << members.Query->fieldDef(i).name;
        EXPECT_EQ(fields, (QStringList{"FAMILY_NAME", "FAMILY_TEXT_FIELD1", "FAMILY_DATE_FIELD1", "FAMILY_TEXT_FIELD2"}));
        Click(members, "button_close");
    });
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_CLIENT_FAMILY_FIELD_TABLE").toInt(), 8);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT FIELD_DISPLAY_WIDTH FROM SYS_CLIENT_FAMILY_FIELD_TABLE WHERE FIELD_ORDER = 2")
                  .toInt(),
              4);
}

TEST_P(HouseholdDesignTest, ACancelledDesignerKeepsTheLayoutsAndAConfirmedSlotDropsThem)
{
    auto rooms = openRooms();
    storeLayouts();
    // The registry is a single object that lives through the whole run, so its version is compared
    // with this starting value and not with a fixed number.
    const int version = DesignRegistry::instance().version("FAMILY");
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        // Others never see the button, and its command refuses them.
        EXPECT_FALSE(members.button_Ok->isVisible());
        // Calls the command directly, because a hidden button cannot be clicked; the refusal must
        // not rest on the button being hidden.
        members.button_OkClick();
        EXPECT_EQ(boxes->texts().last(), "只有系统管理员才能设置");
        Click(members, "button_close");
    });
    // Set between two visits, so the members window is opened afresh with the new rights.
    GIsSystemUser = true;
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        inDesigner(members, [&](TFieldDesigner& designer) {
            EXPECT_EQ(designer.windowTitle(), "字段设置窗口");
            // A slot's dialog left with Esc writes nothing.
            dialogs.then(Acting<TSelectFieldForm>([](TSelectFieldForm& dialog) {
                // The text is changed before leaving, so the slot would differ if Esc were treated
                // as a confirmation.
                dialog.KXEdit1->setText("");
                QTest::keyClick(&dialog, Qt::Key_Escape);
            }));
            QTest::mouseClick(designer.findChild<QToolButton*>("SpeedButton3"), Qt::LeftButton);
            Click(designer, "Button_Close");
        });
        // Opening and closing the designer alone must not count as a change: both layouts remain
        // and the version stands still.
        EXPECT_EQ(storedLayouts(), 2);
        EXPECT_EQ(DesignRegistry::instance().version("FAMILY"), version);

        inDesigner(members, [&](TFieldDesigner& designer) {
            dialogs.then(Acting<TSelectFieldForm>([](TSelectFieldForm& dialog) {
                dialog.KXComboBox1->setCurrentText("6字符字段");
                dialog.KXEdit1->setText("电子邮箱");
                Click(dialog, "Button_ok");
            }));
            QTest::mouseClick(designer.findChild<QToolButton*>("SpeedButton8"), Qt::LeftButton);
            Click(designer, "Button_Close");
        });
        // The members window that was already open shows the new column, without being closed and
        // opened again.
        EXPECT_TRUE(shownCaptions(members).contains("电子邮箱"));
        Click(members, "button_close");
    });
    EXPECT_EQ(storedLayouts(), 0);
    // Exactly one step for one confirmed slot; closing the designer must not add a second.
    EXPECT_EQ(DesignRegistry::instance().version("FAMILY"), version + 1);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT FIELD_ORDER FROM SYS_CLIENT_FAMILY_FIELD_TABLE WHERE FIELD_NAME = ?",
                               {QString("FAMILY_TEXT_FIELD6")})
                  .toInt(),
              8);
}

TEST_P(HouseholdDesignTest, ANewTitleShowsOnTheWindowTheRoomsButtonAndTheMenu)
{
    GFamilyTitle = "家庭成员";
    QMenuBar bar;
    const MainMenu menu = BuildMainMenu(&bar);
    // The callback refers to the local `menu`, so the former one is kept and put back below before
    // `menu` goes out of scope.
    const TitleCaptionsRefresh previous = SetTitleCaptionsRefresh([&] { ApplyModuleTitleCaptions(menu); });
    auto rooms = openRooms();
    storeLayouts();
    GIsSystemUser = true;
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        inDesigner(members, [&](TFieldDesigner& designer) {
            dialogs.then(Acting<TSetFamilyTitleNameForm>([&](TSetFamilyTitleNameForm& editor) {
                EXPECT_EQ(editor.windowTitle(), "标题编辑修改窗口");
                EXPECT_EQ(editor.KXEdit1->text(), "家庭成员");
                // An empty title is refused with a message and the editor stays open, which lets
                // the same handler go on typing.
                editor.KXEdit1->clear();
                Click(editor, "Button_ok");
                EXPECT_EQ(boxes->texts().last(), "必须输入标题");
                // Typing stops at 18 bytes: nine Chinese characters.
                editor.KXEdit1->setFocus();
                // Ten characters are typed and the tenth is dropped: at two bytes each it would
                // bring the text to 20.
                TypeText(editor.KXEdit1, "住户成员一二三四五六");
                EXPECT_EQ(editor.KXEdit1->text(), "住户成员一二三四五");
                editor.KXEdit1->clear();
                TypeText(editor.KXEdit1, "住户成员");
                Click(editor, "Button_ok");
            }));
            Click(designer, "BitBtn1");
        });
        // Checked while the window is still open: its title changes at once, not on the next
        // opening.
        EXPECT_EQ(members.windowTitle(), "住户成员显示窗口");
        Click(members, "button_close");
    });
    // From here on a title change no longer reaches the menu; the checks below read what the save
    // has already set.
    SetTitleCaptionsRefresh(previous);
    EXPECT_EQ(GFamilyTitle, "住户成员");
    // The query's title is the module's title with 查询 added. The menu item and the program row
    // carry this longer form, while the button in the rooms window adds 录入编辑 instead.
    EXPECT_EQ(GFamilyQueryTitle, "住户成员查询");
    EXPECT_EQ(rooms->findChild<QToolButton*>("SpeedButton11")->text(), "住户成员录入编辑");
    EXPECT_EQ(menu.item("N74")->text(), "住户成员查询");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT PROGRAM_NAME FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = 3 AND PROGRAM_ID = 0")
                  .toString(),
              "住户成员查询");
    EXPECT_EQ(storedLayouts(), 0) << "a saved title is a design change";
}

TEST_P(HouseholdDesignTest, ARefusedRenameIsReportedAndChangesNothing)
{
    GFamilyTitle = "家庭成员";
    // Makes the save fail in the database and not in the editor's own checks, since the title
    // typed below is a valid one.
    refuseUpdates("SYS_PROGRAM_TABLE");
    TSetFamilyTitleNameForm editor;
    // The editor is opened here without the designer, so the test supplies the old title itself.
    editor.OldTitle = GFamilyTitle;
    editor.show();
    editor.KXEdit1->setText("住户成员");
    Click(editor, "Button_ok");
    EXPECT_EQ(boxes->texts(), QStringList{"标题保存过程发生错误"});
    // The window stays open after the failure, so the typed title is not lost. The global title
    // and the program row must both still have the old name, as neither may change without the
    // other.
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(GFamilyTitle, "家庭成员");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT PROGRAM_NAME FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = 3 AND PROGRAM_ID = 0")
                  .toString(),
              "家庭成员查询");
}

// A rename whose program row is gone meanwhile touches no row: said, and the title stays.
TEST_P(HouseholdDesignTest, ARenameOfAVanishedProgramRowIsReported)
{
    GFamilyTitle = "家庭成员";
    TSetFamilyTitleNameForm editor;
    editor.OldTitle = GFamilyTitle;
    editor.show();
    editor.KXEdit1->setText("住户成员");
    // Deleted after the editor is shown and before the save, as another user might do. An UPDATE
    // that matches no row is no SQL error, so the editor has to notice it from the number of rows
    // changed.
    exec("DELETE FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = 3 AND PROGRAM_ID = 0");
    Click(editor, "Button_ok");
    EXPECT_EQ(boxes->texts(), QStringList{"该查询程序的记录已经被其他用户删除，标题没有保存"});
    EXPECT_TRUE(editor.isVisible());
    // The global title must stay as it was, because no row was there to take the new name.
    EXPECT_EQ(GFamilyTitle, "家庭成员");
}

TENEMO_ON_EVERY_ENGINE(HouseholdDesignTest);

}  // namespace
