// The repairs listed through the engine's module list and owner list, with no window code of their
// own: find, sort, columns, adding through the editor, audit, delete and the design change.
#include "repairs/RepairKind.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/KXFindForm.h"
#include "component/grid/KXNDBGrid.h"
#include "component/tree/KXTreeView.h"
#include "component/ProjectFixture.h"
#include "component/pick/SelectItemBaseForm.h"
#include "component/dialog/SetStatusForm.h"
#include "component/edit/KXComboBox.h"
#include "component/kind/DesignChange.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/SelectFieldForm.h"
#include "component/edit/KXEdit.h"
#include "foundation/SessionUser.h"
#include "component/kind/ModuleListWindow.h"
#include "component/kind/OwnerPicker.h"
#include "component/kind/OwnerListWindow.h"
#include "component/kind/RecordEditor.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "repairs/RepairRows.h"
#include "support/DialogScript.h"
#include "support/ListWindowScript.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QLineEdit>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The handler has to be queued before button_check is clicked, because the click runs the modal
// status dialog through to its end.
ModalHandler Choose(const QString& status) { return ChooseStatusOf(status); }
// Types a number into the editor's number box and saves, with the owner set by `owner` when given.
ModalHandler AddInEditor(const QString& number, const QString& owner = {})
{
    // Number and owner are captured by copy: the handler runs later, when the editor opens, and by
    // then the parameters of AddInEditor are gone.
    return Acting<TRecordEditor>([number, owner](TRecordEditor& editor) {
        // A failed ASSERT leaves just this lambda, not the test that queued it, so the test's own
        // checks still run afterwards.
        ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
        // KXDBEdit41 is the control bound to the number: what is typed here is later found in
        // DEMAND_ID.
        auto* edit = qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit41"));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        TypeText(edit, number);
        // Without an owner the record keeps the room the editor started it with. The owner list
        // test depends on this: it adds 2024000010 with no owner and expects it under E2, the room
        // shown.
        if (!owner.isEmpty())
            editor.SourceQuery->fieldByName("ROOM_RECORD_ID").setAsString(owner);
        Click(editor, "button_save");
        Click(editor, "button_close");
    });
}

