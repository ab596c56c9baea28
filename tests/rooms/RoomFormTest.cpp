/*
 * Opens the room window against a seeded database and checks its list, footers, row colours,
 * buttons, printing and menu entry. The fixture puts five rooms in place, and a test then grants
 * rights, queues handlers for the modal dialogs it expects and builds the window, which runs its
 * first find while it opens. Handlers must be queued before the action that opens their dialog,
 * because that action blocks until the dialog closes. Tests read results back from the window's
 * query, from the message boxes collected in boxes and from the database. Rights, dialogs and some
 * global settings are shared state, so the order of steps inside a test matters.
 */
#include "component/edit/KX3DLabel.h"
#include "component/find/KXFindForm.h"
#include "component/grid/KXNDBGrid.h"
#include "component/grid/GridTableView.h"
#include "component/tree/KXTreeView.h"
#include "component/ProjectFixture.h"
#include "foundation/CodedTree.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "foundation/TextValuePicker.h"
#include "framework/KXQuery.h"
#include "report/DefaultTemplates.h"
#include "report/SelectPrintTableForm.h"
#include "rooms/EditRoomForm.h"
#include "rooms/RoomForm.h"
#include "component/edit/KXEdit.h"
#include "rooms/SetRoomTypeForm.h"
#include "rooms/RoomSubWindows.h"
#include "rooms/RoomWindows.h"
#include "shell/MainForm.h"
#include "shell/MainMenu.h"
#include "shell/ModuleTable.h"
#include "support/DialogScript.h"
#include "support/ListClicks.h"
#include "support/PdfPrinter.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include "shell/RightTicks.h"
#include "framework/KXChild.h"
#include "foundation/Errors.h"
#include <gtest/gtest.h>

namespace {

// Both names are also looked up in SYS_COMPOSE_TABLE and SYS_PROGRAM_TABLE by the rights page
// test, so they must match the stored text exactly.
const QString kGroup = "物业收费管理";
const QString kProgram = "物业资料录入编辑";

ModalHandler CancelFind()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "CloseButton"); });
}
ModalHandler FindAll()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) {
        ASSERT_TRUE(form.AllDataButton->isVisible());
        Click(form, "AllDataButton");
    });
}
// The field is given by the caption shown in the combo box, such as "房号", not by its column name
// ROOM_ID.
ModalHandler FindEqual(const QString& field, const QString& value)
{
    return Acting<TKXFindForm>([field, value](TKXFindForm& form) {
        form.ComboBox1->setCurrentIndex(form.ComboBox1->findText(field));
        // findText gives -1 for an unknown caption, which would leave no field selected; this
        // check stops the handler before it builds a condition on the wrong field.
        ASSERT_EQ(form.ComboBox1->currentText(), field);
        form.ComboBox2->setCurrentIndex(form.ComboBox2->findText("等于"));
        TypeText(form.TextEdit, value);
        Click(form, "DownButton");
        Click(form, "SureButton");
    });
}

