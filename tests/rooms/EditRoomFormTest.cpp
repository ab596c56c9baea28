/*
 * Drives the room editor as a clerk would, on each engine the suite is run for, and then reads the
 * stored rows. A test opens the rooms window, makes a project or room current, queues a handler in
 * `dialogs` and clicks add or edit; the editor runs modally, so the handler must be queued before
 * the click, and what it gathered is checked once the click returns. Other workstations are played
 * by direct SQL, a second connection or an SqlPeer, placed between the typing and the save.
 * Message boxes gather in `boxes`, whose texts show whether a save was refused and why.
 */
#include "component/dialog/DateForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/pick/SelectEditForm.h"
#include "foundation/CodedTree.h"
#include "foundation/Money.h"
#include "rooms/EditRoomForm.h"
#include "rooms/RoomOrder.h"
#include "rooms/RoomAuditFixture.h"
#include "rooms/RoomProjectHold.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"
#include "support/TypeText.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Gives null when the id is not in the tree. Placeholder items are passed over before their id is
// asked for, and a branch still holding one has to be expanded before its children can be found,
// so callers expand the parents first.
QTreeWidgetItem* treeNode(TKXTreeView& tree, const QString& id)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if (!TKXTreeView::IsPlaceholder(*it) && tree.GetNodeId(*it) == id)
            return *it;
    return nullptr;
}

// Expected paths come from this lookup and not from literals, so two empty paths would compare
// equal; the first test therefore also checks that the path is not empty.
QString namePath(const QString& id)
{
    QString path;
    RoomTypeNamePath(id, path);
    return path;
}