// Fixture for both windows, with four repairs in three rooms. Modal dialogs are answered from a
// queue, in the order they open, so a test queues each answer before the step that opens the
// dialog. Message boxes are collected in `boxes` and compared by their text.
class RepairListWindowsTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        ForgetDrawnKeys(kMainDatabaseName);
        // U1 is the name the tests later expect in CREATE_NAME and VERIFY_NAME.
        GCurrentUserName = "U1";
        // E1 and E2 lie in two buildings of project 001, E3 in project 002. The module list is
        // expected to leave out E3's repair for U1, so the row is there to prove the restriction.
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, ROOM_ADD) "
             "VALUES ('E1', '001001', '101', '张三', '001001001', '甲苑一栋'), "
             "('E2', '001002', '201', '李四', '001002001', '甲苑二栋'), "
             "('E3', '002', '乙1', '王五', '002000001', '乙苑')");
        // The dates run against the numbers, so a wrong order shows. By number the visible repairs
        // come 1, 2, 3; by time they come 2, 1, 3. A4 has the earliest date of all and would head
        // the list by time if its project were not excluded.
        insertRepair("A1", "E1", "2024000001", "2024-03-02", "09:30");
        insertRepair("A2", "E1", "2024000002", "2024-03-01", "16:05");
        insertRepair("A3", "E2", "2024000003", "2024-03-03", "08:00");
        insertRepair("A4", "E3", "2024000004", "2024-02-01", "08:00");
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        // The query is a fixture member and would otherwise live on until the fixture is
        // destroyed, which is after the base class has torn down. It is released first.
        ownerRooms.reset();
        ProjectTreeTest::TearDown();
    }
    // Each repair starts unaudited. The audit and delete tests rely on this and change the status
    // themselves where they need another.
    void insertRepair(const QString& key, const QString& room, const QString& number, const QString& date,
                      const QString& time)
    {
        exec("INSERT INTO KX_CLIENT_DEMAND_TABLE (DEMAND_RECORD_ID, ROOM_RECORD_ID, DEMAND_ID, DEMAND_DATE, "
             "DEMAND_TIME, STATUS) VALUES (?, ?, ?, ?, ?, '未审核')",
             {key, room, number, date, time});
    }
    std::unique_ptr<TModuleListWindow> openModule(std::vector<ModalHandler> answers, bool readOnly = false)
    {
        // The find dialog and then the order dialog open before this method returns, so the
        // answers must be in the queue before the window is shown. A cancelled find needs one
        // answer, a confirmed one needs two.
        for (ModalHandler& answer : answers)
            dialogs.then(std::move(answer));
        ModuleListSpec spec;
        spec.readOnly = readOnly;
        spec.caption = RepairKind().title + "管理窗口";
        spec.findCaption = RepairKind().title;
        auto window = std::make_unique<TModuleListWindow>(RepairKind(), spec);
        // The rights are granted for a read-only window as well. That way the query window test
        // shows that `readOnly` itself hides the buttons, and not a missing right.
        window->Rights.Browse = window->Rights.Add = window->Rights.Verify = true;
        window->show();
        QApplication::processEvents();
        return window;
    }
    // The owner list over the rooms the statement reads, standing on the first; the order asked is the first.
    std::unique_ptr<TOwnerListWindow> openOwnerList(const QString& roomsSql)
    {
        // The fixture owns this query and the window gets a bare pointer to it. The window must
        // therefore be destroyed before TearDown, and before a second call here, which replaces
        // the query and frees the earlier one.
        ownerRooms = std::make_unique<TKXQuery>(nullptr);
        ownerRooms->setSql(roomsSql);
        ownerRooms->OpenData();
        // One answer is enough: the owner list asks for the order but has no find dialog, since
        // its owner already limits the rows.
        dialogs.then(Sort(1));
        auto window = std::make_unique<TOwnerListWindow>(RepairKind(), 1);
        window->OwnerDataSet = ownerRooms.get();
        window->Rights.Browse = window->Rights.Add = window->Rights.Verify = true;
        window->show();
        QApplication::processEvents();
        return window;
    }
    std::unique_ptr<TKXQuery> ownerRooms;
    static QStringList column(TKXQuery& query, const QString& field) { return ColumnValues(query, field); }
    static void current(TKXQuery& query, const QString& number) { MoveToRow(query, "DEMAND_ID", number); }
    // Reads the table directly and not the window's query, so it proves what was written. The
    // field is joined into the statement because a column name cannot be bound as a parameter. A
    // deleted repair gives an empty text, which the delete test checks for.
    QString stored(const QString& number, const QString& field)
    {
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT " + field + " FROM KX_CLIENT_DEMAND_TABLE WHERE DEMAND_ID = ?", {number})
            .toString();
    }
    // Captions come in the order of the column set, so position checks such as "status first"
    // hold. With shownOnly false the hidden columns count too, which makes an absence check
    // stricter.
    static QStringList captions(const ColumnSet& set, bool shownOnly)
    {
        QStringList texts;
        for (const TFieldsData& d : *set.fields)
            if (!shownOnly || d.Visible)
                texts << d.Caption;
        return texts;
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};

