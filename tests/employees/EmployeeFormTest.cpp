// The employee list window driven as a user drives it: listing by department, adding through the
// editor with and without automatic numbers, the editor's refusals, moving and deleting.
#include "employees/EmployeeFixture.h"

#include "component/pick/StaffPickers.h"
#include "component/tree/KXTreeView.h"
#include "employees/EmployeeWindows.h"
#include "employees/SelectDeptForm.h"
#include "component/edit/KX3DLabel.h"
#include "report/DefaultTemplates.h"
#include "report/SelectPrintTableForm.h"
#include "support/PdfPrinter.h"
#include "support/DialogScript.h"
#include "shell/ModuleTable.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Adds the registered employee windows to the fixture. The module table outlives a test, so what
// SetUp installs is removed again in TearDown, before the base class drops the window and the
// tables.
class EmployeeFormTest : public EmployeeWindowTest {
protected:
    void SetUp() override
    {
        EmployeeWindowTest::SetUp();
        InstallEmployeeWindows();
    }
    void TearDown() override
    {
        UnregisterModuleWindow("DeptForm");
        UnregisterModuleWindow("EmployeeForm");
        EmployeeWindowTest::TearDown();
    }
    // The department picker's answer: the node, then OK.
    static ModalHandler pickDept(const QString& id)
    {
        // The handler runs inside the open dialog, so a node that isn't found ends only the
        // handler and leaves OK unpressed.
        return Acting<TSelectDeptForm>([id](TSelectDeptForm& form) {
            ASSERT_NE(selectNode(*form.KXTreeView, id), nullptr);
            Click(form, "Button_ok");
        });
    }
};

TEST_P(EmployeeFormTest, TheListHoldsTheChosenDepartmentAndEverythingBelowIt)
{
    TEmployeeForm& form = open();
    EXPECT_EQ(form.windowTitle(), "单位员工资料录入编辑窗口");
    EXPECT_EQ(listed(), (QStringList{"E02", "E03", "E04", "E05", "E06"}));
    // A department brings in its sub-departments: 002 lists its own E02 plus E03 from 002001 and
    // E05 from 002002. 001 has nobody and must give an empty list, not the previous one.
    const std::pair<QString, QStringList> cases[] = {
        {"002", {"E02", "E03", "E05"}}, {"002001", {"E03"}}, {"001", {}}, {kTreeRootId, {"E02", "E03", "E04", "E05", "E06"}}};
    for (const auto& [dept, numbers] : cases) {
        choose(dept);
        EXPECT_EQ(listed(), numbers) << dept.toStdString();
    }
    // The department is looked up by the employee's own id, so a missing one still lists.
    exec("UPDATE KX_EMPLOYEE_TABLE SET COMPANY_ID = '009' WHERE EMPLOYEE_ID = 'E06'");
    // The loop ended on the root, so another node is chosen first to make the return to the root a
    // real change that reads the list again. E06 now points to a department that doesn't exist and
    // comes last with an empty name.
    choose("002");
    choose(kTreeRootId);
    EXPECT_EQ(listed("COMPANY_DEPT_NAME"), (QStringList{"工程部", "维修组", "阳光物业", "电工组", ""}));
}

TEST_P(EmployeeFormTest, TheColumnsLeadWithNumberNameAndDepartment)
{
    TEmployeeForm& form = open();
    QStringList shown;
    // Only visible columns are gathered, so the positions checked below are those a user sees.
    // Hidden keys don't shift them.
    for (const TFieldsData& d : *form.Columns.fields)
        if (d.Visible)
            shown << d.FieldName;
    EXPECT_EQ(shown.mid(0, 4), (QStringList{"EMPLOYEE_ID", "EMPLOYEE_NAME", "COMPANY_DEPT_NAME", "EMPLOYEE_TEXT_FIELD1"}));
    // The last five are taken from the end, so the number of columns in between may change without
    // breaking the test.
    EXPECT_EQ(shown.mid(shown.size() - 5),
              (QStringList{"CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE", "EMPLOYEE_ORDER_ID"}));
    EXPECT_EQ(form.Columns.fields->at(0).Footer, "合计:");
    EXPECT_EQ(form.Columns.fields->at(1).Footer, "@Count");
    // The sort captions follow the order of the option buttons, so the first one here is what
    // `sortBy(1)` picks when the window opens.
    EXPECT_EQ(form.Columns.sortCaptions,
              (QStringList{"排列序号", "员工编号", "员工姓名", "出生日期", "任职日期", "养老保险", "医疗保险"}));
    EXPECT_EQ(form.Columns.duplicateNumberMessage, "员工编号重复");
    // The department name is a looked-up column: not offered to the find dialog.
    EXPECT_TRUE(form.Columns.fields->at(2).FindKind.isEmpty());
    // The grid shows the list's fields in the columns' order, not the table's.
    QList<int> places;
    for (const char* name : {"EMPLOYEE_ID", "EMPLOYEE_NAME", "COMPANY_DEPT_NAME", "EMPLOYEE_TEXT_FIELD1",
                             "EMPLOYEE_DATE_FIELD1", "EMPLOYEE_TEXT_FIELD2"})
        places << form.Query->fieldIndex(name);
    EXPECT_EQ(places, (QList<int>{0, 1, 2, 3, 4, 5}));
}

