/*
 * Drives the department window as a user does, through tree, boxes and buttons, and compares the
 * result with the stored rows, the nodes, the company globals and the messages shown. A test
 * usually seeds the table, calls open() with the rights it needs, selects a node, clicks a command
 * and types into the panel. The order matters: rights and rows have to be stored before the window
 * is built. Message boxes are collected in boxes and modal dialogs run through dialogs, so that no
 * test waits for a person.
 */
#include "employees/DeptFixture.h"

#include "component/edit/KXDBEdit.h"
#include "employees/DeptForm.h"
#include "employees/DeptRecords.h"
#include "employees/EmployeeWindows.h"
#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "shell/MainForm.h"
#include "shell/MainMenu.h"
#include "shell/ModuleTable.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QStackedWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Empties a box as a user would, so that its field follows.
void erase(QLineEdit* edit)
{
    // Selecting all lets a single Backspace clear the box whatever its length. A key press emits
    // textEdited, which QLineEdit::setText does not.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
}

const QString kGroup = "基本数据录入编辑";
const QString kProgram = "单位部门资料录入编辑";
const QStringList kAllRights{"BROWSE_RIGHT", "ADD_RIGHT", "PRINT_RIGHT"};

class DeptFormTest : public DeptTreeTest {
protected:
    void SetUp() override
    {
        DeptTreeTest::SetUp();
        InsertRightsUser("U1");
        ForgetDrawnKeys(kMainDatabaseName);  // each test starts on a fresh database
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        // The window is destroyed while the database and the session globals it works with still
        // stand.
        form.reset();
        DeptTreeTest::TearDown();
    }

    void open(const QStringList& rights = kAllRights)
    {
        // Earlier grants are removed first, so that a test can open the window again with other
        // rights and see those alone.
        exec("DELETE FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U1'");
        GrantRights("U1", kGroup, kProgram, rights);
        form = std::make_unique<TDeptForm>(&mainWindow);
        form->show();
        QApplication::processEvents();
    }

    QTreeWidgetItem* select(const QString& id) { return selectNode(*form->KXTreeView, id); }

    // Adds a department under the node with the name typed, and saves it.
    void addUnder(const QString& parentId, const QString& name)
    {
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_NE(select(parentId), nullptr) << parentId.toStdString();
        Click(form->button_add);
        ASSERT_EQ(form->Query->state(), DataSetState::Insert);
        TypeText(form->DeptName, name);
        Click(form->button_save);
    }

