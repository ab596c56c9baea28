/*
 * Drives the project tree of a room window through its menu commands and checks four outcomes of
 * each: the message boxes, the stored rows, the tree nodes and the number of change notifications.
 * The fixture grants rights, opens the window past its find dialog and wraps the notification
 * callback in a counter. A test queues handlers for the modal dialogs first and then triggers a
 * command, because the command runs its dialog before it returns. Rows written straight to the
 * database play the part of another workstation, so the tree on screen and the tables can disagree
 * on purpose.
 */
#include "component/edit/KXEdit.h"
#include "component/find/KXFindForm.h"
#include "component/tree/KXTreeView.h"
#include "component/ProjectFixture.h"
#include "component/pick/SelectRegionForm.h"
#include "foundation/CodedTree.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "rooms/ProjectTreeEditor.h"
#include "rooms/RoomForm.h"
#include "rooms/SetRoomTypeForm.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"
#include "support/SqlPeer.h"
#include "support/TypeText.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace {

// Types the name and order into the project dialog and confirms it.
ModalHandler Enter(const QString& name, const QString& order, std::function<void()> beforeOk = {})
{
    // The arguments are captured by value because the handler runs later, when the command opens
    // its dialog. KXEdit2 takes the name and KXEdit1 the order. Both are cleared first, since the
    // dialog comes up with an order already offered and, for a change, with the old name too.
    return Acting<TSetRoomTypeForm>([name, order, beforeOk](TSetRoomTypeForm& form) {
        EXPECT_EQ(form.windowTitle(), "物业项目编辑窗口");
        form.KXEdit2->clear();
        form.KXEdit1->clear();
        TypeText(form.KXEdit2, name);
        TypeText(form.KXEdit1, order);
        // Runs while the dialog is still open and filled in, so a test can alter the database
        // between the command's start and its save.
        if (beforeOk)
            beforeOk();
        Click(form, "Button_ok");
    });
}