// Null comes back both when the form has no such field and when its control is no line edit. The
// check is EXPECT, since ASSERT cannot be used in a function that returns a value, so the test
// goes on and the caller may be handed null.
QLineEdit* edit(TEditRoomForm& form, const char* name)
{
    auto* control = qobject_cast<QLineEdit*>(form.FieldControl(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Types over the field's text as a user would.
void typeInto(TEditRoomForm& form, const char* name, const QString& text)
{
    QLineEdit* control = edit(form, name);
    if (!control)
        return;
    // Select all and Delete empty the box by key before the new text is typed, so the text
    // replaces the old one instead of joining it, and the control receives key events rather than
    // a programmatic setText.
    control->setFocus();
    control->selectAll();
    QTest::keyClick(control, Qt::Key_Delete);
    TypeText(control, text);
}

// Presses Enter in the box as a user would, with the editor the active window.
void pressEnter(TEditRoomForm& editor, QLineEdit* box)
{
    // Keyboard focus takes effect only in the active window, and the test that uses this looks at
    // where the focus goes. A wait that times out is not reported here.
    editor.activateWindow();
    (void)QTest::qWaitForWindowActive(&editor);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
}

// Runs `act` in the editor and then closes it. An ASSERT that fails inside `act` returns from
// `act` alone, so the close button is still clicked. `act` is copied into the handler because that
// runs after this function has returned; locals that a test's lambda captures by reference must
// live until the click that opens the editor is over.
ModalHandler InEditor(std::function<void(TEditRoomForm&)> act)
{
    return Acting<TEditRoomForm>([act](TEditRoomForm& form) {
        act(form);
        Click(form, "button_close");
    });
}

ModalHandler CancelPicker()
{
    return Acting<TSelectRegionForm>([](TSelectRegionForm& f) { Click(f, "Button_Close"); });
}

ModalHandler PickProject(const QString& id)
{
    return Acting<TSelectRegionForm>([id](TSelectRegionForm& form) {
        TKXTreeView& tree = *form.KXTreeView();
        tree.expandItem(tree.RootNode());
        // Project ids grow by three characters a level, and each prefix is expanded from the top
        // so that the next level is there to be found. For "001002" the loop expands "001" and
        // stops, as 6 is not below 6; for "003" it does not run, the root's expansion being
        // enough. A missing parent is passed over; the ASSERT on the node reports it.
        for (int length = 3; length < id.size(); length += 3)
            if (QTreeWidgetItem* parent = treeNode(tree, id.left(length)))
                tree.expandItem(parent);
        QTreeWidgetItem* node = treeNode(tree, id);
        ASSERT_NE(node, nullptr) << id.toStdString();
        tree.setCurrentItem(node);
        Click(form, "Button_ok");
    });
}

const QStringList kEditRight{"ADD_RIGHT", "EDIT_RIGHT", "BROWSE_RIGHT", "VERIFY_RIGHT"};

// Adds to the base fixture the helpers for choosing a project and for looking at the result.
// `selectProject` makes the same level-by-level walk as `PickProject`, but in the rooms window's
// own tree, where the current node decides which project the add button works on.
class EditRoomFormTest : public RoomCommandTest {
protected:
    // Selects the project in the rooms window's tree, opening its parents first.
    static void selectProject(TRoomForm& form, const QString& id)
    {
        TKXTreeView& tree = *form.KXTreeView;
        tree.expandItem(tree.RootNode());
        for (int length = 3; length < id.size(); length += 3)
            if (QTreeWidgetItem* parent = treeNode(tree, id.left(length)))
                tree.expandItem(parent);
        QTreeWidgetItem* node = id == kTreeRootId ? tree.RootNode() : treeNode(tree, id);
        ASSERT_NE(node, nullptr) << id.toStdString();
        tree.setCurrentItem(node);
    }

    // Gives the keys in ROOM_ORDER, so an index is the room's place in the project. The loop reads
    // a row before it first calls next(), as the query arrives standing on its first row; for a
    // project without rooms the result is therefore one empty string, not an empty list, and a
    // size of 1 alone does not prove that a room exists.
    QStringList keysIn(const QString& project)
    {
        QStringList keys;
        auto query = OpenSelectQuery(kMainDatabaseName,
                                     "SELECT ROOM_RECORD_ID FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = ? ORDER BY ROOM_ORDER",
                                     {project});
        do
            keys << query->value(0).toString();
        while (query->next());
        return keys;
    }

    static QColor panelColour(TEditRoomForm& form) { return form.Panel3->palette().color(QPalette::Window); }
};

// Adds two rooms in one visit to the editor: the first through the add that the opening begins,
// the second through the editor's own button. Both must reach the same state and get the same
// defaults.
TEST_P(EditRoomFormTest, NewRoomsGetKeyOrderPathCreatorAndInitialStatusAndMayShareARoomNumber)
{
    auto form = open(kEditRight);
    selectProject(*form, "001001");
    QStringList titles;
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        EXPECT_EQ(editor.windowTitle(), "物业资料录入编辑窗口");
        EXPECT_EQ(editor.button_Ok->text(), "审核[F3]");
        EXPECT_TRUE(editor.button_delete->isHidden());
        for (int n = 0; n < 2; ++n) {
            if (n > 0)
                Click(editor, "Button_add");
            ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
            EXPECT_EQ(editor.focusWidget(), editor.FieldControl("KXDBEdit41"));
            titles << editor.Label24->Caption();
            // The same number goes in on both passes, and neither save may complain: a room number
            // need not be unique within a project.
            typeInto(editor, "KXDBEdit41", "105");
            typeInto(editor, "KXDBEdit_CLIENT_NAME", "  张三 ");
            Click(editor, "button_save");
            EXPECT_FALSE(editor.SourceQuery->isEditing());
        }
    }));
    QTest::mouseClick(form->button_add, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{});
    EXPECT_EQ(titles, QStringList(2, namePath("001001")));
    EXPECT_FALSE(namePath("001001").isEmpty());

    const QStringList keys = keysIn("001001");
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys[0], "E3");
    for (int n = 1; n <= 2; ++n) {
        const QString& key = keys[n];
        EXPECT_TRUE(key.startsWith("E") && key.size() == 13) << key.toStdString();
        // The last three digits count on from E3, the room already there: n = 1 gives 002001002
        // and n = 2 gives 002001003. The leading 002001 is not the project's id, which is 001001.
        EXPECT_EQ(stored(key, "ROOM_ORDER"), QString("00200100%1").arg(n + 1));
        EXPECT_EQ(stored(key, "ROOM_ID"), "105");
        EXPECT_EQ(stored(key, "CLIENT_NAME"), "张三");
        EXPECT_EQ(stored(key, "ROOM_ADD"), namePath("001001"));
        EXPECT_EQ(stored(key, "STATUS"), "未审核");
        EXPECT_EQ(stored(key, "CREATE_NAME"), "U1");
        EXPECT_FALSE(stored(key, "CREATE_DATE").isEmpty());
    }
    EXPECT_NE(keys[1], keys[2]);
}