    // Name, parent, order and creator of the stored row; empty when there is none.
    QVariantList stored(const QString& id)
    {
        QVariantList row = SelectFirstRow(kMainDatabaseName,
                                          "SELECT COMPANY_NAME, PRIOR_ID, ORDER_ID, CREATE_NAME FROM SYS_COMPANY_TABLE "
                                          "WHERE COMPANY_ID = ?",
                                          {id})
                               .toList();
        // Numbers are brought to int, so that a test can write the order number as a plain 1
        // whichever engine returned it. Nulls stay null and text stays text.
        for (QVariant& value : row)
            if (!value.isNull() && value.typeId() != QMetaType::QString)
                value = value.toInt();
        return row;
    }
    // The company's own row is counted along with the departments.
    int rowCount() { return SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_COMPANY_TABLE").toInt(); }

    // Keeps the boxes shown since the last clear; a test that checks several steps empties the
    // list between them.
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    QWidget mainWindow;
    // Declared after mainWindow, its Qt parent, so that it is destroyed first. In the other order
    // the parent would delete the window and this pointer would delete it a second time.
    std::unique_ptr<TDeptForm> form;
};

// A new id is the parent's id plus three digits, except directly under the company, whose G001 is
// not carried over: 001, 002, then 002001. Order numbers start again at 1 under each parent, so
// 维修组 gets 1 although 工程部 has 2.
TEST_P(DeptFormTest, IdsAndOrderNumbersAreDrawnUnderTheParent)
{
    insertDept(kTreeRootId, "阳光物业", "G002", 1);
    open();
    EXPECT_EQ(form->windowTitle(), "单位部门资料录入编辑窗口");
    EXPECT_EQ(form->KXTreeView->RootNode()->text(0), "阳光物业");
    EXPECT_EQ(form->Panels->currentWidget(), form->CompanyPanel);

    addUnder(kTreeRootId, "财务部");
    addUnder(kTreeRootId, "工程部");
    addUnder("002", "维修组");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
    EXPECT_EQ(stored("001"), (QVariantList{"财务部", "G001", 1, "U1"}));
    EXPECT_EQ(stored("002"), (QVariantList{"工程部", "G001", 2, "U1"}));
    EXPECT_EQ(stored("002001"), (QVariantList{"维修组", "002", 1, "U1"}));
    // The company row and the three departments added.
    EXPECT_EQ(rowCount(), 4);

    // Each new node stands under the node it was added to; the window is back on that node's record.
    EXPECT_EQ(childIds(*form->KXTreeView, form->KXTreeView->RootNode()), (QStringList{"001", "002"}));
    EXPECT_EQ(childIds(*form->KXTreeView, nodeOf(*form->KXTreeView, "002")), QStringList{"002001"});
    EXPECT_EQ(nodeOf(*form->KXTreeView, "002001")->text(0), "维修组");
    EXPECT_EQ(form->Query->fieldByName("COMPANY_ID").asString(), "002");
    EXPECT_EQ(form->Panels->currentWidget(), form->DeptPanel);
    EXPECT_TRUE(form->KXTreeView->isEnabled());
}

// Depth shows in the id: 001001001001 is four groups of three digits, the company not counted.
// Adding below it must end before the query enters Insert, so the table keeps its five rows: the
// company, three seeded levels and the one added here.
TEST_P(DeptFormTest, TheFourthLevelTakesNoDepartmentsBelowIt)
{
    insertDept(kTreeRootId, "阳光物业", "G002", 1);
    insertDept("001", "一级", kTreeRootId, 1);
    insertDept("001001", "二级", "001", 1);
    insertDept("001001001", "三级", "001001", 1);
    open();
    addUnder("001001001", "四级");
    EXPECT_EQ(stored("001001001001"), (QVariantList{"四级", "001001001", 1, "U1"}));

    ASSERT_NE(select("001001001001"), nullptr);
    Click(form->button_add);
    EXPECT_EQ(boxes->texts(), QStringList{"部门只能有四级"});
    EXPECT_FALSE(form->Query->isEditing());
    EXPECT_EQ(rowCount(), 5);
}

// Covers a parent whose children the tree has not read. The new id and order number cannot come
// from its nodes, as there are none: 002001 and 002002 are in the table alone, and the result is
// still 002003 with order 3.
TEST_P(DeptFormTest, ANewDepartmentUnderAnUnreadNodeShowsWhenItIsOpened)
{
    insertSmallTree();
    open();
    form->KXTreeView->expandItem(form->KXTreeView->RootNode());
    QTreeWidgetItem* works = nodeOf(*form->KXTreeView, "002");
    ASSERT_FALSE(works->isExpanded());
    form->KXTreeView->setCurrentItem(works);
    Click(form->button_add);
    TypeText(form->DeptName, "水暖组");
    Click(form->button_save);
    EXPECT_EQ(stored("002003"), (QVariantList{"水暖组", "002", 3, "U1"}));
    // The save puts no lone node into the unread branch. Opening it afterwards reads all three
    // children from the table, so the new one appears once and in its place.
    EXPECT_EQ(childIds(*form->KXTreeView, works), QStringList{});
    form->KXTreeView->expandItem(works);
    EXPECT_EQ(childIds(*form->KXTreeView, works), (QStringList{"002001", "002002", "002003"}));
}

TEST_P(DeptFormTest, BadInputIsStoppedBeforeAnythingIsWritten)
{
    insertSmallTree();
    open();
    const int rows = rowCount();
    ASSERT_NE(select("002"), nullptr);
    Click(form->button_add);
    // The number proposed is the next after the siblings' 1 and 2.
    ASSERT_EQ(form->DeptOrder->text(), "3");

    // The name box takes twenty characters.
    TypeText(form->DeptName, "一二三四五六七八九十一二三四五六七八九十超出");
    EXPECT_EQ(form->DeptName->text(), "一二三四五六七八九十一二三四五六七八九十");

    // A sibling's order number: refused, the focus on the order box.
    erase(form->DeptOrder);
    // 2 belongs to 002002, a sibling under the same parent. The same number under another parent
    // is no conflict: 001 and 002001 both hold 1.
    TypeText(form->DeptOrder, "2");
    Click(form->button_save);
    EXPECT_EQ(boxes->texts(), QStringList{"序号重复"});
    EXPECT_EQ(form->focusWidget(), form->DeptOrder);
    EXPECT_EQ(form->Query->state(), DataSetState::Insert);
    EXPECT_EQ(rowCount(), rows);

    // Empty order number and empty name: the required-field messages.
    boxes->boxes.clear();
    erase(form->DeptOrder);
    Click(form->button_save);
    // The order number is filled in again before the name is emptied, so that each of the two
    // saves fails on one field and gives one message.
    form->DeptOrder->setFocus();
    TypeText(form->DeptOrder, "3");
    erase(form->DeptName);
    Click(form->button_save);
    EXPECT_EQ(boxes->texts(), (QStringList{"序号必须有一个值", "单位名称必须有一个值"}));
    EXPECT_EQ(form->Query->state(), DataSetState::Insert);
    // The tree stays locked while the insert is pending, so the user cannot move to another node
    // and leave the half-entered record behind.
    EXPECT_FALSE(form->KXTreeView->isEnabled());
    EXPECT_EQ(rowCount(), rows);

    // Cancel leaves the tree usable and nothing stored.
    Click(form->button_cancel);
    EXPECT_TRUE(form->KXTreeView->isEnabled());
    EXPECT_EQ(rowCount(), rows);
}

TEST_P(DeptFormTest, ADeletionKeepsTheRootDepartmentsWithDepartmentsAndThoseWithEmployees)
{
    insertSmallTree();
    insertDept("004", "后勤部", kTreeRootId, 4);
    open();
    struct Case {
        QString id;
        QString refusal;
    };
    // The order of the checks shows in the cases that break two rules. The company has departments
    // below it but is refused as the root; 002 has both departments and an employee and is refused
    // for the departments. 003 and 002001 have employees alone.
    const Case refused[] = {{kTreeRootId, "根节点不能删除"},
                            {"002", "请先删除该部门的下级部门"},  // never opened: its placeholder counts
                            {"003", "员工数据库中有对该记录的引用,记录不能删除"},
                            {"002001", "员工数据库中有对该记录的引用,记录不能删除"}};
    const int rows = rowCount();
    for (const Case& c : refused) {
        SCOPED_TRACE(c.id.toStdString());
        boxes->boxes.clear();
        ASSERT_NE(select(c.id), nullptr);
        Click(form->button_delete);
        EXPECT_EQ(boxes->texts(), QStringList{c.refusal});
        EXPECT_EQ(rowCount(), rows);
        EXPECT_NE(nodeOf(*form->KXTreeView, c.id), nullptr);
    }

    // Not confirmed: kept; confirmed: the row and its node go.
    boxes->boxes.clear();
    ASSERT_NE(select("004"), nullptr);
    // Sets the answer to the confirmation and has to precede the click, which does not return
    // until the question is answered.
    boxes->answer(false);
    Click(form->button_delete);
    EXPECT_EQ(rowCount(), rows);
    boxes->answer(true);
    Click(form->button_delete);
    EXPECT_EQ(boxes->texts(), (QStringList{"请确认是否删除 ?", "请确认是否删除 ?"}));
    EXPECT_EQ(rowCount(), rows - 1);
    EXPECT_TRUE(stored("004").isEmpty());
    EXPECT_EQ(nodeOf(*form->KXTreeView, "004"), nullptr);
}

// Calls DeleteDeptRecord directly and opens no window, so none of the window's own checks run
// before it.
TEST_P(DeptFormTest, TheStoredDeleteLooksAtTheTableAsItIsNow)
{
    // What another workstation stored since the window checked still keeps the department.
    insertSmallTree();
    insertDept("004", "后勤部", kTreeRootId, 4);
    insertDept("005", "食堂", kTreeRootId, 5);
    insertEmployee("E09", "周九", "001");
    insertDept("005001", "面点组", "005", 1);
    struct Case {
        QString id;
        DeptDeleteOutcome outcome;
    };
    // The cases share one table and run in turn; a refused delete must leave the later ones their
    // rows. The company has an employee as well as departments, and HasChildren is the outcome
    // reported. An id with no row gives NotFound instead of passing for a deletion.
    const Case cases[] = {{"001", DeptDeleteOutcome::HasEmployees},
                          {"005", DeptDeleteOutcome::HasChildren},
                          {"009", DeptDeleteOutcome::NotFound},
                          {kTreeRootId, DeptDeleteOutcome::HasChildren},
                          {"004", DeptDeleteOutcome::Deleted}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(DeleteDeptRecord(c.id), c.outcome);
    }
    EXPECT_TRUE(stored("004").isEmpty());
    EXPECT_EQ(stored("001").value(0), "财务部");
    EXPECT_EQ(stored("005").value(0), "食堂");
    // Six rows of the small tree and three added here make nine; 004 alone is gone.
    EXPECT_EQ(rowCount(), 8);
}

// The company is edited through the root node and its values live in three places: the row, the
// session globals and the main window's caption. The save has to renew them together.
TEST_P(DeptFormTest, SavingTheCompanyRenewsTheCaptionAndTheCompanyGlobals)
{
    // Old values that differ from those typed below, so that a global left untouched by the save
    // shows up.
    GCompanyPhone = "旧电话";
    GCompanyFax = "旧传真";
    GCompanyAddress = "旧地址";
    mainWindow.setWindowTitle("旧物业管理系统");
    open();
    // With no company row stored, the root's text comes from GCompanyName.
    EXPECT_EQ(form->KXTreeView->RootNode()->text(0), "阳光物业");

    // No company row yet: editing the root creates it.
    select(kTreeRootId);
    Click(form->button_edit);
    ASSERT_EQ(form->Query->state(), DataSetState::Insert);
    EXPECT_EQ(form->Panels->currentWidget(), form->CompanyPanel);
    EXPECT_EQ(form->focusWidget(), form->CompanyName);
    TypeText(form->CompanyName, "明月物业");
    TypeText(form->CompanyPhone, "021-1");
    TypeText(form->CompanyFax, "021-2");
    TypeText(form->CompanyAddress, "江边路2号");
    Click(form->button_save);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
    // The created row gets the root's fixed id, with G002 as its parent and 1 as its order number,
    // none of which the user typed.
    EXPECT_EQ(stored(kTreeRootId), (QVariantList{"明月物业", "G002", 1, "U1"}));
    EXPECT_EQ(GCompanyName, "明月物业");
    // The caption is the company name followed by 物业管理系统, so a name that itself ends in 物业 shows
    // the word twice.
    EXPECT_EQ(mainWindow.windowTitle(), "明月物业物业管理系统");
    EXPECT_EQ(form->KXTreeView->RootNode()->text(0), "明月物业");
    EXPECT_EQ(GCompanyPhone, "021-1");
    EXPECT_EQ(GCompanyFax, "021-2");
    EXPECT_EQ(GCompanyAddress, "江边路2号");

    // The stored row is edited from then on; only what changed is written.
    Click(form->button_edit);
    ASSERT_EQ(form->Query->state(), DataSetState::Edit);
    erase(form->CompanyName);
    TypeText(form->CompanyName, "星光物业");
    erase(form->CompanyFax);
    TypeText(form->CompanyFax, "021-9");
    Click(form->button_save);
    // The second save updated the row that the first one inserted.
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COMPANY_FAX FROM SYS_COMPANY_TABLE").toString(), "021-9");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT EDIT_NAME FROM SYS_COMPANY_TABLE").toString(), "U1");
    EXPECT_EQ(GCompanyName, "星光物业");
    EXPECT_EQ(GCompanyFax, "021-9");
    // The phone was not touched in this edit and keeps the value of the first save.
    EXPECT_EQ(GCompanyPhone, "021-1");
    EXPECT_EQ(mainWindow.windowTitle(), "星光物业物业管理系统");
}