// Fixture that holds one room window per test together with the scripts that answer its boxes and
// dialogs. SetUp does not open the window: a test first prepares its rows and then calls open(),
// so that the tree reads them.
class ProjectTreeEditorTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        InsertRightsUser("U1");
        // The rights in open() are granted to this same user, and the tests expect the name as the
        // creator of the rows they add.
        GCurrentUserName = "U1";
        GServerDate = "2026-03-04";
        ForgetDrawnKeys(kMainDatabaseName);  // each test starts on a fresh database
    }

    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        // The window goes before the base fixture is taken down, so it does not outlive what that
        // fixture set up.
        form.reset();
        ProjectTreeTest::TearDown();
    }

    // Opens the window with exactly the given rights. The user's old rows are deleted first, so a
    // test may call this again with other rights. The change counter is not reset by a second
    // call.
    void open(const QStringList& rights = {"ADD_RIGHT", "BROWSE_RIGHT", "CURRENCY_RIGHT"})
    {
        exec("DELETE FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U1'");
        GrantRights("U1", "物业收费管理", "物业资料录入编辑", rights);
        // Queued before the window is made, because the find dialog appears while the window comes
        // up. Each open() therefore adds one to dialogs.opened().
        dialogs.then(Acting<TKXFindForm>([](TKXFindForm& find) { Click(find, "AllDataButton"); }));
        form = std::make_unique<TRoomForm>();
        // The window's own callback is kept and called after counting. Replacing it outright would
        // cut off the window's reaction to a changed project, which some tests check.
        const auto windowsOwn = form->ProjectTree->OnProjectsChanged;
        form->ProjectTree->OnProjectsChanged = [this, windowsOwn] {
            ++changes;
            windowsOwn();
        };
        form->show();
        QApplication::processEvents();
    }

    // Searches the nodes the tree holds now, so a project under a parent that was not opened yet
    // gives null even when its row exists. Placeholders stand for unread children and are skipped.
    QTreeWidgetItem* node(const QString& id)
    {
        for (QTreeWidgetItemIterator it(form->KXTreeView); *it; ++it)
            if (!TKXTreeView::IsPlaceholder(*it) && form->KXTreeView->GetNodeId(*it) == id)
                return *it;
        return nullptr;
    }

    // Selects the node, opening its parents first as a user would.
    QTreeWidgetItem* select(const QString& id)
    {
        form->KXTreeView->expandItem(form->KXTreeView->RootNode());
        // Each level of an id takes three characters, so the shorter prefixes are the parents. For
        // "001001001" the loop opens "001" and then "001001"; the node itself is left as it is, so
        // its own children stay unread.
        for (int length = 3; length < id.size(); length += 3)
            if (QTreeWidgetItem* parent = node(id.left(length)))
                form->KXTreeView->expandItem(parent);
        QTreeWidgetItem* item = id == kTreeRootId ? form->KXTreeView->RootNode() : node(id);
        if (item)
            form->KXTreeView->setCurrentItem(item);
        return item;
    }

    // An empty list can mean no children, children not read yet, or no such node. Tests that need
    // to tell these apart check the node itself as well.
    QStringList childIds(const QString& id)
    {
        QStringList ids;
        QTreeWidgetItem* parent = node(id);
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (!TKXTreeView::IsPlaceholder(parent->child(i)))
                ids << form->KXTreeView->GetNodeId(parent->child(i));
        return ids;
    }

    // Name, parent, order and creator of the stored row; empty when there is none.
    QVariantList stored(const QString& id)
    {
        QVariantList row = SelectFirstRow(kMainDatabaseName,
                                          "SELECT ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID, CREATE_NAME FROM KX_ROOM_TYPE_TABLE "
                                          "WHERE ROOM_TYPE_ID = ?",
                                          {id})
                               .toList();
        // A null column can arrive as a typed null, which does not compare equal to a plain
        // QVariant(). Turning it into one lets the expected lists write QVariant() for a row
        // without a creator.
        for (QVariant& value : row)
            if (value.isNull())
                value = QVariant();
        return row;
    }

    int projectCount()
    {
        return SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TYPE_TABLE").toInt();
    }

    // Writes the row behind the window's back and leaves CREATE_NAME unset. A tree that has
    // already read the parent does not learn of it from this call.
    void insertProject(const QString& id, const QString& name, const QString& parent, int order)
    {
        exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES (?, ?, ?, ?)",
             {id, name, parent, order});
    }

    // The key serves as both record id and room id. The fixed ROOM_ADD text is the stored path
    // that a later rename must leave alone.
    void insertRoom(const QString& key, const QString& project)
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ADD) VALUES (?, ?, ?, ?)",
             {key, project, key, "甲苑一栋"});
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    std::unique_ptr<TRoomForm> form;
    // Counts calls of OnProjectsChanged. Refused or cancelled commands must not raise it.
    int changes = 0;
};
TENEMO_ON_EVERY_ENGINE(ProjectTreeEditorTest);

TEST_P(ProjectTreeEditorTest, TheMenuFollowsTheAddRightAndEachCommandChecksItAgain)
{
    open({"BROWSE_RIGHT"});
    TProjectTreeEditor& editor = *form->ProjectTree;
    EXPECT_EQ(form->PopupMenu->actions(), (QList<QAction*>{editor.MenuItem1, editor.MenuItem2, editor.MenuItem3}));
    for (QAction* item : form->PopupMenu->actions())
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_FALSE(form->SpeedButtons[7]->isEnabled());
    select("001001");
    // The commands refuse also when called past the disabled items.
    editor.MenuItem1Click();
    editor.MenuItem2Click();
    editor.MenuItem3Click();
    EXPECT_EQ(boxes->texts(), (QStringList{"您没有编辑权限，不能增加新的物业项目", "您没有编辑权限，不能修改物业项目",
                                           "您没有编辑权限，不能删除物业项目"}));
    EXPECT_EQ(projectCount(), 5);

    // Destroys the old window before the next is built. The assignment in open() alone would
    // construct the new one while the old one still existed.
    form.reset();
    open();
    EXPECT_EQ(form->PopupMenu->actions()[0]->text(), "增加物业项目");
    EXPECT_TRUE(form->SpeedButtons[7]->isEnabled());
    EXPECT_TRUE(form->ProjectTree->MenuItem3->isEnabled());
    QTest::mouseClick(form->SpeedButtons[7], Qt::LeftButton);
    EXPECT_TRUE(form->PopupMenu->isVisible());
    form->PopupMenu->hide();
    // One find dialog for each open(), and none from the three refused commands.
    EXPECT_EQ(dialogs.opened(), 2);
}