TEST_P(EditRoomFormTest, AddingAtTheRootAsksForAProjectThatFurtherAddsKeep)
{
    auto form = open(kEditRight);
    selectProject(*form, kTreeRootId);
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        // The add of the opening was refused: nothing is being added.
        EXPECT_FALSE(editor.SourceQuery->isEditing());
        EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个物业项目节点"});
        dialogs.then(PickProject("001002"));
        Click(editor, "Button_add");
        ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
        EXPECT_EQ(editor.Label24->Caption(), namePath("001002"));
        typeInto(editor, "KXDBEdit41", "乙2");
        Click(editor, "button_save");
        // An unchanged count after the second add means that no picker opened; the order and path
        // checked at the end show that 001002 was kept.
        const int opened = dialogs.opened();
        Click(editor, "Button_add");
        EXPECT_EQ(dialogs.opened(), opened);  // no picker this time
        typeInto(editor, "KXDBEdit41", "乙3");
        Click(editor, "button_save");
    }));
    // Queued after the editor's handler, yet used up before that handler's body looks at the
    // boxes: the opening's add asks for a project first, and giving none leads to the refusal
    // checked there.
    dialogs.then(CancelPicker());
    QTest::mouseClick(form->button_add, Qt::LeftButton);
    const QStringList keys = keysIn("001002");
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys[0], "E1");
    EXPECT_EQ(stored(keys[1], "ROOM_ORDER"), "002002002");
    EXPECT_EQ(stored(keys[2], "ROOM_ORDER"), "002002003");
    EXPECT_EQ(stored(keys[2], "ROOM_ID"), "乙3");
    EXPECT_EQ(stored(keys[2], "ROOM_ADD"), namePath("001002"));
}

// Another workstation deletes the project (empty here) while the new room is typed: the save is
// refused with the project's message and writes nothing; once the project is back the same room
// is saved, and the project's delete waits for that save.
TEST_P(EditRoomFormTest, ARoomAddedIntoAProjectDeletedMeanwhileIsRefusedAndTheSaveHoldsTheProject)
{
    // The fixture puts room E6 in this project; with it gone, what keysIn reports later is the new
    // room alone.
    exec("DELETE FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = '003'");
    auto form = open(kEditRight);
    selectProject(*form, "003");
    const QString deleteProject = "DELETE FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = '003'";
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        typeInto(editor, "KXDBEdit41", "丙2");
        SqlPeer remover(database(), {deleteProject});
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
        Click(editor, "button_save");
        EXPECT_EQ(boxes->texts(), QStringList{kProjectGoneMessage});
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Insert) << "the typed room stays on screen";
        EXPECT_EQ(keysIn("003"), QStringList{""});

        exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
             "VALUES ('003', '丙苑', 'G001', 1)");
        // The save runs inside this transaction so that its holds outlast the click. The peer then
        // tries the same delete and must wait until the commit; had the save taken no hold on the
        // project, the delete could go through at once and leave a room without its project.
        SqlTransaction transaction(kMainDatabaseName);
        Click(editor, "button_save");
        EXPECT_FALSE(editor.SourceQuery->isEditing());
        EXPECT_TRUE(PeerWaitsUntilCommit(database(), transaction, {deleteProject}));
    }));
    QTest::mouseClick(form->button_add, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{kProjectGoneMessage});
    ASSERT_EQ(keysIn("003").size(), 1);
    EXPECT_EQ(stored(keysIn("003")[0], "ROOM_ID"), "丙2");
}