// The counterpart of the company test: departments share the table and the save command with the
// company, but their name and phone must not reach the globals or the caption.
TEST_P(DeptFormTest, AChangedDepartmentRenamesItsNodeAndLeavesTheCompanyAlone)
{
    insertSmallTree();
    GCompanyPhone = "010-1";
    mainWindow.setWindowTitle("阳光物业物业管理系统");
    open();
    ASSERT_NE(select("002001"), nullptr);
    Click(form->button_edit);
    ASSERT_EQ(form->focusWidget(), form->DeptName);
    erase(form->DeptName);
    TypeText(form->DeptName, "维修一组");
    // Typed without erasing first, so the 9 is appended to the stored 010-121 and gives 010-1219.
    TypeText(form->DeptPhone, "9");
    Click(form->button_save);
    EXPECT_EQ(stored("002001").value(0), "维修一组");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COMPANY_PHONE FROM SYS_COMPANY_TABLE WHERE COMPANY_ID = ?",
                               {"002001"})
                  .toString(),
              "010-1219");
    EXPECT_EQ(nodeOf(*form->KXTreeView, "002001")->text(0), "维修一组");
    EXPECT_EQ(GCompanyName, "阳光物业");
    EXPECT_EQ(GCompanyPhone, "010-1");
    EXPECT_EQ(mainWindow.windowTitle(), "阳光物业物业管理系统");
}

