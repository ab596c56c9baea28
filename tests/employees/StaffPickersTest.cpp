/*
 * Drives the employee and department pickers as their callers do: shown directly, called to fill a
 * field of a bill, and called from a find dialog. A handler is queued first, then the picker runs
 * modally, the handler chooses a node or row and closes it, and the test reads the result from the
 * picker or from the values the routine wrote. Pickers are used more than once on purpose, because
 * what they keep between showings (tree, list, mode) is part of what is tested. Each test starts
 * from the small department tree with E02 to E06.
 */
#include "employees/DeptFixture.h"

#include "component/find/FindPicks.h"
#include "component/pick/StaffPickers.h"
#include "employees/EmployeeWindows.h"
#include "employees/SelectDeptForm.h"
#include "employees/SelectEmployeeForm.h"
#include "framework/KXQuery.h"
#include "shell/ModuleTable.h"
#include "support/DialogScript.h"
#include "support/ScriptedPresenter.h"

#include <QCheckBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class StaffPickersTest : public DeptTreeTest {
protected:
    void SetUp() override
    {
        DeptTreeTest::SetUp();
        insertSmallTree();
        // The tests get their pickers from `CreateEmployeePicker` and `CreateDeptPicker`, so the
        // windows are installed before any test body runs.
        InstallEmployeeWindows();
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        UnregisterModuleWindow("DeptForm");
        DeptTreeTest::TearDown();
    }

    static QStringList listed(TSelectEmployeeForm& picker)
    {
        QStringList numbers;
        TDataSet& rows = *picker.Query_Select;
        // A picker whose query isn't open lists as empty.
        for (int row = 0; rows.isActive() && row < rows.recordCount(); ++row)
            numbers << rows.cellValue(row, rows.fieldIndex("EMPLOYEE_ID")).toString();
        return numbers;
    }

    // Shows the picker and acts on it as a user would; the picker's own buttons give the answer.
    int show(TEmployeePicker& picker, std::function<void(TSelectEmployeeForm&)> act)
    {
        // Queued before `RunModal`, which returns only when the handler has closed the picker. The
        // handler must therefore end with a button or key that does so.
        dialogs.then(Acting<TSelectEmployeeForm>(std::move(act)));
        return RunModal(picker);
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};

TEST_P(StaffPickersTest, TheEmployeeListIsTheChosenSubtreeOrTheDepartmentAlone)
{
    std::unique_ptr<TEmployeePicker> picker = CreateEmployeePicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), "人员选择窗口");
    struct Case {
        QString node;
        bool ticked;
        QStringList employees;
    };
    // The tick narrows a subtree to the department itself: the root goes from five employees to
    // E04 alone, and 002 from three to E02. 002001 has nothing below it, so both settings agree.
    const Case cases[] = {{kTreeRootId, false, {"E02", "E03", "E04", "E05", "E06"}},
                          {kTreeRootId, true, {"E04"}},
                          {"002", false, {"E02", "E03", "E05"}},
                          {"002", true, {"E02"}},
                          {"002001", false, {"E03"}},
                          {"002001", true, {"E03"}},
                          {"001", false, {}}};
    show(*picker, [&](TSelectEmployeeForm& form) {
        EXPECT_FALSE(form.CheckBox1->isChecked());
        EXPECT_EQ(form.CheckBox1->text(), "不显示下级部门人员记录");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.node.toStdString() + (c.ticked ? " ticked" : ""));
            ASSERT_NE(selectNode(*form.KXTreeView, c.node), nullptr);
            // The tick stays as it is from one node to the next and a click toggles it, so it is
            // clicked only when the case needs the other state. The point near the corner aims at
            // the box itself, as the middle of a wide check box can miss both box and text.
            if (form.CheckBox1->isChecked() != c.ticked)
                QTest::mouseClick(form.CheckBox1, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(listed(form), c.employees);
        }
        // The department's name shows beside each employee; its id is not shown.
        selectNode(*form.KXTreeView, "002");
        TDataSet& rows = *form.Query_Select;
        EXPECT_EQ(rows.cellValue(0, rows.fieldIndex("COMPANY_NAME")).toString(), "工程部");
        EXPECT_TRUE(form.DBGrid->isColumnHidden(rows.fieldIndex("COMPANY_ID")));
        EXPECT_FALSE(form.DBGrid->isColumnHidden(rows.fieldIndex("EMPLOYEE_NAME")));
        Click(form, "Button_Cancel");
    });
}