// Opens by the third order, time, then narrows the list through the tree, and finally finds again
// with the second order, number.
TEST_P(RepairListWindowsTest, TheModuleListFindsSortsOnceAndShowsThePairsAndTheRoom)
{
    QStringList offered;
    auto window = openModule({FindAll(), Sort(3, &offered)});
    EXPECT_EQ(window->windowTitle(), "物业报修管理窗口");
    EXPECT_EQ(window->objectName(), "ClientDemandForm");
    EXPECT_EQ(offered, (QStringList{"按物业地址排序", "按报修编号排序", "按报修时间排序"}));
    // At the root U1 sees the repairs of rooms in his granted projects only, by the chosen order.
    EXPECT_EQ(column(*window->Query, "DEMAND_ID"), (QStringList{"2024000002", "2024000001", "2024000003"}));
    // The table keeps date and time in two columns and the list shows them as one: '2024-03-01'
    // and '16:05' become '2024-03-01 16:05'.
    EXPECT_EQ(column(*window->Query, "DEMAND_DATE_TIME"),
              (QStringList{"2024-03-01 16:05", "2024-03-02 09:30", "2024-03-03 08:00"}));
    // The text is ROOM_ADD, then ROOM_ID, a space and CLIENT_NAME: 甲苑一栋, 101 and 张三. Row 0 is A2,
    // which belongs to E1.
    EXPECT_EQ(column(*window->Query, "CLIENT_ROOM_ADD").value(0), "甲苑一栋101 张三");
    // Status first, the room after the number, the audit stamps last; number and occupant shown.
    const QStringList shown = captions(window->Columns, true);
    EXPECT_EQ(shown.mid(0, 4), (QStringList{"状态", "报修编号", "物业地址", "房号"}));
    EXPECT_TRUE(shown.contains("住户名称"));
    EXPECT_EQ(shown.last(), "修改日期");
    EXPECT_EQ(window->Columns.duplicateNumberMessage, "报修编号重复");

    // Unaudited rows stand out.
    TCellCanvas canvas{QFont(), QColor(Qt::white), QColor(Qt::black)};
    // The attribute handler is called directly with a hand-made cell, so no painting is needed.
    // The canvas starts with a white brush, and the colour found afterwards was set by the
    // handler.
    const TGridCell cell{window->Query, 0, 0, "STATUS", {}};
    window->DBGrid1->OnApplyCellAttr(window->DBGrid1, cell, canvas, QStyle::State_None);
    EXPECT_EQ(canvas.brushColor, kUncheckedRowColour);

    // A node lists its subtree; the order chosen stays until the next find.
    window->KXTreeView->expandItem(window->KXTreeView->RootNode());
    QTreeWidgetItem* first = window->KXTreeView->RootNode()->child(1);
    // The node was taken by its index, so its id is checked before the rest of the test builds on
    // it.
    ASSERT_EQ(window->KXTreeView->GetNodeId(first), "001");
    window->KXTreeView->expandItem(first);
    window->KXTreeView->setCurrentItem(first->child(0));
    // Both repairs of E1 remain, still by time (2 before 1), although no order was asked again.
    EXPECT_EQ(column(*window->Query, "DEMAND_ID"), (QStringList{"2024000002", "2024000001"}));
    dialogs.then(FindAll());
    dialogs.then(Sort(2));
    QTest::mouseClick(window->button_find, Qt::LeftButton);
    // The second find keeps to the selected node: E2's repair stays out, and the two rows now
    // stand by number.
    EXPECT_EQ(column(*window->Query, "DEMAND_ID"), (QStringList{"2024000001", "2024000002"}));
    // Four dialogs: find and order at opening, find and order after the button. Selecting a node
    // opened none.
    EXPECT_EQ(dialogs.opened(), 4);
}

TEST_P(RepairListWindowsTest, ACancelledFirstFindListsNothingAndAsksNoOrder)
{
    auto window = openModule({CancelFind()});
    EXPECT_EQ(window->KX3DLabel1->Caption(), "查找条件：不显示资料");
    // The query is open although it lists nothing, so an empty result is told apart from a query
    // that was not opened at all.
    EXPECT_TRUE(window->Query->GetActive());
    EXPECT_TRUE(column(*window->Query, "DEMAND_ID").isEmpty());
    EXPECT_EQ(dialogs.opened(), 1);
    // With no current record the edit button gives a message and opens no editor. No answer is
    // queued for one.
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"没有物业报修资料"});
}