TEST_P(ProjectTreeEditorTest, AddDrawsTheNextIdAndOrderUnderTheChosenNode)
{
    // The orders were renumbered meanwhile: the id follows the largest id, the order the largest order.
    exec("UPDATE KX_ROOM_TYPE_TABLE SET ORDER_ID = 7 WHERE ROOM_TYPE_ID = '001001'");
    open();
    struct Case {
        QString parent;
        QString id;
        QString order;
    };
    // Under "001" the largest id is 001002 but the largest order is now 7, so the new row gets
    // 001003 and 8. A parent without children starts at 001 and 1. The cases build on each other:
    // the fourth parent is the row that the third one adds, so their order matters.
    const Case cases[] = {{kTreeRootId, "004", "4"}, {"001", "001003", "8"}, {"001001", "001001001", "1"},
                          {"001001001", "001001001001", "1"}};
    for (const Case& c : cases) {
        // A picker is put in place before each add, so that finding it null afterwards shows that
        // this add dropped it.
        form->RoomMove.ProjectPicker = std::make_unique<TSelectRegionForm>();
        SCOPED_TRACE(c.parent.toStdString());
        QTreeWidgetItem* parent = select(c.parent);
        ASSERT_NE(parent, nullptr);
        form->KXTreeView->expandItem(parent);
        QString offered;
        dialogs.then(Acting<TSetRoomTypeForm>([&offered](TSetRoomTypeForm& dialog) {
            // The order is read and left untouched, so the stored value below is the one the
            // editor offered.
            offered = dialog.KXEdit1->text();
            TypeText(dialog.KXEdit2, "新项目");
            Click(dialog, "Button_ok");
        }));
        form->ProjectTree->MenuItem1->trigger();
        EXPECT_EQ(offered, c.order);
        EXPECT_EQ(stored(c.id), (QVariantList{"新项目", c.parent, c.order.toInt(), "U1"}));
        EXPECT_TRUE(childIds(c.parent).contains(c.id));
        EXPECT_EQ(form->RoomMove.ProjectPicker, nullptr);  // made anew with the new project
    }
    EXPECT_EQ(changes, 4);
    // Below the fourth level nothing is added.
    select("001001001001");
    // No dialog handler is queued here: the level check answers with a box before any project
    // dialog opens. Twelve characters of id are the fourth level.
    form->ProjectTree->MenuItem1->trigger();
    EXPECT_EQ(boxes->texts(), QStringList{"房产项目只能有四级"});
    EXPECT_EQ(projectCount(), 9);
}