TEST_P(StaffPickersTest, TheListIsReadAgainOnlyForAnotherDepartmentOrTheTick)
{
    std::unique_ptr<TEmployeePicker> picker = CreateEmployeePicker();
    auto choose002 = [](TSelectEmployeeForm& form) {
        selectNode(*form.KXTreeView, "002");
        Click(form, "Button_OK");
    };
    // No row is selected by hand. OK takes the list's first row, E02, whose name is checked next.
    ASSERT_EQ(show(*picker, choose002), QDialog::Accepted);
    EXPECT_EQ(picker->ChosenEmployeeName(), "李四");
    // E01 sorts before E02, so a list that is read again would start with it. While it is missing,
    // the old rows are being shown.
    insertEmployee("E01", "张三", "002");

    // Shown again on the same department: the list as it was, on the same row.
    show(*picker, [this](TSelectEmployeeForm& form) {
        EXPECT_EQ(form.KXTreeView->GetNodeId(form.KXTreeView->currentItem()), "002");
        EXPECT_EQ(listed(form), (QStringList{"E02", "E03", "E05"}));
        // Another department and back reads it.
        selectNode(*form.KXTreeView, "001");
        selectNode(*form.KXTreeView, "002");
        EXPECT_EQ(listed(form), (QStringList{"E01", "E02", "E03", "E05"}));
        insertEmployee("E07", "吴十", "002");
        // The department stays the same and only the tick changes. E07, added just before, proves
        // that the rows were read again and not merely filtered. E03 and E05 drop out as they sit
        // below 002.
        QTest::mouseClick(form.CheckBox1, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(listed(form), (QStringList{"E01", "E02", "E07"}));
        Click(form, "Button_Cancel");
    });
}

TEST_P(StaffPickersTest, DepartmentModeAcceptsADepartmentWithoutEmployees)
{
    std::unique_ptr<TEmployeePicker> picker = CreateEmployeePicker();
    auto choose001 = [](TSelectEmployeeForm& form) {
        selectNode(*form.KXTreeView, "001");
        Click(form, "Button_OK");
    };
    // In employee mode a department without employees can't be accepted: OK shows a message and
    // leaves the picker open, so the handler has to cancel it.
    picker->DeptSelectMode = false;
    EXPECT_EQ(show(*picker, [](TSelectEmployeeForm& form) {
                  selectNode(*form.KXTreeView, "001");
                  Click(form, "Button_OK");
                  EXPECT_TRUE(form.isVisible());
                  Click(form, "Button_Cancel");
              }),
              QDialog::Rejected);
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个人员记录"});

    boxes->boxes.clear();
    picker->DeptSelectMode = true;
    EXPECT_EQ(show(*picker, choose001), QDialog::Accepted);
    EXPECT_TRUE(boxes->texts().isEmpty());
    // With nobody in the list both names are empty, the department name too, although 001 was
    // chosen. A caller in department mode can't take the department from here.
    EXPECT_EQ(picker->ChosenEmployeeName(), "");
    EXPECT_EQ(picker->ChosenDeptName(), "");

    // With employees the caller reads the chosen one's name and department.
    EXPECT_EQ(show(*picker,
                   [](TSelectEmployeeForm& form) {
                       selectNode(*form.KXTreeView, "002");
                       // The second row under 002 is E03, who belongs to 002001. The department
                       // name returned is therefore his own, 维修组, and not 工程部, the node chosen in
                       // the tree. F3 accepts as OK does.
                       form.DBGrid->selectRow(1);
                       QTest::keyClick(form.DBGrid, Qt::Key_F3);
                   }),
              QDialog::Accepted);
    EXPECT_EQ(picker->ChosenEmployeeName(), "王五");
    EXPECT_EQ(picker->ChosenDeptName(), "维修组");
}

TEST_P(StaffPickersTest, TheCollectorButtonFillsTheBillAndEscLeavesItAsItWas)
{
    // A bill head as the bill editor holds it.
    TDataSet bill;
    exec("CREATE TABLE TEST_BILL_TABLE (CLIENT_PAY_ID VARCHAR(16), EMPLOYEE_NAME_PAY VARCHAR(20))");
    exec("INSERT INTO TEST_BILL_TABLE VALUES ('B1', '原收费员')");
    bill.setSql("SELECT CLIENT_PAY_ID, EMPLOYEE_NAME_PAY FROM TEST_BILL_TABLE");
    bill.open();
    std::unique_ptr<TEmployeePicker> kept;

    // Browsing: no picker.
    EXPECT_FALSE(PickEmployeeName(kept, bill, "EMPLOYEE_NAME_PAY"));
    EXPECT_EQ(dialogs.opened(), 0);
    EXPECT_EQ(kept, nullptr);

    // From here on the bill accepts a value. The first call creates the picker and leaves it in
    // `kept`, even though Esc cancels it.
    bill.edit();
    dialogs.then(Acting<TSelectEmployeeForm>([](TSelectEmployeeForm& form) { QTest::keyClick(&form, Qt::Key_Escape); }));
    EXPECT_FALSE(PickEmployeeName(kept, bill, "EMPLOYEE_NAME_PAY"));
    EXPECT_EQ(bill.fieldByName("EMPLOYEE_NAME_PAY").asString(), "原收费员");
    ASSERT_NE(kept, nullptr);
    TEmployeePicker* first = kept.get();

    // The kept picker was last used for a department.
    kept->DeptSelectMode = true;
    dialogs.then(Acting<TSelectEmployeeForm>([](TSelectEmployeeForm& form) {
        selectNode(*form.KXTreeView, "001");
        Click(form, "Button_OK");
        // OK on the empty 001 was refused, which shows that the routine put the picker back into
        // employee mode. In department mode it would have closed here.
        EXPECT_TRUE(form.isVisible());
        selectNode(*form.KXTreeView, "003");
        // Emits the grid's signal directly for the first row under 003, so no mouse position is
        // needed.
        form.DBGrid->doubleClicked(form.DBGrid->model()->index(0, 1));
    }));
    EXPECT_TRUE(PickEmployeeName(kept, bill, "EMPLOYEE_NAME_PAY"));
    // The same picker served both calls. Callers keep the pointer between calls and needn't create
    // one themselves.
    EXPECT_EQ(kept.get(), first);
    EXPECT_EQ(bill.fieldByName("EMPLOYEE_NAME_PAY").asString(), "孙八");
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个人员记录"});

    // Closing the window cancels too.
    dialogs.then(Acting<TSelectEmployeeForm>([](TSelectEmployeeForm& form) { form.close(); }));
    EXPECT_FALSE(PickEmployeeName(kept, bill, "EMPLOYEE_NAME_PAY"));
    EXPECT_EQ(bill.fieldByName("EMPLOYEE_NAME_PAY").asString(), "孙八");
    // The name was only set in the record being edited, and the edit is given up here without a
    // save.
    bill.cancel();
}

TEST_P(StaffPickersTest, TheFindDialogsTakeTheNameOrTheSubtreeCondition)
{
    std::unique_ptr<TEmployeePicker> employees = CreateEmployeePicker();
    employees->DeptSelectMode = true;
    // Both start with old text, so that a routine which failed to write one of them would be
    // noticed.
    QString value = "旧值", condition = "旧条件";
    // A picker last used for a department is put back into employee mode.
    dialogs.then(Acting<TSelectEmployeeForm>([](TSelectEmployeeForm& form) {
        EXPECT_FALSE(form.DeptSelectMode);
        selectNode(*form.KXTreeView, "002002");
        Click(form, "Button_OK");
    }));
    // The find routines return false after a choice and true after a cancel, the reverse of
    // `PickEmployeeName`.
    EXPECT_FALSE(PickEmployeeForFind(EmployeeFindPicker(*employees), value, condition));
    EXPECT_EQ(value, "钱七");
    EXPECT_EQ(condition, "'钱七'");  // the find dialog keeps it as a text literal

    std::unique_ptr<TDeptPicker> departments = CreateDeptPicker();
    ASSERT_NE(departments, nullptr);
    EXPECT_EQ(departments->RootId, "G001");
    EXPECT_EQ(departments->RootName, "阳光物业");
    struct Case {
        QString node;
        QString value;
        QString condition;
    };
    // The condition compares as many leading characters as the id has, 6 for 002001 and 3 for 003,
    // so it also matches every department below. The "M" is the table alias passed in the call.
    // The root means no restriction and gives an empty condition.
    const Case cases[] = {{"002001", "维修组", "SUBSTRING(M.COMPANY_ID,1,6) = '002001'"},
                          {"003", "保安部", "SUBSTRING(M.COMPANY_ID,1,3) = '003'"},
                          {kTreeRootId, "阳光物业", ""}};
    // `value` and `condition` carry over from case to case, so the root case has to clear the
    // condition that 003 left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node.toStdString());
        dialogs.then(Acting<TSelectDeptForm>([&c](TSelectDeptForm& form) {
            ASSERT_NE(selectNode(*form.KXTreeView, c.node), nullptr);
            Click(form, "Button_ok");
        }));
        EXPECT_FALSE(PickDeptForFind(DeptFindPicker(*departments), value, condition, "M"));
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(condition, c.condition);
    }
    // Esc cancels: nothing changes and the routine says so.
    dialogs.then(Acting<TSelectDeptForm>([](TSelectDeptForm& form) {
        selectNode(*form.KXTreeView, "001");
        QTest::keyClick(&form, Qt::Key_Escape);
    }));
    EXPECT_TRUE(PickDeptForFind(DeptFindPicker(*departments), value, condition, "M"));
    // Both still hold what the root case wrote, although 001 was selected before Esc.
    EXPECT_EQ(value, "阳光物业");
    EXPECT_EQ(condition, "");
}