// Another workstation renames the initial status after the rooms window read it: a new room is
// stored in the status as it is named when the room is saved.
TEST_P(EditRoomFormTest, ANewRoomTakesTheInitialStatusAsItIsNamedWhenSaved)
{
    auto form = open(kEditRight);
    selectProject(*form, "001001");
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        typeInto(editor, "KXDBEdit41", "106");
        // The peer changes the status and the rooms stored in it so far. The new room is typed but
        // not stored yet, so these updates cannot reach it, and its new status name must come from
        // what the save itself reads.
        SqlPeer renamer(database(), {"UPDATE KX_ROOM_STATUS_TABLE SET ROOM_STATUS = '待审核' WHERE ROOM_STATUS = '未审核'",
                                     "UPDATE KX_ROOM_TABLE SET STATUS = '待审核' WHERE STATUS = '未审核'"});
        ASSERT_TRUE(renamer.finish()) << renamer.output().toStdString();
        Click(editor, "button_save");
        EXPECT_FALSE(editor.SourceQuery->isEditing());
    }));
    QTest::mouseClick(form->button_add, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{});
    const QStringList keys = keysIn("001001");
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(stored(keys[1], "ROOM_ID"), "106");
    EXPECT_EQ(stored(keys[1], "STATUS"), "待审核");
    EXPECT_EQ(stored("E3", "STATUS"), "待审核");
}

// Blanks count as no number. The refusal must leave the insert open and put the clerk back in the
// number field, and after the cancel the project holds just the room it had.
TEST_P(EditRoomFormTest, ARoomNumberOfBlanksIsRefused)
{
    auto form = open(kEditRight);
    selectProject(*form, "003");
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        typeInto(editor, "KXDBEdit41", "   ");
        Click(editor, "button_save");
        EXPECT_EQ(boxes->texts(), QStringList{"必须输入房号"});
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
        EXPECT_EQ(editor.focusWidget(), editor.FieldControl("KXDBEdit41"));
        Click(editor, "button_cancel");
    }));
    QTest::mouseClick(form->button_add, Qt::LeftButton);
    EXPECT_EQ(keysIn("003"), QStringList{"E6"});
}

// Two edits in one visit: the first is saved, the second is refused because the stored status
// became a completed one after the edit began. The refusal therefore depends on the stored row at
// the time of the save, not on the record on screen.
TEST_P(EditRoomFormTest, AnEditIsSavedWithTheProjectPathUnlessAnotherUserCompletedTheRoom)
{
    auto form = open(kEditRight);
    current(*form, "E3");
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        EXPECT_FALSE(editor.SourceQuery->isEditing());
        EXPECT_EQ(editor.Label24->Caption(), namePath("001001"));
        Click(editor, "button_edit");
        typeInto(editor, "KXDBEdit_CLIENT_NAME", "李四");
        Click(editor, "button_save");
        EXPECT_FALSE(editor.SourceQuery->isEditing());

        Click(editor, "button_edit");
        typeInto(editor, "KXDBEdit_CLIENT_NAME", "王五");
        exec("UPDATE KX_ROOM_TABLE SET STATUS = '已入住' WHERE ROOM_RECORD_ID = 'E3'");
        Click(editor, "button_save");
        EXPECT_EQ(boxes->texts(),
                  QStringList{"该物业的状态类别已经被其他用户修改成 完成状态，不能保存您修改后的数据"});
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Edit);
        Click(editor, "button_cancel");
    }));
    QTest::mouseClick(form->button_edit, Qt::LeftButton);
    EXPECT_EQ(stored("E3", "CLIENT_NAME"), "李四");
    EXPECT_EQ(stored("E3", "ROOM_ADD"), namePath("001001"));  // was "地址001001"
    EXPECT_EQ(stored("E3", "ROOM_ID"), "101");
}