TEST_P(EmployeeFormTest, AutomaticNumbersAndKeysFollowTheOption)
{
    setNumbering(true);
    open();
    choose("002001");
    QString first, second;
    // No number is typed, so what is stored must be what the editor proposed. The existing E02 to
    // E06 don't influence the count, which starts at 00001.
    dialogs.then(addInEditor({}, "周一", &first));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    dialogs.then(addInEditor({}, "吴二", &second));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{});
    EXPECT_EQ(first, "00001");
    EXPECT_EQ(second, "00002");
    EXPECT_EQ(stored("COMPANY_ID", "EMPLOYEE_NAME = ?", {"吴二"}), "002001");
    EXPECT_EQ(stored("EMPLOYEE_ID", "EMPLOYEE_NAME = ?", {"吴二"}), "00002");
    // With numbering on, the record key starts with "E" and the workstation number 07. With it
    // off, further down, the same place reads "A07".
    EXPECT_EQ(stored("EMPLOYEE_RECORD_ID", "EMPLOYEE_NAME = ?", {"周一"}).left(3), "E07");
    EXPECT_EQ(stored("EMPLOYEE_ORDER_ID", "EMPLOYEE_NAME = ?", {"周一"}), "1");
    EXPECT_EQ(stored("EMPLOYEE_ORDER_ID", "EMPLOYEE_NAME = ?", {"吴二"}), "2");
    EXPECT_EQ(stored("CREATE_NAME", "EMPLOYEE_NAME = ?", {"吴二"}), "U1");

    // A drawn number another workstation stores meanwhile is drawn anew at the save.
    dialogs.then(Acting<TEditEmployeeForm>([this](TEditEmployeeForm& editor) {
        // The editor shows 00003 as soon as it opens. The row inserted next takes that number
        // before the save, so the save has to move on to 00004 without a message to the user.
        ASSERT_EQ(box(editor, "KXDBEdit41")->text(), "00003");
        exec("INSERT INTO KX_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME) "
             "VALUES ('003', 'W1', '00003', '郑三')");
        box(editor, "KXDBEdit5")->setFocus();
        TypeText(box(editor, "KXDBEdit5"), "钱五");
        Click(editor, "button_save");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{});
    EXPECT_EQ(stored("EMPLOYEE_ID", "EMPLOYEE_NAME = ?", {"钱五"}), "00004");

    // The option is switched while the window stays open, so the next add must follow the new
    // setting without the window being opened again.
    setNumbering(false);
    boxes->boxes.clear();
    QString shown;
    dialogs.then(addInEditor("A9", "王四", &shown));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    // Without automatic numbers the box starts empty, and the typed A9 is the user's own.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(stored("EMPLOYEE_RECORD_ID", "EMPLOYEE_NAME = ?", {"王四"}).left(3), "A07");
}

TEST_P(EmployeeFormTest, WithoutNumberingATakenNumberIsRefused)
{
    setNumbering(false);
    // The taken number belongs to department 003 while the new employee goes into 002, so the
    // check has to cover the whole table and not just the chosen department.
    exec("INSERT INTO KX_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME) "
         "VALUES ('003', 'R9', '00001', '冯九')");
    open();
    choose("002");
    dialogs.then(addInEditor("00001", "陈十"));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"员工编号重复"});
    // Still one row with that number, so the refused record was not written. `addInEditor` finds
    // the editor still editing after the save and cancels it.
    EXPECT_EQ(stored("COUNT(*)", "EMPLOYEE_ID = ?", {"00001"}), "1");
}