TEST_P(ProjectTreeEditorTest, TheFirstProjectIsOneAndANodeNotYetReadShowsItWhenOpened)
{
    exec("DELETE FROM KX_ROOM_TYPE_TABLE");
    open();
    dialogs.then(Enter("首个项目", "1"));
    form->ProjectTree->MenuItem1->trigger();
    EXPECT_EQ(stored("001"), (QVariantList{"首个项目", "G001", 1, "U1"}));
    EXPECT_EQ(childIds(kTreeRootId), QStringList{"001"});

    // A parent whose children were never read gets no node now; opening it reads the new one.
    insertProject("001001", "一栋", "001", 1);
    // Reopening makes the tree forget that it had "001" without children. The row inserted above
    // then shows up as a placeholder under it.
    form.reset();
    open();
    form->KXTreeView->expandItem(form->KXTreeView->RootNode());
    form->KXTreeView->setCurrentItem(node("001"));
    ASSERT_TRUE(TKXTreeView::IsPlaceholder(node("001")->child(0)));
    dialogs.then(Enter("二栋", "2"));
    form->ProjectTree->MenuItem1->trigger();
    EXPECT_EQ(stored("001002"), (QVariantList{"二栋", "001", 2, "U1"}));
    form->KXTreeView->expandItem(node("001"));
    // The exact list also shows that the added project appears once, not once from the add and
    // again from the read.
    EXPECT_EQ(childIds("001"), (QStringList{"001001", "001002"}));
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(ProjectTreeEditorTest, TheDialogAndTheSaveChecksRefuseAndLeaveNothingBehind)
{
    open();
    form->KXTreeView->expandItem(select("001"));
    // The empty name and the empty order are refused in the dialog; closing it adds nothing.
    dialogs.then(Acting<TSetRoomTypeForm>([](TSetRoomTypeForm& dialog) {
        // The children of "001" have orders 1 and 2, so 3 is offered. With both fields empty the
        // name is refused first, which is why the focus lands on KXEdit2.
        EXPECT_EQ(dialog.KXEdit1->text(), "3");
        dialog.KXEdit1->clear();
        Click(dialog, "Button_ok");
        EXPECT_EQ(dialog.focusWidget(), dialog.KXEdit2);
        TypeText(dialog.KXEdit2, "三栋");
        // Enter moves on to the order.
        QTest::keyClick(dialog.KXEdit2, Qt::Key_Return);
        EXPECT_EQ(dialog.focusWidget(), dialog.KXEdit1);
        // Selecting all makes the typed text replace the earlier name. Each of these characters
        // takes two bytes in GBK, so 25 of the 26 fit into 50 bytes.
        dialog.KXEdit2->selectAll();
        TypeText(dialog.KXEdit2, QString(26, u'栋'));
        EXPECT_EQ(dialog.KXEdit2->text(), QString(25, u'栋')) << "the name holds its column's 50 GBK bytes";
        EXPECT_EQ(dialog.KXEdit1->MaxLength(), 2);
        // Enter had moved the focus to KXEdit1. Moving it away first means the check after the
        // click can pass only if the refusal itself sets the focus there.
        dialog.KXEdit2->setFocus();
        Click(dialog, "Button_ok");
        EXPECT_EQ(dialog.focusWidget(), dialog.KXEdit1);
        Click(dialog, "Button_Close");
    }));
    form->ProjectTree->MenuItem1->trigger();
    EXPECT_EQ(boxes->texts(), (QStringList{"必须输入物业项目", "必须有排列序号"}));
    EXPECT_EQ(projectCount(), 5);
    // Closing the dialog must also end the edit of the query, not merely leave the table
    // unchanged.
    EXPECT_FALSE(form->ProjectTree->QyRoomType->isEditing());

    // A sibling's order number is refused; the drawn id is not lost.
    boxes->boxes.clear();
    dialogs.then(Enter("三栋", "2"));
    form->ProjectTree->MenuItem1->trigger();
    EXPECT_EQ(boxes->texts(), (QStringList{"序号重复", "物业项目数据保存过程发生错误"}));
    EXPECT_EQ(projectCount(), 5);
    EXPECT_EQ(childIds("001"), (QStringList{"001001", "001002"}));
    // A sign alone, which the box lets through, is no number: refused by name in the dialog.
    boxes->boxes.clear();
    dialogs.then(Enter("三栋", "-"));
    form->ProjectTree->MenuItem1->trigger();
    EXPECT_EQ(boxes->texts(), QStringList{"排列序号是错误的数据"});
    EXPECT_EQ(projectCount(), 5);
    // A child of another parent may take the same order number.
    boxes->boxes.clear();
    // Order 2 is taken by 001002 under "001" but free under "001001", as orders are compared among
    // siblings.
    dialogs.then(Enter("三栋", "2"));
    select("001001");
    form->ProjectTree->MenuItem1->trigger();
    EXPECT_EQ(stored("001001001"), (QVariantList{"三栋", "001001", 2, "U1"}));
    // The refused attempts under "001" used up no id: this add still gets 001003.
    dialogs.then(Enter("四栋", "3"));
    select("001");
    form->ProjectTree->MenuItem1->trigger();
    EXPECT_EQ(stored("001003"), (QVariantList{"四栋", "001", 3, "U1"}));
    EXPECT_EQ(boxes->texts(), QStringList());
    EXPECT_EQ(changes, 2);
}

TEST_P(ProjectTreeEditorTest, AParentDeletedElsewhereWhileTheDialogIsOpenGetsNoChild)
{
    open();
    select("002");
    // The parent disappears after the dialog has opened and before OK, so a check made only at the
    // start of the command would not notice. The save has to look the parent up again, and the box
    // for the failed lookup is followed by the one for the failed save.
    dialogs.then(Enter("孤立项目", "1", [this] { exec("DELETE FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = '002'"); }));
    form->ProjectTree->MenuItem1->trigger();
    EXPECT_EQ(boxes->texts(), (QStringList{"物业项目数据查找过程发生错误", "物业项目数据保存过程发生错误"}));
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TYPE_TABLE WHERE PRIOR_ID = '002'").toInt(), 0);
    EXPECT_TRUE(childIds("002").isEmpty());
    EXPECT_EQ(changes, 0);
}

// A new sub-project's save holds its parent until it commits: another workstation's lock of the
// parent (a batch sharing the loss locks the subtree so; the parent's delete locks it first) is
// started while the save writes, and waits for the save.
TEST_P(ProjectTreeEditorTest, ANewSubProjectsSaveHoldsItsParentUntilItCommits)
{
    open();
    select("002");
    // On PostgreSQL the row is locked with FOR UPDATE. Elsewhere an update that sets NOTE to
    // itself takes the write lock without changing any data.
    const QString lockParent = database().engine() == Engine::PostgreSQL
                                   ? "SELECT 1 FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = '002' FOR UPDATE"
                                   : "UPDATE KX_ROOM_TYPE_TABLE SET NOTE = NOTE WHERE ROOM_TYPE_ID = '002'";
    // The new row joins the list as it is written, inside the save's transaction.
    struct WhileWritten : DataSetObserver {
        std::function<void()> run;
        void rowInsertBegins(int) override { run(); }
    } whileWritten;
    // Stays null until the observer runs, so it also tells whether the save reached the point of
    // writing a row.
    std::unique_ptr<SqlPeer> locker;
    bool ranThrough = false;
    whileWritten.run = [&] {
        locker = std::make_unique<SqlPeer>(database(), QStringList{lockParent});
        // Staying blocked for the whole wait is the wanted result. Output with ERROR counts as
        // having run through, since a statement that failed at once would otherwise look like one
        // that waits.
        ranThrough = locker->waitHeld(700) || locker->output().contains("ERROR");
    };
    TKXQuery& projects = *form->ProjectTree->QyRoomType;
    projects.addObserver(&whileWritten);
    dialogs.then(Enter("新项目", "7"));
    form->ProjectTree->MenuItem1->trigger();
    // The observer lives on this test's stack while the query lives on in the window until
    // TearDown. It is removed before the ASSERT below, which can leave the test early.
    projects.removeObserver(&whileWritten);
    ASSERT_TRUE(locker) << "the save wrote nothing";
    EXPECT_FALSE(ranThrough) << "the parent was not held: " << locker->output().toStdString();
    // With the save committed, the waiting lock must now go through, which shows that it was held
    // up by the save and not stuck for another reason.
    EXPECT_TRUE(locker->finish()) << locker->output().toStdString();
    EXPECT_EQ(boxes->texts(), QStringList());
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TYPE_TABLE WHERE PRIOR_ID = '002'").toInt(),
              1);
}