TEST_P(DeptFormTest, EachCommandFollowsItsOwnRight)
{
    insertSmallTree();
    open({"BROWSE_RIGHT"});
    ASSERT_NE(select("001"), nullptr);
    // BROWSE_RIGHT opens the window and enables none of these four commands.
    for (QToolButton* b : {form->button_add, form->button_edit, form->button_delete, form->button_print})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Also when a command is run while its button is off: the silent stop.
    EXPECT_THROW(form->button_addClick(), EAbort);
    EXPECT_THROW(form->button_editClick(), EAbort);
    EXPECT_THROW(form->button_deleteClick(), EAbort);
    EXPECT_THROW(form->button_saveClick(), EAbort);
    EXPECT_THROW(form->button_printClick(), EAbort);
    // The aborted commands leave no trace: no edit begun, no dialog, no message and the row
    // unchanged.
    EXPECT_FALSE(form->Query->isEditing());
    EXPECT_EQ(dialogs.opened(), 0);
    EXPECT_EQ(boxes->boxes.size(), 0u);
    EXPECT_EQ(stored("001").value(0), "财务部");

    // Without this the old window would live until the new one is built, because open() constructs
    // the new window before the assignment drops the old.
    form.reset();
    open({"BROWSE_RIGHT", "PRINT_RIGHT"});
    EXPECT_FALSE(form->button_add->isEnabled());
    EXPECT_TRUE(form->button_print->isEnabled());
    form.reset();
    // ADD_RIGHT covers adding, editing and deleting alike; printing has a right of its own.
    open({"BROWSE_RIGHT", "ADD_RIGHT"});
    EXPECT_TRUE(form->button_add->isEnabled());
    EXPECT_TRUE(form->button_edit->isEnabled());
    EXPECT_TRUE(form->button_delete->isEnabled());
    EXPECT_FALSE(form->button_print->isEnabled());
    for (QToolButton* b : {form->button_find, form->button_First, form->button_next})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
}