TEST_P(RepairListWindowsTest, AddingAuditingAndDeletingGoThroughTheEngine)
{
    auto window = openModule({FindAll(), Sort(2)});
    // The list stands by number on A1, whose room is E1. Setting E2 therefore shows that the owner
    // written in the editor is the one saved.
    dialogs.then(AddInEditor("2024000009", "E2"));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    // The handler typed neither a status nor a creator, so both values were filled in on the way
    // to the table.
    EXPECT_EQ(stored("2024000009", "STATUS"), "未审核");
    EXPECT_EQ(stored("2024000009", "CREATE_NAME"), "U1");
    EXPECT_EQ(stored("2024000009", "ROOM_RECORD_ID"), "E2");

    // The audit writes the chosen status; one made meanwhile elsewhere is refused.
    current(*window->Query, "2024000001");
    dialogs.then(Choose("已审核"));
    QTest::mouseClick(window->button_check, Qt::LeftButton);
    EXPECT_EQ(stored("2024000001", "STATUS"), "已审核");
    EXPECT_EQ(stored("2024000001", "VERIFY_NAME"), "U1");
    current(*window->Query, "2024000002");
    // The update bypasses the window, whose row was read while A2 was still unaudited. The refusal
    // must therefore come from looking at the table again, and U2's name must survive it.
    exec("UPDATE KX_CLIENT_DEMAND_TABLE SET STATUS = '已审核', VERIFY_NAME = 'U2' WHERE DEMAND_RECORD_ID = 'A2'");
    dialogs.then(Choose("已审核"));
    QTest::mouseClick(window->button_check, Qt::LeftButton);
    EXPECT_EQ(boxes->last().text, "该记录的状态已经被其他用户审核成 已审核，请重新打开窗口刷新数据后再审核");
    EXPECT_EQ(stored("2024000002", "VERIFY_NAME"), "U2");

    // A record audited meanwhile is not deleted; an unaudited one is, after the question.
    boxes->boxes.clear();
    QTest::mouseClick(window->button_delete, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"该记录的状态已经被其他用户修改成 已审核，不能被删除"});
    EXPECT_EQ(stored("2024000002", "DEMAND_ID"), "2024000002");
    current(*window->Query, "2024000003");
    // The answer to the question is set before the click, since the box is raised while the click
    // is being handled.
    boxes->answer(true);
    QTest::mouseClick(window->button_delete, Qt::LeftButton);
    EXPECT_TRUE(stored("2024000003", "DEMAND_ID").isEmpty());
    EXPECT_FALSE(column(*window->Query, "DEMAND_ID").contains("2024000003"));
}

TEST_P(RepairListWindowsTest, AddingInTheModuleListPicksTheRoomThroughTheInstalledPicker)
{
    std::optional<OwnerPickRequest> asked;
    bool pickNothing = false;
    // The installed picker refers to `asked` and `pickNothing` by reference, so it must be taken
    // out again before this test returns. SetOwnerPicker hands back the previous picker for that
    // purpose.
    const OwnerPicker before = SetOwnerPicker(OwnerKind::Room, [&](const OwnerPickRequest& request) {
        asked = request;
        // The second branch names the optional type explicitly because the two branches of ?: need
        // a common type, which std::nullopt and a bare OwnerValues do not have.
        return pickNothing ? std::nullopt
                           : std::optional<OwnerValues>(OwnerValues{{"ROOM_RECORD_ID", QString("E2")},
                                                                    {"ROOM_ID", QString("201")},
                                                                    {"CLIENT_NAME", QString("李四")}});
    });
    auto window = openModule({FindAll(), Sort(2)});
    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        ASSERT_NE(editor.Button_Client, nullptr);
        EXPECT_TRUE(editor.Button_Client->isVisible());
        EXPECT_EQ(editor.Button_Client->text(), "物业选择");
        // A new record starts with the room of the record that was current; a cancelled pick keeps it.
        EXPECT_EQ(editor.SourceQuery->fieldByName("ROOM_RECORD_ID").asString(), "E1");
        EXPECT_EQ(editor.SourceQuery->fieldByName("CLIENT_ROOM_ADD").asString(), "甲苑一栋101 张三");
        pickNothing = true;
        Click(editor, "Button_Client");
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->parent, &editor);
        EXPECT_EQ(editor.SourceQuery->fieldByName("ROOM_RECORD_ID").asString(), "E1");
        auto* edit = qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit41"));
        edit->setFocus();
        // The number is typed before the second pick. Finding 2024000011 under E2 later proves
        // that the pick changed the room and left the typed number alone.
        TypeText(edit, "2024000011");
        pickNothing = false;
        Click(editor, "Button_Client");
        EXPECT_TRUE(editor.Button_Client->isEnabled());
        Click(editor, "button_save");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    // Reached even if an ASSERT in the editor handler fails, because that ASSERT leaves the
    // handler only.
    SetOwnerPicker(OwnerKind::Room, before);
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(asked->allProjects, window->MaySeeAll());
    EXPECT_EQ(stored("2024000011", "ROOM_RECORD_ID"), "E2");
    // The picked room's columns show in the list's row.
    current(*window->Query, "2024000011");
    EXPECT_EQ(window->Query->fieldByName("CLIENT_NAME").asString(), "李四");
}