// Runs as user U1. The scripted presenter and dialog script are members, so they are in place
// before SetUp and outlive any window a test body creates.
class RoomFormTest : public ProjectTreeTest {
protected:
    // The rooms go in out of ROOM_ORDER on purpose of no test step: sorted by that column they
    // read E3, E2, E1, E5, E6, which is the sequence the list checks expect. E5 lies in project
    // 002, which appears only once CURRENCY_RIGHT is granted. Changing an area here changes the
    // expected footer sum too.
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        InsertRightsUser("U1");
        GCurrentUserName = "U1";
        insertRoom("E1", "001002", "201", "001002001", "已出租", 120.5);
        insertRoom("E2", "001001", "102", "001001002", "未审核", 80);
        insertRoom("E3", "001001", "101", "001001001", "未审核", 60.25);
        insertRoom("E5", "002", "乙1", "002000001", "未审核", 1);
        insertRoom("E6", "003", "丙1", "003000001", "未审核", 2);
    }

    // The project id is written as ROOM_TYPE_ID and also forms the address, so project "002" gives
    // the address "地址002".
    void insertRoom(const QString& key, const QString& project, const QString& roomId, const QString& order,
                    const QString& status, double area)
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, ROOM_ADD, STATUS, "
             "ROOM_BUILD_AREA) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {key, project, roomId, order, "地址" + project, status, area});
    }

    // Opens the window with its first find already scripted. An empty rights list leaves the
    // stored rights as they are, which tests use when they set the rights another way or want to
    // keep those of an earlier window.
    std::unique_ptr<TRoomForm> open(const QStringList& rights, ModalHandler find)
    {
        if (!rights.isEmpty())
            GrantRights("U1", kGroup, kProgram, rights);
        // Queued ahead of the constructor, since the first find opens before this method returns.
        dialogs.then(std::move(find));
        auto form = std::make_unique<TRoomForm>();
        form->show();
        QApplication::processEvents();
        return form;
    }

    // Gives the record ids in displayed order. An inactive query also gives an empty list, so a
    // test that must tell the two apart checks GetActive itself.
    static QStringList listed(TRoomForm& form)
    {
        QStringList keys;
        const int column = form.Query->fieldIndex("ROOM_RECORD_ID");
        for (int row = 0; form.Query->GetActive() && row < form.Query->recordCount(); ++row)
            keys << form.Query->cellValue(row, column).toString();
        return keys;
    }

    // Searches only the items now in the tree and returns null when the id is not among them, so
    // parents have to be expanded first. Placeholders are skipped before their id is asked for.
    static QTreeWidgetItem* node(TRoomForm& form, const QString& id)
    {
        for (QTreeWidgetItemIterator it(form.KXTreeView); *it; ++it)
            if (!TKXTreeView::IsPlaceholder(*it) && form.KXTreeView->GetNodeId(*it) == id)
                return *it;
        return nullptr;
    }

    // Selects the project, opening its parents first as a user would.
    static void select(TRoomForm& form, const QString& id)
    {
        form.KXTreeView->expandItem(form.KXTreeView->RootNode());
        // Ids grow by three characters a level. For "001002" the loop expands "001" and stops at
        // length 6, so the target itself is looked up but not expanded; "001" needs just the root
        // opened.
        for (int length = 3; length < id.size(); length += 3)
            if (QTreeWidgetItem* parent = node(form, id.left(length)))
                form.KXTreeView->expandItem(parent);
        QTreeWidgetItem* item = id == kTreeRootId ? form.KXTreeView->RootNode() : node(form, id);
        // A failed ASSERT returns from this helper alone: the test is marked failed, but its body
        // carries on.
        ASSERT_NE(item, nullptr) << id.toStdString();
        form.KXTreeView->setCurrentItem(item);
    }

    // Names come in tree order, which differs from id order: project 003 stands before 001 in the
    // checks below, although its room E6 is listed last.
    static QStringList firstLevel(TRoomForm& form)
    {
        form.KXTreeView->expandItem(form.KXTreeView->RootNode());
        QStringList names;
        QTreeWidgetItem* root = form.KXTreeView->RootNode();
        for (int i = 0; i < root->childCount(); ++i)
            if (!TKXTreeView::IsPlaceholder(root->child(i)))
                names << root->child(i)->text(0);
        return names;
    }

    // Calls the grid's cell attribute handler directly instead of painting. Brush and font both
    // start as magenta, so magenta coming back means the handler left that colour alone. The key
    // must be listed, otherwise the row is -1.
    static QColor rowBrush(TRoomForm& form, const QString& key, QStyle::State state = QStyle::State_None,
                           QColor* text = nullptr)
    {
        const int row = static_cast<int>(listed(form).indexOf(key));
        TCellCanvas canvas{QFont(), QColor(Qt::magenta), QColor(Qt::magenta)};
        const TGridCell cell{form.Query, row, 0, form.Query->fieldDef(0).name, {}};
        form.DBGrid1->OnApplyCellAttr(form.DBGrid1, cell, canvas, state);
        if (text)
            *text = canvas.fontColor;
        return canvas.brushColor;
    }

    static QString footer(TRoomForm& form, const QString& field)
    {
        return form.DBGrid1->FooterText(form.DBGrid1->columnOfField(field));
    }

    // A dialog that no queued handler was meant for fails the test here, even if every check in
    // its body passed.
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        ProjectTreeTest::TearDown();
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};
TEST_P(RoomFormTest, PrintsItsListThroughThePrintDialogToPdf)
{
    ASSERT_TRUE(LoadDefaultTemplates());
    ScopedPdfPrinter pdf;
    auto form = open({"BROWSE_RIGHT", "PRINT_RIGHT"}, FindAll());
    ASSERT_TRUE(form->button_print->isEnabled());
    QStringList titles;
    bool deleteOffered = true;
    // The handler copies what it sees into locals, because the dialog has closed by the time they
    // are checked. The click on button_print returns after that, so the captured references are
    // still valid.
    dialogs.then(Acting<TSelectPrintTableForm>([&](TSelectPrintTableForm& dialog) {
        titles = dialog.TemplateTitles();
        deleteOffered = dialog.Button_Delete->isEnabled();
        ASSERT_TRUE(dialog.SelectTemplate("物业资料报表"));
        Click(dialog, "Button_Print");
    }));
    Click(form->button_print);
    EXPECT_EQ(titles, (QStringList{"物业登记表", "物业资料报表"}));
    EXPECT_FALSE(deleteOffered) << "deleting a template needs the edit right";
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 1);
    for (const char* caption : {"房号", "建筑面积", "201", "102", "120.5"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(caption))) << caption << "\n" << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("第 1/1 页"));
}