TEST_P(StaffPickersTest, TheDepartmentPickerKeepsItsTreeOnlyAfterTheRoot)
{
    std::unique_ptr<TDeptPicker> picker = CreateDeptPicker();
    EXPECT_EQ(picker->windowTitle(), "部门选择窗口");
    auto chooseRootAfterOpening002 = [](TSelectDeptForm& form) {
        EXPECT_EQ(form.KXTreeView->currentItem(), form.KXTreeView->RootNode());
        // Reaching 002001 opens 002 on the way. The second showing looks for that open branch.
        selectNode(*form.KXTreeView, "002001");
        // A double click is a click followed by the double-click event.
        const QPoint at = form.KXTreeView->visualItemRect(form.KXTreeView->RootNode()).center();
        QTest::mouseClick(form.KXTreeView->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(form.KXTreeView->viewport(), Qt::LeftButton, {}, at);
    };
    dialogs.then(Acting<TSelectDeptForm>(chooseRootAfterOpening002));
    ASSERT_EQ(RunModal(*picker), QDialog::Accepted);
    EXPECT_EQ(picker->SelectedId, "G001");
    // The level counts from the root as 0, so 002 is at 1 and 002002, chosen next, at 2.
    EXPECT_EQ(picker->SelectedLevel(), 0);

    // After the root: the tree as it was left, 002 still open.
    dialogs.then(Acting<TSelectDeptForm>([](TSelectDeptForm& form) {
        QTreeWidgetItem* works = nodeOf(*form.KXTreeView, "002");
        ASSERT_NE(works, nullptr);
        EXPECT_TRUE(works->isExpanded());
        selectNode(*form.KXTreeView, "002002");
        Click(form, "Button_ok");
    }));
    ASSERT_EQ(RunModal(*picker), QDialog::Accepted);
    EXPECT_EQ(picker->SelectedId, "002002");
    EXPECT_EQ(picker->SelectedName, "电工组");
    EXPECT_EQ(picker->SelectedLevel(), 2);

    // After another node: built afresh, the root alone selected.
    dialogs.then(Acting<TSelectDeptForm>([](TSelectDeptForm& form) {
        EXPECT_EQ(form.KXTreeView->currentItem(), form.KXTreeView->RootNode());
        // The rebuilt tree has no node for 002002 yet, so a lookup by id gives null here even
        // though the department exists.
        EXPECT_EQ(nodeOf(*form.KXTreeView, "002002"), nullptr);
        EXPECT_EQ(form.SelectedId, "G001");
        // With no current node, `SelectedId` keeps its last value, G001. OK is refused all the
        // same, so it goes by the current node and not by that id.
        form.KXTreeView->setCurrentItem(nullptr);
        EXPECT_EQ(form.SelectedId, "G001");
        Click(form, "Button_ok");
        EXPECT_TRUE(form.isVisible());
        Click(form, "Button_Close");
    }));
    EXPECT_EQ(RunModal(*picker), QDialog::Rejected);
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个业务单位节点"});
}

TENEMO_ON_EVERY_ENGINE(StaffPickersTest);

}  // namespace