TEST_P(RepairListWindowsTest, AQueryWindowListsButChangesNothing)
{
    // With the system user's flag raised, a hidden Button_Other cannot be explained by a missing
    // role. The flag is global, and this fixture's SetUp and TearDown do not reset it, so the test
    // lowers it itself.
    GIsSystemUser = true;
    auto window = openModule({FindAll(), Sort(2)}, true);
    const QStringList listed = column(*window->Query, "DEMAND_ID");
    EXPECT_TRUE(listed.contains("2024000001"));
    for (QToolButton* button : {window->button_add, window->button_edit, window->button_delete, window->button_check,
                                window->Button_Other})
        EXPECT_FALSE(button->isVisible()) << button->objectName().toStdString();
    EXPECT_TRUE(window->button_find->isVisible());
    const int opened = dialogs.opened();
    // Neither the handlers nor their keys open an editor, the audit, the designer or the delete question.
    current(*window->Query, "2024000001");
    // The buttons are hidden and a user cannot click them, so their handlers are called directly.
    window->button_addClick();
    window->button_editClick();
    window->button_checkClick();
    window->Button_OtherClick();
    window->button_deleteClick();
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7})
        QTest::keyClick(window.get(), key);
    GIsSystemUser = false;
    EXPECT_EQ(dialogs.opened(), opened);
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(stored("2024000001", "STATUS"), "未审核");
    EXPECT_EQ(window->Query->state(), DataSetState::Browse);
    EXPECT_EQ(column(*window->Query, "DEMAND_ID"), listed);
}

TEST_P(RepairListWindowsTest, ADesignChangeRebuildsTheListAndDropsTheLayouts)
{
    auto window = openModule({FindAll(), Sort(2)});
    // A saved column layout of U1, there to be dropped by the design change.
    exec("INSERT INTO SYS_CLIENT_DEMAND_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) "
         "VALUES ('U1', 'ClientDemandForm', 'DBGrid1', 'DEMAND_ID')");
    exec("INSERT INTO SYS_CLIENT_DEMAND_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
         "FIELD_WIDTH, FIELD_DISPLAY_WIDTH, FIELD_ORDER) VALUES ('DEMAND_TEXT_FIELD3', '联系电话', 'String', 'T', 50, "
         "20, 6)");
    // The new definition row by itself does not alter the open window; its columns change when
    // ApplyDesignChange runs.
    EXPECT_FALSE(captions(window->Columns, false).contains("联系电话"));
    ApplyDesignChange(RepairKind());
    EXPECT_TRUE(captions(window->Columns, true).contains("联系电话"));
    EXPECT_GE(window->Query->fieldIndex("DEMAND_TEXT_FIELD3"), 0);
    // The statement has no condition, so it demands that no layout row of any user is left.
    EXPECT_FALSE(SelectRowExists(kMainDatabaseName, "SELECT USE_ID FROM SYS_CLIENT_DEMAND_TABLE"));
    EXPECT_FALSE(window->PanelShow->isVisible());
    // The rows are read again without a find or an order dialog: no answers are queued for either.
    EXPECT_EQ(column(*window->Query, "DEMAND_ID").size(), 3);
}