// TEST_P bodies run only once their suite is instantiated. One instantiation covers the whole
// suite, including the tests defined below it.
TENEMO_ON_EVERY_ENGINE(RoomFormTest);

TEST_P(RoomFormTest, ACancelledFirstFindLeavesTheListEmptyUntilAFind)
{
    auto form = open({"BROWSE_RIGHT"}, CancelFind());
    EXPECT_EQ(form->windowTitle(), "物业资料录入编辑窗口");
    EXPECT_EQ(dialogs.opened(), 1);
    // The query is open but holds no rows, so the empty list comes from the cancelled find and not
    // from a closed query.
    EXPECT_TRUE(form->Query->GetActive());
    EXPECT_TRUE(listed(*form).isEmpty());
    EXPECT_EQ(form->KX3DLabel1->Caption(), "查找条件：");
    // Until a find is confirmed, choosing a project sets ProjectName but loads no rooms.
    select(*form, "001");
    EXPECT_TRUE(listed(*form).isEmpty());
    EXPECT_EQ(form->ProjectName, "甲苑");

    dialogs.then(FindAll());
    // F10 finds, from whichever control has the focus.
    QWidget* focused = QApplication::focusWidget();
    // The key goes to the focused control when it belongs to this window, and otherwise to the
    // window itself, as focus may be elsewhere or nowhere during a test run.
    QTest::keyClick(focused && focused->window() == form.get() ? focused : form.get(), Qt::Key_F10);
    EXPECT_EQ(dialogs.opened(), 2);
    // The find keeps to the selected project: E6 in 003 is missing, while the rooms of 001001 and
    // 001002 below 001 are listed.
    EXPECT_EQ(listed(*form), (QStringList{"E3", "E2", "E1"}));

    // The node of the last refresh is not read again; a new find is.
    insertRoom("E7", "001", "会所", "001000001", "未审核", 0);
    // E7 belongs to the selected node 001, so a real reload would give four rows; three shows that
    // the refresh was skipped.
    form->RefreshList();
    EXPECT_EQ(listed(*form).size(), 3);
    dialogs.then(FindEqual("房号", "会所"));
    QTest::mouseClick(form->button_find, Qt::LeftButton);
    EXPECT_EQ(listed(*form), QStringList{"E7"});
    EXPECT_NE(form->KX3DLabel1->Caption(), "查找条件：");
    EXPECT_TRUE(form->KX3DLabel1->Caption().startsWith("查找条件：")) << form->KX3DLabel1->Caption().toStdString();
    EXPECT_TRUE(form->KX3DLabel1->Caption().contains("会所"));

    // A cancelled later find changes nothing.
    dialogs.then(CancelFind());
    QTest::mouseClick(form->button_find, Qt::LeftButton);
    EXPECT_EQ(listed(*form), QStringList{"E7"});
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(RoomFormTest, AConfirmedFirstFindListsTheLevelTwoSubtreeAndOnlyGrantedProjectsAtTheRoot)
{
    auto form = open({"BROWSE_RIGHT"}, FindAll());
    EXPECT_EQ(firstLevel(*form), (QStringList{"丙苑", "甲苑"}));
    // The root lists the granted projects' rooms, in room order.
    EXPECT_EQ(listed(*form), (QStringList{"E3", "E2", "E1", "E6"}));
    // After a confirmed find a change of node reloads the list without another dialog. 001002
    // holds E1 alone, while 001 takes in the rooms of both its sub-projects.
    select(*form, "001002");
    EXPECT_EQ(listed(*form), QStringList{"E1"});
    select(*form, "001");
    EXPECT_EQ(listed(*form), (QStringList{"E3", "E2", "E1"}));
    select(*form, kTreeRootId);
    EXPECT_EQ(listed(*form), (QStringList{"E3", "E2", "E1", "E6"}));
}

TEST_P(RoomFormTest, AFindOnATextFieldPicksFromItsValueListUnderItsDesignedCaption)
{
    exec("UPDATE KX_ROOM_TABLE SET ROOM_TEXT_FIELD1 = '住宅' WHERE ROOM_RECORD_ID IN ('E1', 'E6')");
    QString caption;
    // Replaces the pick list window for the whole process and hands back the earlier one. The
    // lambda refers to the local caption, so it must be taken out again before this test ends.
    const PickListWindow previous = SetPickListWindow([&](const PickListRequest& request, QString& chosen) {
        caption = request.caption;
        chosen = "住宅";
        return PickListAnswer::Chosen;
    });
    auto form = open({"BROWSE_RIGHT"}, Acting<TKXFindForm>([](TKXFindForm& form) {
        form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("物业类型"));
        form.ComboBox2->setCurrentIndex(form.ComboBox2->findText("等于"));
        // Opens the value list, which the replacement above answers with "住宅"; nothing is typed
        // into the condition.
        form.DateEditButton->trigger();
        Click(form, "DownButton");
        Click(form, "SureButton");
    }));
    SetPickListWindow(previous);
    EXPECT_EQ(caption, "物业类型");
    EXPECT_EQ(listed(*form), (QStringList{"E1", "E6"}));
    EXPECT_TRUE(form->KX3DLabel1->Caption().contains("住宅"));
}