// The status window elsewhere makes the room's status a completed one and holds it uncommitted:
// the save holds the status the room is in and reads its kind there, so it waits and is refused.
TEST_P(EditRoomFormTest, AnEditWaitsForItsStatusMadeCompletedElsewhereAndIsRefused)
{
    auto form = open(kEditRight);
    current(*form, "E6");
    std::unique_ptr<SqlPeer> other;
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        Click(editor, "button_edit");
        typeInto(editor, "KXDBEdit_CLIENT_NAME", "王五");
        other = std::make_unique<SqlPeer>(
            database(),
            QStringList{"UPDATE KX_ROOM_STATUS_TABLE SET STATUS_TYPE = '完成状态' WHERE ROOM_STATUS = '未出租'"}, 1500);
        // The peer's change must be in place, still uncommitted, before the save is clicked;
        // otherwise the save could overtake it and succeed under the old kind.
        ASSERT_TRUE(other->waitHeld()) << other->output().toStdString();
        Click(editor, "button_save");
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Edit);
        Click(editor, "button_cancel");
    }));
    QTest::mouseClick(form->button_edit, Qt::LeftButton);
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->finish()) << other->output().toStdString();
    // The room's own row still names 未出租, and it is the kind of that status that has changed, so
    // this refusal shows that the save read the kind after the peer's commit.
    EXPECT_EQ(boxes->texts(), QStringList{"该物业的状态类别已经被其他用户修改成 完成状态，不能保存您修改后的数据"});
    EXPECT_NE(stored("E6", "CLIENT_NAME"), "王五");
}

// A room already in a completed status is refused when the edit begins, with the data set's own
// words, not after the clerk has typed and saved.
TEST_P(EditRoomFormTest, ARoomInACompletedStatusIsRefusedAtTheEdit)
{
    exec("UPDATE KX_ROOM_TABLE SET STATUS = '已入住' WHERE ROOM_RECORD_ID = 'E3'");
    auto form = open(kEditRight);
    current(*form, "E3");
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        // The status was changed before the window was opened, so the record on screen already
        // carries it. The edit never starts, which is why there is nothing to cancel here.
        Click(editor, "button_edit");
        EXPECT_EQ(boxes->texts(), QStringList{"状态为： “ 已入住 ”  的记录不能编辑"});
        EXPECT_FALSE(editor.SourceQuery->isEditing());
    }));
    QTest::mouseClick(form->button_edit, Qt::LeftButton);
    EXPECT_EQ(stored("E3", "STATUS"), "已入住");
}

// The clerk changes the occupant alone while another workstation changes status, audit, project,
// order and path of the same row. The save must write what the clerk changed plus the edit stamp;
// writing the whole record back would undo the audit and the move.
TEST_P(EditRoomFormTest, AnOccupantEditKeepsAnotherWorkstationsAuditAndMoveAndStampsTheEdit)
{
    GServerDate = "2026-12-26";
    // A save also writes the project's path, so a room with an outdated one would have its
    // ROOM_ADD changed by this clerk as well, and that is a field the other workstation changes
    // below. Starting from the right path keeps the two sets of changes apart.
    exec("UPDATE KX_ROOM_TABLE SET ROOM_ADD = ? WHERE ROOM_RECORD_ID = 'E3'", {namePath("001001")});
    auto form = open(kEditRight);
    current(*form, "E3");
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        Click(editor, "button_edit");
        typeInto(editor, "KXDBEdit_CLIENT_NAME", "李四");
        // Meanwhile another workstation audits the room and moves it to another project.
        exec("UPDATE KX_ROOM_TABLE SET STATUS = '未出租', VERIFY_NAME = 'other', VERIFY_DATE = '2026-12-25', "
             "ROOM_TYPE_ID = '003', ROOM_ORDER = '001000002', ROOM_ADD = ? WHERE ROOM_RECORD_ID = 'E3'",
             {namePath("003")});
        Click(editor, "button_save");
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
        EXPECT_FALSE(editor.SourceQuery->isEditing());
    }));
    QTest::mouseClick(form->button_edit, Qt::LeftButton);
    EXPECT_EQ(stored("E3", "CLIENT_NAME"), "李四");
    EXPECT_EQ(stored("E3", "STATUS"), "未出租");
    EXPECT_EQ(stored("E3", "VERIFY_NAME"), "other");
    EXPECT_EQ(stored("E3", "ROOM_TYPE_ID"), "003");
    EXPECT_EQ(stored("E3", "ROOM_ORDER"), "001000002");
    EXPECT_EQ(stored("E3", "ROOM_ADD"), namePath("003"));
    EXPECT_EQ(stored("E3", "EDIT_NAME"), "U1");
    // The edit reads the working date from the server again; the stamp is that day.
    EXPECT_TRUE(stored("E3", "EDIT_DATE").startsWith(GServerDate))
        << stored("E3", "EDIT_DATE").toStdString() << " " << GServerDate.toStdString();
}