TEST_P(DeptFormTest, ANewDepartmentUnderOneDeletedMeanwhileIsRefused)
{
    insertSmallTree();
    open();
    ASSERT_NE(select("001"), nullptr);
    Click(form->button_add);
    TypeText(form->DeptName, "出纳组");
    // Removes the parent behind the window's back, after the insert began and before it is saved.
    // The save has to look at the table again, since the tree still shows 001.
    exec("DELETE FROM SYS_COMPANY_TABLE WHERE COMPANY_ID = '001'");
    Click(form->button_save);
    EXPECT_EQ(boxes->boxes.size(), 1u);
    // The refused record stays open with what was typed, and the user leaves it by Cancel.
    EXPECT_EQ(form->Query->state(), DataSetState::Insert);
    EXPECT_TRUE(stored("001001").isEmpty());
    EXPECT_EQ(childIds(*form->KXTreeView, nodeOf(*form->KXTreeView, "001")), QStringList{});
    Click(form->button_cancel);
}

// open() is not called here, so U1 has no right to the program until the grant further down, and
// form stays null.
TEST_P(DeptFormTest, TheMenuItemOpensTheWindowAfterTheBrowseRight)
{
    insertSmallTree();
    InstallEmployeeWindows();
    {
        TMainForm main;
        main.show();
        QApplication::processEvents();
        // The item is enabled without the right; the right is checked when the item is clicked.
        ASSERT_TRUE(main.Menu().item("N26")->isEnabled());
        main.ClickMenuItem("N26");
        EXPECT_EQ(boxes->texts(), QStringList{"您没有在程序\"单位部门资料录入编辑\"中的权限"});
        EXPECT_EQ(main.findChild<TDeptForm*>(kDeptFormKey), nullptr);

        GrantRights("U1", kGroup, kProgram, {"BROWSE_RIGHT"});
        main.ClickMenuItem("N26");
        auto* opened = main.findChild<TDeptForm*>(kDeptFormKey);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        // A second click finds the window already open and creates no other.
        main.ClickMenuItem("N26");
        EXPECT_EQ(main.findChildren<TDeptForm*>().size(), 1);
        opened->close();
        QApplication::processEvents();
    }
    // Takes back the registration after the block has destroyed the main window that used it.
    UnregisterModuleWindow(kDeptFormKey);
}

// A TEST_P suite has no tests to run until it is instantiated.
TENEMO_ON_EVERY_ENGINE(DeptFormTest);

}  // namespace