TEST_P(RoomFormTest, TheManageRightShowsEveryProject)
{
    auto form = open({"BROWSE_RIGHT", "CURRENCY_RIGHT"}, FindAll());
    EXPECT_EQ(firstLevel(*form), (QStringList{"丙苑", "甲苑", "乙苑"}));
    // The manage right adds 乙苑 and with it E5, whose order 002000001 places it between E1
    // (001002001) and E6 (003000001).
    EXPECT_EQ(listed(*form), (QStringList{"E3", "E2", "E1", "E5", "E6"}));
}

TEST_P(RoomFormTest, AnEmptyDesignIsSeededAndGivesCaptionsFootersAndRowColours)
{
    // The design must start empty, or the 13 rows counted after opening would not prove that the
    // window wrote them.
    ASSERT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_ROOM_FIELD_TABLE").toInt(), 0);
    auto form = open({"BROWSE_RIGHT"}, FindAll());
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_ROOM_FIELD_TABLE").toInt(), 13);
    EXPECT_EQ(GRoomIdCaption, "房号");
    EXPECT_EQ(GClientNameCaption, "租户名称");
    ASSERT_EQ(form->Query->fieldDef(0).name, "STATUS");
    EXPECT_EQ(form->Query->fieldDef(1).name, "ROOM_ADD");
    EXPECT_EQ(form->Query->fieldDef(2).name, "ROOM_ID");
    EXPECT_EQ(form->Query->fieldDisplay(form->Query->fieldIndex("ROOM_BUILD_AREA")).label, "建筑面积");
    EXPECT_TRUE(form->Query->fieldDisplay(form->Query->fieldIndex("ROOM_BUILD_AREA")).visible);
    EXPECT_FALSE(form->Query->fieldDisplay(form->Query->fieldIndex("CLIENT_ROOM_ADD")).visible);
    EXPECT_FALSE(form->Query->fieldDisplay(form->Query->fieldIndex("ROOM_RECORD_ID")).visible);
    // The first column carries the total label, the second the row count and the area column its
    // sum: 60.25 + 80 + 120.5 + 2 = 262.75. E5 is not granted, so its area of 1 is left out.
    EXPECT_EQ(footer(*form, "STATUS"), "合计");
    EXPECT_EQ(footer(*form, "ROOM_ADD"), "4");
    EXPECT_EQ(footer(*form, "ROOM_BUILD_AREA"), "262.75");

    // "未审核" has its colour; "已出租" none. The selected row keeps its background.
    const QColor seeded(225, 255, 240);
    EXPECT_EQ(rowBrush(*form, "E3"), seeded);
    EXPECT_EQ(rowBrush(*form, "E1"), QColor(Qt::magenta));
    QColor text;
    // For a selected row the status colour moves from the background to the text, so the brush
    // stays magenta and the font takes the seeded colour.
    EXPECT_EQ(rowBrush(*form, "E3", QStyle::State_Selected, &text), QColor(Qt::magenta));
    EXPECT_EQ(text, seeded);

    // The right button offers the grid's default layout; refused, the stored layout stays.
    exec("INSERT INTO SYS_ROOM_DBGRID_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH) "
         "VALUES ('U1', 'RoomForm', 'DBGrid1', 'ROOM_ID', 80)");
    boxes->answer(false);
    QTest::mouseClick(form->DBGrid1->view()->viewport(), Qt::RightButton);
    EXPECT_EQ(boxes->texts(), QStringList{"是否恢复默认显示设置 ?"});
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_ROOM_DBGRID_TABLE").toInt(), 1);
}