// Two clerks on one room: changes of different fields are both kept; a change of the same field is
// refused and the clerk's typing stays on screen.
TEST_P(EditRoomFormTest, TwoClerksKeepTheirChangesOfDifferentFieldsOfOneRoom)
{
    exec("UPDATE KX_ROOM_TABLE SET ROOM_ADD = ? WHERE ROOM_RECORD_ID = 'E3'", {namePath("001001")});
    auto form = open(kEditRight);
    current(*form, "E3");
    QSqlQuery other(database().openSecondConnection("Second"));
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        Click(editor, "button_edit");
        typeInto(editor, "KXDBEdit_ROOM_BUILD_AREA", "120.5");
        // As the other clerk's editor saves: the field and that clerk's edit stamps.
        ASSERT_TRUE(other.exec("UPDATE KX_ROOM_TABLE SET CLIENT_NAME = '赵六', EDIT_NAME = 'B', EDIT_DATE = '2026-12-27' "
                               "WHERE ROOM_RECORD_ID = 'E3'"));
        // The other clerk's edit stamps differ from what this editor read, yet they must not count
        // as a conflict: CLIENT_NAME and the area are different fields, so the save goes through.
        Click(editor, "button_save");
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
        EXPECT_FALSE(editor.SourceQuery->isEditing());

        Click(editor, "button_edit");
        // Now the same field on both sides: the editor began from 101, the other clerk stores 808,
        // and 909 must not overwrite it.
        typeInto(editor, "KXDBEdit41", "909");
        ASSERT_TRUE(other.exec("UPDATE KX_ROOM_TABLE SET ROOM_ID = '808' WHERE ROOM_RECORD_ID = 'E3'"));
        Click(editor, "button_save");
        EXPECT_EQ(boxes->texts(), QStringList{"数据已被其它用户修改,请重新查找刷新该记录,查看其它用户修改后的数据"});
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Edit);
        EXPECT_EQ(edit(editor, "KXDBEdit41")->text(), "909") << "the clerk's typing was lost";
        Click(editor, "button_cancel");
    }));
    QTest::mouseClick(form->button_edit, Qt::LeftButton);
    EXPECT_EQ(stored("E3", "CLIENT_NAME"), "赵六");
    // Compared as numbers, since the digits an engine returns for 120.5 may differ in their
    // trailing zeros.
    EXPECT_EQ(MoneyTextToDecimal(stored("E3", "ROOM_BUILD_AREA")), MoneyTextToDecimal("120.5"));
    EXPECT_EQ(stored("E3", "ROOM_ID"), "808");
}

TEST_P(EditRoomFormTest, TheStatusPanelTakesTheStatusColourAndKeepsItForUnknownStatuses)
{
    insertRoom("E9", "003", "丙9", "009000001", "旧状态");
    auto form = open(kEditRight);
    current(*form, "E1");
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        // 已出租 has no colour of its own.
        EXPECT_EQ(editor.Panel3->text(), "已出租");
        EXPECT_EQ(panelColour(editor), QColor(0x97, 0xF7, 0xF7));
        Click(editor, "button1_next");
        EXPECT_EQ(editor.SourceQuery->fieldByName("ROOM_RECORD_ID").asString(), "E9");
        EXPECT_EQ(editor.Panel3->text(), "旧状态");
        EXPECT_EQ(panelColour(editor), QColor(0x97, 0xF7, 0xF7));
        EXPECT_EQ(editor.Label24->Caption(), namePath("003"));
        Click(editor, "button1_first");
        EXPECT_EQ(editor.Panel3->text(), "未出租");
        // The stored text has blue first: F0 is blue, FF green and E1 red, so QColor gets E1, FF,
        // F0.
        EXPECT_EQ(panelColour(editor), QColor(0xE1, 0xFF, 0xF0));  // "$00F0FFE1"
    }));
    QTest::mouseClick(form->button_edit, Qt::LeftButton);
}