TEST_P(RepairListWindowsTest, TheOwnerListStepsItsOwnerAndAddsForTheShownOne)
{
    // ORDER BY fixes the stepping order, with E1 first and E2 as the last owner.
    auto owned = openOwnerList("SELECT * FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID IN ('E1', 'E2') ORDER BY ROOM_RECORD_ID");
    TOwnerListWindow& window = *owned;
    EXPECT_EQ(window.objectName(), "SelectClientDemandForm");
    // The label gives address and room number but not the occupant, unlike CLIENT_ROOM_ADD in the
    // list.
    EXPECT_EQ(window.Label24->Caption(), "甲苑一栋101");
    EXPECT_EQ(column(*window.Query, "DEMAND_ID"), (QStringList{"2024000001", "2024000002"}));
    // No owner entries beyond the room's own, no find companions.
    EXPECT_EQ(window.Query->fieldIndex("DEMAND_DATE_TIME") >= 0, true);
    EXPECT_FALSE(captions(window.Columns, false).count("报修时间") > 1);

    Click(window, "button1_next");
    EXPECT_EQ(window.Label24->Caption(), "甲苑二栋201");
    EXPECT_EQ(column(*window.Query, "DEMAND_ID"), QStringList{"2024000003"});
    // Stepping past the last owner gives a message and stays on E2, which the add below confirms
    // by storing its repair there.
    Click(window, "button1_next");
    EXPECT_EQ(boxes->last().text, "已到最后一个纪录");

    dialogs.then(Acting<TRecordEditor>([](TRecordEditor& editor) {
        // The owner is the shown room: no picker here.
        ASSERT_NE(editor.Button_Client, nullptr);
        EXPECT_FALSE(editor.Button_Client->isVisible());
        // AddInEditor returns a handler, and it is called here on the editor that is already open.
        // The picker check and the typing thus share one dialog.
        AddInEditor("2024000010")(editor);
    }));
    Click(window, "Button_add");
    EXPECT_EQ(stored("2024000010", "ROOM_RECORD_ID"), "E2");
    EXPECT_EQ(column(*window.Query, "DEMAND_ID"), (QStringList{"2024000003", "2024000010"}));
    Click(window, "button1_first");
    EXPECT_EQ(column(*window.Query, "DEMAND_ID"), (QStringList{"2024000001", "2024000002"}));
    // The order was asked once only.
    EXPECT_EQ(dialogs.opened(), 2);
}

TEST_P(RepairListWindowsTest, TheOwnerListsSettingsRedesignsAndRebuildsItsColumns)
{
    const QString rooms = "SELECT * FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'E1'";
    auto owned = openOwnerList(rooms);
    // The layout belongs to U2 while U1 makes the change, so the drop is shown to reach other
    // users' layouts.
    exec("INSERT INTO SYS_SELECT_CLIENT_DEMAND_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) "
         "VALUES ('U2', 'SelectClientDemandForm', 'DBGrid', 'DEMAND_ID')");
    ASSERT_EQ(owned->button_Ok->text(), "设置");

    // Others do not see it and its command refuses them; a system user's confirmed slot changes
    // the columns and drops the layouts.
    EXPECT_FALSE(owned->button_Ok->isVisible());
    owned->button_OkClick();
    EXPECT_EQ(boxes->last().text, "只有系统管理员才能设置");
    // The first window goes before the next is opened, because openOwnerList frees the query this
    // window still points to.
    owned.reset();
    GIsSystemUser = true;
    owned = openOwnerList(rooms);
    TOwnerListWindow& window = *owned;
    dialogs.then(Acting<TFieldDesigner>([this](TFieldDesigner& designer) {
        // The inner answer is queued from within the designer's handler, just before the click
        // that opens the second dialog on top of the designer.
        dialogs.then(Acting<TSelectFieldForm>([](TSelectFieldForm& dialog) {
            // This choice stands for DEMAND_TEXT_FIELD3, the column looked for in the query below.
            dialog.KXComboBox1->setCurrentText("3字符字段");
            dialog.KXEdit1->setText("联系电话");
            Click(dialog, "Button_ok");
        }));
        QTest::mouseClick(designer.findChild<QToolButton*>("SpeedButton6"), Qt::LeftButton);
        Click(designer, "Button_Close");
    }));
    Click(window, "button_Ok");
    GIsSystemUser = false;
    EXPECT_TRUE(captions(window.Columns, false).contains("联系电话"));
    EXPECT_GE(window.Query->fieldIndex("DEMAND_TEXT_FIELD3"), 0);
    EXPECT_TRUE(window.PanelShow->isHidden());
    EXPECT_FALSE(SelectRowExists(kMainDatabaseName, "SELECT USE_ID FROM SYS_SELECT_CLIENT_DEMAND_TABLE"));
    EXPECT_EQ(column(*window.Query, "DEMAND_ID"), (QStringList{"2024000001", "2024000002"}));
    // The order is asked once for each opening, not again.
    EXPECT_EQ(dialogs.opened(), 4);
}

TENEMO_ON_EVERY_ENGINE(RepairListWindowsTest);

}  // namespace