TEST_P(RoomFormTest, AFailedDefaultWriteIsReportedAndTheWindowListsTheFixedColumns)
{
    // Refuses one row of the defaults. The count of 0 below shows that none of the defaults stays,
    // not just the refused one.
    refuseInserts("SYS_ROOM_FIELD_TABLE", "NEW.FIELD_NAME = 'ROOM_TEXT_NOTE'");
    auto form = open({"BROWSE_RIGHT"}, FindAll());
    ASSERT_EQ(boxes->boxes.size(), size_t(2));
    EXPECT_EQ(boxes->boxes[0].text, "数据库操作错误");
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_ROOM_FIELD_TABLE").toInt(), 0);
    QStringList shown;
    for (const TFieldsData& d : *form->Query->FieldsData())
        shown << d.FieldName;
    // ROOM_ID is not among these fixed columns. It is still a field of the query, but hidden, so
    // the window can list rooms without a stored design.
    EXPECT_EQ(shown, (QStringList{"STATUS", "ROOM_ADD", "CLIENT_ROOM_ADD", "CLIENT_PAY_SURPLUS", "ROOM_TEXT_NOTE",
                                  "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE", "VERIFY_NAME", "VERIFY_DATE"}));
    EXPECT_EQ(listed(*form), (QStringList{"E3", "E2", "E1", "E6"}));
    EXPECT_EQ(form->Query->fieldDisplay(form->Query->fieldIndex("ROOM_TEXT_NOTE")).label, "备注");
    EXPECT_FALSE(form->Query->fieldDisplay(form->Query->fieldIndex("ROOM_ID")).visible);
}