TEST_P(EditRoomFormTest, TheAuditInTheEditorWritesTheChosenStatusAndShowsIt)
{
    auto form = open(kEditRight);
    current(*form, "E3");
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        dialogs.then(Acting<TSetStatusForm>([](TSetStatusForm& f) {
            f.KXComboBox1->setCurrentIndex(f.KXComboBox1->findText("未出租"));
            Click(f, "Button_ok");
        }));
        Click(editor, "button_Ok");
        EXPECT_EQ(editor.Panel3->text(), "未出租");
    }));
    QTest::mouseClick(form->button_edit, Qt::LeftButton);
    EXPECT_EQ(stored("E3", "STATUS"), "未出租");
    EXPECT_EQ(stored("E3", "VERIFY_NAME"), "U1");

    // Without the verify right the audit button is off and its handler does nothing.
    form = open({"ADD_RIGHT", "EDIT_RIGHT", "BROWSE_RIGHT"});
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        EXPECT_FALSE(editor.button_Ok->isEnabled());
        const int opened = dialogs.opened();
        // A disabled button passes no click on, so the handler is called directly to show that it
        // opens nothing even then.
        editor.button_OkClick();
        EXPECT_EQ(dialogs.opened(), opened);
    }));
    QTest::mouseClick(form->button_edit, Qt::LeftButton);
    EXPECT_EQ(stored("E3", "STATUS"), "未出租");
}

TEST_P(EditRoomFormTest, EnterOpensTheDatePickerInAnEmptyDateFieldAndTheValueListEveryTime)
{
    exec("INSERT INTO KX_ROOM_TEXT_FIELD1_TABLE (ROOM_TEXT_FIELD1) VALUES ('住宅')");
    auto form = open(kEditRight);
    current(*form, "E3");
    const ModalHandler cancelDate = Acting<TDateForm>([](TDateForm& f) { Click(f, "button_close"); });
    ModalHandler pickDate = Acting<TDateForm>([](TDateForm& f) {
        f.setDate(QDate(2021, 3, 4));
        // F3 in the calendar accepts the date that was set; the checks below find 2021-03-04 in
        // the field.
        QTest::keyClick(f.Calendar(), Qt::Key_F3);
    });
    ModalHandler cancelList = Acting<TSelectEditForm>([](TSelectEditForm& f) { Click(f, "button_close"); });
    ModalHandler pickList = Acting<TSelectEditForm>([](TSelectEditForm& f) { Click(f, "button_Ok"); });
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        QLineEdit* date = edit(editor, "KXDBComboEdit_ROOM_DATE_FIELD1");
        QLineEdit* text = edit(editor, "KXDBComboEdit_ROOM_TEXT_FIELD1");
        ASSERT_TRUE(date && text);
        // Not being edited: Enter opens nothing.
        int opened = dialogs.opened();
        pressEnter(editor, date);
        pressEnter(editor, text);
        EXPECT_EQ(dialogs.opened(), opened);

        Click(editor, "button_edit");
        ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Edit);
        dialogs.then(cancelDate);
        pressEnter(editor, date);
        EXPECT_EQ(editor.focusWidget(), date);  // a cancelled date keeps the focus
        dialogs.then(pickDate);
        pressEnter(editor, date);
        EXPECT_EQ(dialogs.opened(), opened + 2);
        EXPECT_TRUE(editor.SourceQuery->fieldByName("ROOM_DATE_FIELD1").asString().startsWith("2021-03-04"));
        // Filled now: Enter moves on without a picker.
        pressEnter(editor, date);
        EXPECT_EQ(dialogs.opened(), opened + 2);
        // With a value in it the date field no longer asks, and Enter just passes the focus on.
        // The text field differs: its list opens even when it is filled.
        EXPECT_NE(editor.focusWidget(), date);

        dialogs.then(cancelList);
        pressEnter(editor, text);
        EXPECT_EQ(editor.focusWidget(), text);  // a cancelled list keeps the focus
        for (int n = 0; n < 2; ++n) {  // also when the field holds a value
            dialogs.then(pickList);
            pressEnter(editor, text);
        }
        // Two date pickers and three value lists since the count was taken: of the lists, one was
        // cancelled and two were picked from.
        EXPECT_EQ(dialogs.opened(), opened + 5);
        EXPECT_EQ(editor.SourceQuery->fieldByName("ROOM_TEXT_FIELD1").asString(), "住宅");
        Click(editor, "button_save");
    }));
    QTest::mouseClick(form->button_edit, Qt::LeftButton);
    EXPECT_EQ(stored("E3", "ROOM_TEXT_FIELD1"), "住宅");
    EXPECT_TRUE(stored("E3", "ROOM_DATE_FIELD1").startsWith("2021-03-04"));
}