TEST_P(ProjectTreeEditorTest, ChangeRenamesAndReordersButKeepsIdsAndTheRoomsStoredPaths)
{
    insertRoom("E1", "001001");
    open();
    QTreeWidgetItem* item = select("001001");
    dialogs.then(Acting<TSetRoomTypeForm>([](TSetRoomTypeForm& dialog) {
        EXPECT_EQ(dialog.KXEdit2->text(), "一栋");
        EXPECT_EQ(dialog.KXEdit1->text(), "1");
        dialog.KXEdit2->clear();
        dialog.KXEdit1->clear();
        TypeText(dialog.KXEdit2, "壹号楼");
        TypeText(dialog.KXEdit1, "9");
        Click(dialog, "Button_ok");
    }));
    form->ProjectTree->MenuItem2->trigger();
    // The id and parent stay, and the creator stays null: a change does not enter the current user
    // there.
    EXPECT_EQ(stored("001001"), (QVariantList{"壹号楼", "001", 9, QVariant()}));
    // The pointer was taken before the change, so this checks that the same node is updated in
    // place.
    EXPECT_EQ(item->text(0), "壹号楼");
    EXPECT_EQ(form->KXTreeView->GetNodeName(item), "壹号楼");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT ROOM_ADD FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'E1'"),
              "甲苑一栋");
    EXPECT_EQ(changes, 1);

    // Taking a sibling's order is refused and changes nothing.
    select("001002");
    // Order 9 belongs to 001001 since the change just above, so 001002 cannot take it.
    dialogs.then(Enter("二号楼", "9"));
    form->ProjectTree->MenuItem2->trigger();
    EXPECT_EQ(boxes->texts(), (QStringList{"序号重复", "物业项目数据保存过程发生错误"}));
    EXPECT_EQ(stored("001002"), (QVariantList{"二栋", "001", 2, QVariant()}));
    EXPECT_EQ(node("001002")->text(0), "二栋");

    // A project another user deleted meanwhile is not found.
    boxes->boxes.clear();
    dialogs.then(Enter("二号楼", "5", [this] { exec("DELETE FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = '001002'"); }));
    form->ProjectTree->MenuItem2->trigger();
    // A change reports the failed lookup alone, whereas an add whose parent has gone also reports
    // the failed save.
    EXPECT_EQ(boxes->texts(), QStringList{"物业项目数据查找过程发生错误"});
    EXPECT_EQ(changes, 1);
}