TEST_P(RoomFormTest, TheEditBoxOfTheRightsPageAddsAndChangesRooms)
{
    QWidget host;
    TKXChild lookup(&host);
    lookup.DataBaseName = kMainDatabaseName;
    TRightTicks ticks(lookup);
    // Program names are looked up within their group, so the group's id has to be found first.
    const QString compose =
        SelectFirstValue(kMainDatabaseName, "SELECT COMPOSE_ID FROM SYS_COMPOSE_TABLE WHERE COMPOSE_NAME = ?", {kGroup})
            .toString();
    const QString program = SelectFirstValue(kMainDatabaseName,
                                             "SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = ? AND "
                                             "PROGRAM_NAME = ?",
                                             {compose.toInt(), kProgram})
                                .toString();
    ASSERT_TRUE(ticks.Load("U1", compose, program));
    ASSERT_TRUE(ticks.Enabled(CB1));
    // The steps build on each other and their order counts: the last one clears CB1 after
    // SelectAll, so the other rights stay granted and editing alone is lost.
    const std::pair<const char*, std::function<void()>> grants[] = {
        {"编辑 ticked", [&] { ticks.SetTicked(CB1, true); }},
        {"全选", [&] { ticks.SelectAll(); }},
        {"编辑 unticked", [&] { ticks.SetTicked(CB1, false); }},
    };
    for (const auto& [what, grant] : grants) {
        SCOPED_TRACE(what);
        grant();
        const bool may = ticks.Ticked(CB1);
        // No rights are passed, so the window sees what the ticks stored and nothing granted by
        // the test.
        auto form = open({}, FindAll());
        ASSERT_FALSE(listed(*form).isEmpty());
        EXPECT_EQ(form->button_add->isEnabled(), may);
        EXPECT_EQ(form->button_edit->isEnabled(), may);
        const int before = dialogs.opened();
        if (may) {
            // One rejection for each editor, the first for adding and the second for editing; both
            // close without saving a room.
            dialogs.then([](QDialog&) { return int(QDialog::Rejected); });
            dialogs.then([](QDialog&) { return int(QDialog::Rejected); });
            form->button_addClick();
            form->button_editClick();
            EXPECT_EQ(dialogs.opened(), before + 2);  // the room editor, for a new room and for this one
        } else {
            // The handlers are called directly because a disabled button would not pass on a
            // click. They must abort by themselves, before any dialog opens.
            EXPECT_THROW(form->button_addClick(), EAbort);
            EXPECT_THROW(form->button_editClick(), EAbort);
            EXPECT_EQ(dialogs.opened(), before);
        }
    }
}

TEST_P(RoomFormTest, ADoubleClickOpensTheEditorOnTheClickedRoomAndNothingOnAnEmptyList)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"}, FindAll());
    const QStringList rooms = listed(*form);
    ASSERT_GE(rooms.size(), 2);
    // Puts the current record on row 0, so the editor can show rooms[1] only if the double click
    // on row 1 moved the query first.
    form->Query->first();
    QString edited;
    bool adding = true;
    dialogs.then(Acting<TEditRoomForm>([&](TEditRoomForm& editor) {
        edited = editor.SourceQuery->fieldByName("ROOM_RECORD_ID").asString();
        // Insert state would mean the editor was opened for a new room instead of the clicked one.
        adding = editor.SourceQuery->state() == DataSetState::Insert;
    }));
    DoubleClickRow(*form->DBGrid1, 1);
    EXPECT_EQ(edited, rooms[1]);
    EXPECT_FALSE(adding);

    // An empty list, after a cancelled find: nothing opens.
    form.reset();
    // The rights of the first window are still stored, so it is the empty list and not a missing
    // right that keeps the editor closed.
    form = open({}, CancelFind());
    ASSERT_TRUE(listed(*form).isEmpty());
    const int before = dialogs.opened();
    QTest::mouseDClick(form->DBGrid1->view()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dialogs.opened(), before);
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_P(RoomFormTest, WithoutAProjectTheAddAsksForOneFirst)
{
    exec("DELETE FROM KX_ROOM_TABLE");
    exec("DELETE FROM KX_ROOM_TYPE_TABLE");
    GServerDate = "2024-03-05";
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"}, FindAll());
    // Answers the project dialog that follows the message box. With the first find this makes the
    // two dialogs counted at the end.
    dialogs.then(Acting<TSetRoomTypeForm>([](TSetRoomTypeForm& dialog) {
        TypeText(dialog.KXEdit2, "新苑");
        Click(dialog, "Button_ok");
    }));
    QTest::mouseClick(form->button_add, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"必须先录入物业项目资料"});
    // The new project is stored directly under the node G001.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT ROOM_TYPE_NAME FROM KX_ROOM_TYPE_TABLE WHERE PRIOR_ID = 'G001'")
                  .toString(),
              "新苑");
    // No room editor opened.
    EXPECT_EQ(dialogs.opened(), 2);
}