// A project that holds 999 rooms takes no further room: the clerk is told so and where the rooms
// go instead, and no editor is left adding one.
TEST_P(EditRoomFormTest, AFullProjectIsRefusedBeforeAnEditorAddsARoom)
{
    const QString refusal =
        "该物业项目已经有最多可以容纳的999个物业，不能再增加物业，请在该项目下建立下级项目，把其它的物业录入到下级项目中";
    // Fullness goes by the last order number and not by a count: the project holds two rooms here,
    // but an order ending in 999 leaves no number to follow it.
    insertRoom("E9", "001002", "299", "002002999", "未审核");
    const QStringList before = keysIn("001002");
    auto form = open(kEditRight);

    // Chosen in the tree: refused before the editor opens.
    selectProject(*form, "001002");
    const int opened = dialogs.opened();
    QTest::mouseClick(form->button_add, Qt::LeftButton);
    EXPECT_EQ(dialogs.opened(), opened);
    EXPECT_EQ(boxes->texts(), QStringList{refusal});

    // Picked in the editor opened at the root: refused there, nothing being added.
    boxes->boxes.clear();
    selectProject(*form, kTreeRootId);
    // Not wrapped in InEditor, whose click on the close button has no place here: the editor is no
    // longer visible when this runs.
    dialogs.then(Acting<TEditRoomForm>([&](TEditRoomForm& editor) {
        EXPECT_FALSE(editor.SourceQuery->isEditing());
        EXPECT_EQ(boxes->texts(), QStringList{refusal});
        EXPECT_FALSE(editor.isVisible()) << "with nothing to add the editor closes by itself";
    }));
    dialogs.then(PickProject("001002"));
    QTest::mouseClick(form->button_add, Qt::LeftButton);
    EXPECT_EQ(dialogs.opened(), opened + 2);
    EXPECT_EQ(keysIn("001002"), before);
}

// Another workstation takes the last free order while the room is typed: the save draws anew under
// its lock, finds none, and the refusal is said once that lock is let go, the room still on screen.
TEST_P(EditRoomFormTest, AProjectFilledWhileARoomIsTypedRefusesItOnceTheSaveHasRolledBack)
{
    // An order ending in 998 leaves one number to follow, 999, which the new room draws when the
    // insert begins.
    insertRoom("E9", "001002", "298", "002002998", "未审核");
    const QStringList before = keysIn("001002");
    auto form = open(kEditRight);
    selectProject(*form, "001002");
    dialogs.then(InEditor([&](TEditRoomForm& editor) {
        ASSERT_EQ(editor.SourceQuery->fieldByName("ROOM_ORDER").asString(), "002002999");
        typeInto(editor, "KXDBEdit41", "299");
        // E10 takes that number while the room is typed, so the save can neither keep its order
        // nor find a later one.
        insertRoom("E10", "001002", "299", "002002999", "未审核");
        Click(editor, "button_save");
        EXPECT_EQ(boxes->texts(), QStringList{kRoomOrderRefusal});
        // A box stays up until the clerk answers it, and locks held meanwhile would keep other
        // workstations waiting.
        EXPECT_FALSE(boxes->last().inTransaction);
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Insert) << "the typed room stays on screen";
        EXPECT_EQ(edit(editor, "KXDBEdit41")->text(), "299");
        Click(editor, "button_cancel");
    }));
    QTest::mouseClick(form->button_add, Qt::LeftButton);
    EXPECT_EQ(keysIn("001002"), before + QStringList{"E10"});
}

}  // namespace

// Supplies the engines for the TEST_P bodies above, which would not run without an instantiation.
TENEMO_ON_EVERY_ENGINE(EditRoomFormTest);