TEST_P(ProjectTreeEditorTest, TheRootAndNoSelectionAreNoProject)
{
    open();
    for (QAction* item : {form->ProjectTree->MenuItem2, form->ProjectTree->MenuItem3}) {
        boxes->boxes.clear();
        select(kTreeRootId);
        item->trigger();
        // Clears the current node, so the second trigger tests the case of no selection as opposed
        // to the root.
        form->KXTreeView->setCurrentItem(nullptr);
        item->trigger();
        EXPECT_EQ(boxes->texts(), (QStringList{"当前节点不是物业项目(节点)", "必须选择一个物业项目(节点)"}));
    }
    EXPECT_EQ(dialogs.opened(), 1);
}

TEST_P(ProjectTreeEditorTest, DeleteRefusesWhatStillHasSubProjectsOrRecords)
{
    insertRoom("E1", "001001");
    insertProject("002001", "乙一", "002", 1);
    exec("INSERT INTO KX_CLIENT_PARKING_SPACE_TABLE (ROOM_TYPE_ID, PARKING_SPACE_RECORD_ID, PARKING_SPACE_ID) "
         "VALUES ('003', 'P1', 'A1')");
    open();
    struct Case {
        QString id;
        QString message;
    };
    const Case cases[] = {
        {"001", "请先删除该物业项目(节点)的下级物业项目(节点)"},  // read sub-projects
        {"002", "请先删除该物业项目(节点)的下级物业项目(节点)"},  // an unread one, through its expand marker
        {"001001", "有该物业项目下的物业资料,该物业项目不能删除"},
        {"003", "有该物业项目下的物业资料,该物业项目不能删除"},  // a parking space names it
    };
    // Opens the root and "001", which brings all the nodes of the cases into the tree. "002" stays
    // closed, so its sub-project is known there only by the expand marker.
    select("001001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        boxes->boxes.clear();
        ASSERT_NE(node(c.id), nullptr);
        form->KXTreeView->setCurrentItem(node(c.id));
        form->ProjectTree->MenuItem3->trigger();
        // The refusal is the only box, so it comes before any question whether to delete.
        EXPECT_EQ(boxes->texts(), QStringList{c.message});
        EXPECT_FALSE(stored(c.id).isEmpty());
    }
    // A sub-project another workstation added after the tree was read also stops the delete.
    insertProject("001002001", "新楼", "001002", 1);
    boxes->boxes.clear();
    form->KXTreeView->setCurrentItem(node("001002"));
    // The tree still shows no children here, so the refusal that follows has to come from the
    // database.
    ASSERT_EQ(node("001002")->childCount(), 0);
    form->ProjectTree->MenuItem3->trigger();
    EXPECT_EQ(boxes->texts(), QStringList{"请先删除该物业项目(节点)的下级物业项目(节点)"});
    // The five projects from the start plus the two inserted by this test.
    EXPECT_EQ(projectCount(), 7);
    EXPECT_EQ(changes, 0);
}