TEST_P(RoomFormTest, CommandsFollowTheRightsAndSettingsAreForSystemUsers)
{
    const QStringList all{"ADD_RIGHT", "EDIT_RIGHT", "DELETE_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"};
    // The rooms' own buttons, registered by the install routine other tests ran, are left out too.
    for (int button : {1, 2, 4})
        UnregisterRoomSubWindow(button);
    {
        auto form = open(all, FindAll());
        EXPECT_EQ(form->button_save->text(), "批处理");
        EXPECT_TRUE(form->button_save->isEnabled()) << "the batch commands check their own rights";
        EXPECT_TRUE(form->button_print->isEnabled()) << "the print right";
        EXPECT_TRUE(form->button_add->isEnabled());
        EXPECT_TRUE(form->button_edit->isEnabled());
        EXPECT_TRUE(form->button_find->isEnabled());
        EXPECT_TRUE(form->button_next->isVisible());
        EXPECT_FALSE(form->Button_Other->isVisible());
        for (int n = 1; n <= 11; ++n) {
            if (n == 8)
                continue;  // the project menu, enabled by the add right
            auto* button = form->findChild<QToolButton*>(QString("SpeedButton%1").arg(n));
            ASSERT_NE(button, nullptr) << n;
            EXPECT_FALSE(button->isEnabled()) << n;
        }
        EXPECT_EQ(form->SpeedButtons[0]->text(), "物业图片资料");
        EXPECT_EQ(form->SpeedButtons[8]->text(), "物业报修录入编辑");
    }
    // The add right adds, changes and deletes rooms; the edit right is the cash desk's.
    const struct {
        QStringList rights;
        bool add, edit;
    } cases[] = {{{"BROWSE_RIGHT"}, false, false},
                 {{"BROWSE_RIGHT", "ADD_RIGHT"}, true, true},
                 {{"BROWSE_RIGHT", "EDIT_RIGHT"}, false, false}};
    for (const auto& c : cases) {
        // Each case starts without rights, so the ADD_RIGHT of the second case cannot carry over
        // into the third.
        exec("DELETE FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U1'");
        auto form = open(c.rights, FindAll());
        EXPECT_EQ(form->button_add->isEnabled(), c.add) << c.rights.join(',').toStdString();
        EXPECT_EQ(form->button_edit->isEnabled(), c.edit) << c.rights.join(',').toStdString();
        // The delete button is checked against the edit flag, since both follow the add right.
        EXPECT_EQ(form->button_delete->isEnabled(), c.edit) << c.rights.join(',').toStdString();
    }
    // Set after the cases above, which depend on an ordinary user. The window opened next gets no
    // new grants, so the settings button shows because of this flag.
    GIsSystemUser = true;
    GChargeItemPickMode = 2;
    auto form = open({}, FindAll());
    // The settings open the field designer: on for system users.
    EXPECT_TRUE(form->Button_Other->isVisible());
    EXPECT_TRUE(form->Button_Other->isEnabled());
    EXPECT_EQ(form->Button_Other->text(), "设 置");
    // Closing keeps the charge items' pick mode.
    form.reset();
    EXPECT_EQ(ReadSysOption(SysOption::ChargeItemPickMode), "2");
}

TEST_P(RoomFormTest, TheMenuItemOpensTheWindowAfterTheBrowseRight)
{
    // Registers the room windows with the menu's module table, which outlives this test; the keys
    // are removed again at the end.
    InstallRoomWindows();
    {
        TMainForm main;
        main.show();
        QApplication::processEvents();
        // The item is enabled even without the right. The right is checked on the click, which
        // gives a message and opens no find.
        ASSERT_TRUE(main.Menu().item("N27")->isEnabled());
        main.ClickMenuItem("N27");
        EXPECT_EQ(boxes->texts(), QStringList{"您没有在程序\"物业资料录入编辑\"中的权限"});
        EXPECT_EQ(dialogs.opened(), 0);

        GrantRights("U1", kGroup, kProgram, {"BROWSE_RIGHT"});
        dialogs.then(CancelFind());
        main.ClickMenuItem("N27");
        EXPECT_EQ(dialogs.opened(), 1);
        // The window is a child of the main window and carries its module key as object name.
        auto* form = main.findChild<TRoomForm*>(kRoomFormKey);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->isVisible());
        // A second click brings the open window forward, without a second find.
        main.ClickMenuItem("N27");
        EXPECT_EQ(dialogs.opened(), 1);
        // Closed and its events handled while the main window still exists, since that is its
        // parent.
        form->close();
        QApplication::processEvents();
    }
    UnregisterModuleWindow(kRoomFormKey);
    UnregisterModuleWindow("EditRoomStatusForm");
}

}  // namespace