TEST_P(EmployeeFormTest, TheEditorNeedsANumberThenAName)
{
    setNumbering(false);
    open();
    choose("002");
    struct Case {
        QString number;
        QString name;
        QString message;
    };
    // Blanks alone count as missing, for the number as for the name. When both are missing only
    // the number is reported, so each case expects exactly one message.
    const Case cases[] = {{"  ", "陈十", "必须输入员工编号"}, {"", "", "必须输入员工编号"}, {"A9", " ", "必须输入员工姓名"}};
    for (const Case& c : cases) {
        boxes->boxes.clear();
        dialogs.then(addInEditor(c.number, c.name));
        QTest::mouseClick(window->button_add, Qt::LeftButton);
        EXPECT_EQ(boxes->texts(), QStringList{c.message}) << c.number.toStdString() << "/" << c.name.toStdString();
    }
    // Only E02 sits directly in 002, as E03 and E05 belong to departments below it. A count of 1
    // shows that none of the three attempts left a row.
    EXPECT_EQ(stored("COUNT(*)", "COMPANY_ID = ?", {"002"}), "1");
}

TEST_P(EmployeeFormTest, AddingAndEditingAreRefusedWhereTheTreeSaysSo)
{
    open();
    // No node has been chosen since the window opened. The list already shows everybody, but a new
    // employee needs a department to go into.
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个部门名称节点"});
    boxes->boxes.clear();
    // 001 is a valid department without employees, so editing, documents and pictures each have no
    // row to work on and refuse with their own message.
    choose("001");
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"没有员工资料"});
    boxes->boxes.clear();
    Click(window->SpeedButton2);
    Click(window->SpeedButton3);
    EXPECT_EQ(boxes->texts(), (QStringList{"没有员工记录，不能有员工电子文档", "没有员工记录,不能有员工图片资料"}));
    boxes->boxes.clear();
    // The tables are emptied behind the open window, whose tree still has 001 chosen. Both buttons
    // must notice that no department is left below the root, and each has its own wording.
    exec("DELETE FROM KX_EMPLOYEE_TABLE");
    exec("DELETE FROM SYS_COMPANY_TABLE WHERE COMPANY_ID <> ?", {QString(kTreeRootId)});
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(),
              (QStringList{"必须先关闭这个窗口，然后打开“单位部门资料录入编辑”窗口输入部门名称资料",
                           "必须先在“基本数据录入编辑”菜单下打开“单位部门资料录入编辑”窗口输入部门名称资料"}));
}

TEST_P(EmployeeFormTest, AMoveWritesOnlyTheDepartment)
{
    // Marks the row before the list is read. EDIT_NAME has to remain 'X' afterwards, which shows
    // that a move doesn't enter the current user as editor.
    exec("UPDATE KX_EMPLOYEE_TABLE SET EDIT_NAME = 'X', EMPLOYEE_TEXT_FIELD1 = '男' WHERE EMPLOYEE_ID = 'E03'");
    open();
    choose("002001");
    ASSERT_EQ(listed(), QStringList{"E03"});
    // Another workstation changes another column meanwhile; the move keeps it.
    exec("UPDATE KX_EMPLOYEE_TABLE SET EMPLOYEE_TEXT_FIELD2 = '110' WHERE EMPLOYEE_ID = 'E03'");
    dialogs.then(pickDept("003"));
    Click(window->button_check);
    EXPECT_EQ(boxes->texts(), QStringList{});
    EXPECT_EQ(stored("COMPANY_ID", "EMPLOYEE_ID = 'E03'"), "003");
    EXPECT_EQ(stored("EDIT_NAME", "EMPLOYEE_ID = 'E03'"), "X");
    EXPECT_EQ(stored("EMPLOYEE_TEXT_FIELD1", "EMPLOYEE_ID = 'E03'"), "男");
    EXPECT_EQ(stored("EMPLOYEE_TEXT_FIELD2", "EMPLOYEE_ID = 'E03'"), "110");
    // The moved employee stays in view, under his new department's name.
    EXPECT_EQ(listed(), QStringList{"E03"});
    EXPECT_EQ(listed("COMPANY_DEPT_NAME"), QStringList{"保安部"});
    EXPECT_FALSE(window->Query->isEditing());
}

