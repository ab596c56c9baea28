/*
 * Checks the printed department list in three steps: the padding after outline numbers, the rows
 * FillDeptPrintList builds from the table, and the window's print command up to the preview.
 * Indentation and outline numbers are written into the name itself, so a row needs no other sign
 * of its depth. DeptListReport lays such rows out on pages and can put a row number column in
 * front. PrevForm is global and points to the latest preview, so a test that prints twice has to
 * hold on to the first one itself.
 */
#include "employees/DeptFixture.h"

#include "component/print/PrevForm.h"
#include "component/pick/SelectItemBaseForm.h"
#include "employees/DeptForm.h"
#include "employees/DeptListReport.h"
#include "employees/DeptPrintList.h"
#include "framework/RecordKeyDraw.h"
#include "framework/dataset/DataSet.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QPrinter>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(DeptPrintList, PadsLineTheNamesUpInOneColumn)
{
    struct Case {
        int siblings;
        int position;
        const char* pad;
    };
    // The pad is the number of digits in the sibling count less those in the position: with 12
    // siblings position 1 gets 2 - 1 = 1 space, with 100 it gets 3 - 1 = 2, and position 10 of 100
    // gets one. With 1000 siblings there is no padding at all.
    const Case cases[] = {{1, 1, ""},     {9, 9, ""},      {10, 1, " "},   {10, 9, " "},  {10, 10, ""},
                          {12, 1, " "},   {12, 12, ""},    {99, 99, ""},   {100, 1, "  "}, {100, 10, " "},
                          {100, 99, " "}, {100, 100, ""},  {999, 5, "  "}, {1000, 1, ""}, {1000, 999, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(OutlinePad(c.position, c.siblings), c.pad) << c.siblings << " siblings, position " << c.position;
}

class DeptPrintTest : public DeptTreeTest {
protected:
    // The names come back with their indentation and outline numbers, which are part of the
    // field's value.
    QStringList names(TDataSet& rows)
    {
        QStringList listed;
        for (int row = 0; row < rows.recordCount(); ++row)
            listed << rows.cellValue(row, rows.fieldIndex("COMPANY_NAME")).toString();
        return listed;
    }
    QString cell(TDataSet& rows, int row, const char* field)
    {
        return rows.cellValue(row, rows.fieldIndex(field)).toString();
    }
};

TEST_P(DeptPrintTest, TwelveChildrenStartTheirNamesInOneColumn)
{
    insertDept(kTreeRootId, "阳光物业", "G002", 1);
    // Ids and order numbers run in opposite directions, 001 with order 12 down to 012 with order
    // 1, so a list sorted by id would fail. The pad stands after the dot: "1. " and "10." are both
    // three characters wide.
    for (int i = 1; i <= 12; ++i)
        insertDept(QString("%1").arg(i, 3, 10, QChar('0')), QString("部%1").arg(i), kTreeRootId, 13 - i);
    TDataSet rows;
    FillDeptPrintList(rows, kTreeRootId, true);
    // In their order numbers, which run the other way round.
    EXPECT_EQ(names(rows), (QStringList{"1. 部12", "2. 部11", "3. 部10", "4. 部9", "5. 部8", "6. 部7", "7. 部6",
                                        "8. 部5", "9. 部4", "10.部3", "11.部2", "12.部1"}));
}

TEST_P(DeptPrintTest, TheListIsTheSubtreeDepthFirstWithItsPhones)
{
    insertSmallTree();
    insertDept("002001001", "白班", "002001", 1, "8001");
    TDataSet rows;
    FillDeptPrintList(rows, kTreeRootId, true);
    // The company is not listed and its departments start without indentation. Each level below
    // adds two spaces, and the numbers start again at 1 under each parent.
    EXPECT_EQ(names(rows), (QStringList{"1.财务部", "2.工程部", "  1.维修组", "    1.白班", "  2.电工组", "3.保安部"}));
    EXPECT_EQ(cell(rows, 0, "COMPANY_PHONE"), "010-11");
    EXPECT_EQ(cell(rows, 3, "COMPANY_PHONE"), "8001");
    EXPECT_EQ(cell(rows, 3, "COMPANY_ID"), "002001001");

    // A department: its own row first and unnumbered, its subtree indented below it.
    FillDeptPrintList(rows, "002", true);
    // The same data set is filled again and holds these four rows alone, so a fill replaces what
    // was there before.
    EXPECT_EQ(names(rows), (QStringList{"工程部", "  1.维修组", "    1.白班", "  2.电工组"}));
    FillDeptPrintList(rows, "002", false);
    EXPECT_EQ(names(rows), (QStringList{"工程部", "  维修组", "    白班", "  电工组"}));
    // A leaf: its own row alone; nothing stored is changed by any of it.
    FillDeptPrintList(rows, "002002", false);
    EXPECT_EQ(names(rows), QStringList{"电工组"});
    // Six rows of the small tree and the one added above.
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_COMPANY_TABLE").toInt(), 7);
}

TEST_P(DeptPrintTest, ThirtyFiveRowsAPageUnderTheCompanyName)
{
    insertDept(kTreeRootId, "阳光物业", "G002", 1);
    // One department more than a page holds, so that the last row needs a second page. The company
    // row is not part of the list, which leaves exactly 36.
    for (int i = 1; i <= 36; ++i)
        insertDept(QString("%1").arg(i, 3, 10, QChar('0')), QString("部%1").arg(i), kTreeRootId, i);
    TDataSet rows;
    FillDeptPrintList(rows, kTreeRootId, false);
    ASSERT_EQ(rows.recordCount(), 36);
    for (const bool numbered : {false, true}) {
        const TListReport report = DeptListReport(rows, numbered);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The layout is applied to the printer before the rows are counted, as the counts are
        // taken from that same printer.
        report.ApplyPageLayout(printer);
        EXPECT_EQ(report.RowsOnPage(printer), 35);
        EXPECT_EQ(report.PageCount(printer), 2);
        EXPECT_TRUE(report.fillPages);
        EXPECT_EQ(report.title, "单位部门资料");
        EXPECT_EQ(report.subtitle, "阳光物业");
        QStringList heads;
        for (const TListReportColumn& column : report.columns)
            heads << column.caption;
        EXPECT_EQ(heads, numbered ? (QStringList{"序号", "名称", "联系电话"}) : (QStringList{"名称", "联系电话"}));
        // The row number column belongs to the report and not to the rows: the same data set
        // serves both passes, and its names carry no outline numbers.
        EXPECT_EQ(report.columns.front().rowNumber, numbered);
    }
}

// The print command of the window: the choice, the refusal of an empty numbered list, the preview.
class DeptFormPrintTest : public DeptTreeTest {
protected:
    void SetUp() override
    {
        DeptTreeTest::SetUp();
        InsertRightsUser("U1");
        GrantRights("U1", "基本数据录入编辑", "单位部门资料录入编辑", {"BROWSE_RIGHT", "PRINT_RIGHT"});
        ForgetDrawnKeys(kMainDatabaseName);
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        form.reset();
        DeptTreeTest::TearDown();
    }
    void open()
    {
        form = std::make_unique<TDeptForm>();
        form->show();
        QApplication::processEvents();
    }
    // Answers the choice with option 1 or 2, or closes it (0).
    void choose(int option)
    {
        // The answer is queued before the print button is clicked, because that click does not
        // return until the modal choice is closed. The option is captured by value, as the step
        // runs after choose() has returned.
        dialogs.then(Acting<SelectItemBaseForm>([option](SelectItemBaseForm& choice) {
            EXPECT_EQ(choice.windowTitle(), "打印选择窗口");
            if (option == 0) {
                Click(choice, "Button_Close");
                return;
            }
            Click(choice.findChild<QRadioButton*>(QString("Option%1").arg(option)));
            Click(choice, "Button_ok");
        }));
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    std::unique_ptr<TDeptForm> form;
};

TEST_P(DeptFormPrintTest, AnEmptyListIsPreviewedUnnumberedAndRefusedNumbered)
{
    insertDept(kTreeRootId, "阳光物业", "G002", 1);
    open();
    // Clears what an earlier test may have left, so that the null check below speaks for this
    // test's prints.
    PrevForm = nullptr;
    // Closing the choice ends the command quietly: the one message expected below comes from
    // option 2.
    choose(0);
    Click(form->button_print);
    choose(2);
    Click(form->button_print);
    EXPECT_EQ(boxes->texts(), QStringList{"没有数据，不能打印"});
    EXPECT_TRUE(PrevForm.isNull());

    choose(1);
    Click(form->button_print);
    ASSERT_FALSE(PrevForm.isNull());
    EXPECT_TRUE(PrevForm->isVisible());
    // The company has no departments, and its own row does not count as data.
    EXPECT_EQ(PrevForm->KXExcel->DataSet->recordCount(), 0);
    // The choice was shown three times; the refusal came after it and went to a message box.
    EXPECT_EQ(dialogs.opened(), 3);
    // The fixture does not own the preview, so the test deletes it.
    delete PrevForm.data();
}

TEST_P(DeptFormPrintTest, ThePreviewKeepsItsOwnRowsAndExportsThemWithTheirNotes)
{
    insertSmallTree();
    open();
    ASSERT_NE(selectNode(*form->KXTreeView, "002"), nullptr);
    choose(2);
    Click(form->button_print);
    ASSERT_FALSE(PrevForm.isNull());
    // A second pointer to the first preview, because the next print makes PrevForm point
    // elsewhere.
    QPointer<TPrevForm> numbered = PrevForm;
    TDataSet* rows = numbered->KXExcel->DataSet;
    ASSERT_NE(rows, nullptr);
    // 工程部 itself and the two groups below it.
    EXPECT_EQ(rows->recordCount(), 3);
    // Option 2 keeps the indentation but writes no outline number into the name.
    EXPECT_EQ(rows->cellValue(1, rows->fieldIndex("COMPANY_NAME")).toString(), "  维修组");
    EXPECT_EQ(rows->cellValue(1, rows->fieldIndex("COMPANY_PHONE")).toString(), "010-121");
    EXPECT_TRUE(numbered->ExcelID);
    EXPECT_EQ(numbered->KXExcel->ReportName, "单位部门资料");
    QStringList exported;
    for (const TExcelFieldName& column : numbered->ExcelFields)
        exported << column.name + ":" + column.caption;
    // The export has a note column that the printed report, with its name and phone, does not
    // show.
    EXPECT_EQ(exported, (QStringList{"COMPANY_NAME:部门名称", "COMPANY_PHONE:电话", "NOTE:备注"}));

    // A second print of another node leaves the first preview's rows as they were.
    ASSERT_NE(selectNode(*form->KXTreeView, kTreeRootId), nullptr);
    choose(1);
    Click(form->button_print);
    ASSERT_NE(PrevForm.data(), numbered.data());
    EXPECT_FALSE(PrevForm->ExcelID);
    // The whole tree has five departments. The first preview still holds its three rows, so the
    // two do not share a data set.
    EXPECT_EQ(PrevForm->KXExcel->DataSet->recordCount(), 5);
    EXPECT_EQ(rows->recordCount(), 3);
    delete PrevForm.data();
    delete numbered.data();
}

// Each fixture class needs its own instantiation; the plain TEST of the padding uses no database
// and needs none.
TENEMO_ON_EVERY_ENGINE(DeptPrintTest);
TENEMO_ON_EVERY_ENGINE(DeptFormPrintTest);

}  // namespace