TEST_P(ProjectTreeEditorTest, DeleteAsksThenRemovesTheRowItsRightsAndTheNode)
{
    open();
    select("003");
    // Answering no must leave the row alone; the same command is then repeated with yes.
    boxes->answer(false);
    form->ProjectTree->MenuItem3->trigger();
    EXPECT_EQ(boxes->texts(), QStringList{"是否删除物业项目：丙苑 ?"});
    EXPECT_FALSE(stored("003").isEmpty());

    boxes->answer(true);
    form->ProjectTree->MenuItem3->trigger();
    EXPECT_TRUE(stored("003").isEmpty());
    EXPECT_EQ(node("003"), nullptr);
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName,
                                "SELECT COUNT(*) FROM SYS_USER_REGION_RIGHT_TABLE WHERE ROOM_TYPE_ID = '003'")
                  .toInt(),
              0);
    // The rights for the other projects stay, so the delete is limited to the rows that name 003.
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_USER_REGION_RIGHT_TABLE").toInt(), 2);
    EXPECT_EQ(changes, 1);

    // A project just added goes again without reading the tree anew.
    select("001001");
    dialogs.then(Enter("临时", "1"));
    form->ProjectTree->MenuItem1->trigger();
    form->KXTreeView->setCurrentItem(node("001001001"));
    boxes->answer(true);
    form->ProjectTree->MenuItem3->trigger();
    EXPECT_TRUE(stored("001001001").isEmpty());
    EXPECT_EQ(node("001001001"), nullptr);
    EXPECT_EQ(childIds("001001"), QStringList());

    // One another user deleted meanwhile is not found.
    exec("DELETE FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = '001002'");
    boxes->boxes.clear();
    form->KXTreeView->setCurrentItem(node("001002"));
    form->ProjectTree->MenuItem3->trigger();
    // No question was asked, so the row is looked up before the user has to confirm. The stale
    // node stays in the tree.
    EXPECT_EQ(boxes->texts(), QStringList{"物业项目数据查找过程发生错误"});
    EXPECT_NE(node("001002"), nullptr);
    // The delete of 003, the add and the delete of the added project; neither the declined nor the
    // failed delete counts.
    EXPECT_EQ(changes, 3);
}

}  // namespace