TEST_P(EmployeeFormTest, WithoutTheEditRightNothingMoves)
{
    open(false);
    choose("002001");
    // A click on a disabled button does nothing in Qt, which is why the handler is called directly
    // below to test its own check.
    EXPECT_FALSE(window->button_check->isEnabled());
    // The command refuses by itself, not only through its button.
    EXPECT_ANY_THROW(window->button_checkClick());
    // The one dialog is the sort choice made on opening, so the department picker never came up.
    EXPECT_EQ(dialogs.opened(), 1);
    EXPECT_EQ(stored("COMPANY_ID", "EMPLOYEE_ID = 'E03'"), "002001");
}

TEST_P(EmployeeFormTest, ADoubleClickBrowsesAndPrintingOffersTheListsFields)
{
    open();
    choose("002001");
    dialogs.then(Acting<TEditEmployeeForm>([](TEditEmployeeForm& editor) {
        // Adding opens the same editor in Insert state, while a double click must leave the record
        // in Browse.
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Browse);
        // The label joins the department names on the way down, 工程部 for 002 and 维修组 for 002001,
        // and leaves the root out.
        EXPECT_EQ(editor.Label24->Caption(), "工程部维修组");
        EXPECT_EQ(box(editor, "KXDBEdit5")->text(), "王五");
        Click(editor, "button_close");
    }));
    window->DBGrid1DblClick();
    dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "设置员工资料报表(报表模版)");
        EXPECT_EQ(dialog.GPRINT_INDEX, "EmployeeFormMaster");
        EXPECT_EQ(dialog.Store.Table, "SYS_PRINT_EMPLOYEE_TABLE");
        EXPECT_EQ(dialog.KXExcel->ReportName, "员工资料");
        // Stops the handler here if there are no fields, because `front()` on an empty container
        // is undefined.
        ASSERT_FALSE(dialog.GFIELDS_M.empty());
        EXPECT_EQ(dialog.GFIELDS_M.front().Caption, "员工编号");
        // Keys print nowhere.
        for (const TPrintFields& field : dialog.GFIELDS_M)
            EXPECT_NE(field.FieldName, "EMPLOYEE_RECORD_ID");
        Click(dialog, "Button_Close");
    }));
    Click(window->button_print);
    // Three dialogs: the sort choice on opening, the editor and the print dialog.
    EXPECT_EQ(dialogs.opened(), 3);
    EXPECT_TRUE(window->isEnabled());
}

TEST_P(EmployeeFormTest, TheListPrintsTheDefaultDesignThroughItsDefaultTemplate)
{
    // The employee columns are installed before the default templates are loaded, and the
    // templates must load for the print dialog to have one to select by name.
    InstallEmployeeTemplateColumns();
    ASSERT_TRUE(LoadDefaultTemplates());
    // The values are stored before the window reads its list, so that they can reach the printed
    // page. 120.5 must appear there without added zeros.
    exec("UPDATE KX_EMPLOYEE_TABLE SET EMPLOYEE_TEXT_FIELD5 = '电工', EMPLOYEE_NUMBER_FIELD1 = 120.5 "
         "WHERE EMPLOYEE_ID = 'E03'");
    open();
    choose("002001");
    // Has to exist before the print button is clicked and stay alive until the pages have been
    // read.
    ScopedPdfPrinter pdf;
    dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& dialog) {
        ASSERT_TRUE(dialog.SelectTemplate("员工资料"));
        Click(dialog, "Button_Print");
    }));
    Click(window->button_print);
    EXPECT_EQ(boxes->texts(), QStringList());
    const QStringList pages = pdf.pages();
    // An assertion and not an expectation, since `pages[0]` is read next.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(PageHoldsFilled(pages[0], {"员工资料", "员工编号", "任职部门", "工作职务", "养老保险", "E03", "王五", "维修组", "电工", "120.5"}));
    EXPECT_FALSE(pages[0].contains("E02")) << "only the chosen department's employees";
}

// Googletest runs TEST_P bodies only for the parameters a fixture is instantiated with, so a
// fixture with such tests needs this line.
TENEMO_ON_EVERY_ENGINE(EmployeeFormTest);

}  // namespace
