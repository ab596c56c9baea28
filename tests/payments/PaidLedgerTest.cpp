// The paid-charge ledger over the bills of the pay fixture, with a third charge type that shares
// the name "物业" with type 01 and a paid bill of R2 on it; the types ordered 01, 03, 02.

#include "../receivables/LedgerWindowSteps.h"
#include "PayFixture.h"
#include "component/edit/KX3DLabel.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/Settings.h"
#include "foundation/SysOptions.h"
#include "framework/KXQuery.h"
#include "payments/PaidLedgerForm.h"
#include "receivables/LedgerPrint.h"
#include "support/PdfPrinter.h"
#include "support/RightsFixture.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QImage>
#include <QPrinter>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

namespace {

using Cells = QMap<QString, QString>;

// Each test opens the ledger window, selects project 001 and compares what was loaded. The
// expected amounts come from the pay fixture's lines plus those added in SetUp, so a new line in
// project 001 on a paid or reconciled bill changes the totals in most tests. The session flag and
// the ledger options are globals and are reset after each test.
class PaidLedgerTest : public PayTest {
protected:
    void SetUp() override
    {
        PayTest::SetUp();
        // The order numbers 1, 5 and 9 give 01, 03, 02. Sorting by id would give 01, 02, 03, so
        // the two orders can be told apart.
        exec("UPDATE KX_CHARGE_TYPE_TABLE SET ORDER_ID = 1 WHERE CHARGE_TYPE_ID = '01'");
        exec("UPDATE KX_CHARGE_TYPE_TABLE SET ORDER_ID = 9 WHERE CHARGE_TYPE_ID = '02'");
        exec("INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID, ORDER_ID) "
             "VALUES ('03', '物业', 'G001', 5)");
        bill("P8", "R2", "202406000007", "2024-06-25", "李四", "已付款", {"7", "0", "7", "7", "0"});
        // The item is called 物业费 like those of type 01. By type this 7 stays in a column of its
        // own; by item name it joins R2's 0.3 to make 7.3.
        line("P8", 1, "03", "物业费", {"0", "0", "1", "7", "7", "0", "7", "0", "7"});
        // The same id that the pay fixture makes the current user.
        InsertRightsUser("U1");
        GrantRights("U1", "物业收费管理", "物业收费单据台账管理", {"BROWSE_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"});
        GIsSystemUser = true;
        GLedgerOptions() = {};
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        GIsSystemUser = false;
        GLedgerOptions() = {};
        PayTest::TearDown();
    }

    // Returns the window with no project selected yet; the caller owns it and its end closes the
    // ledger.
    std::unique_ptr<TClientSumChargeMoneyBillForm> open()
    {
        auto form = std::make_unique<TClientSumChargeMoneyBillForm>();
        form->show();
        QApplication::processEvents();
        return form;
    }

    // Cells by "key:caption", since two columns may share a caption; "合计金额" the total.
    static LedgerRows rows(const TClientSumChargeMoneyBillForm& form)
    {
        // Amount fields are numbered by column position, so the names are taken from Columns() at
        // the moment of reading. After a refresh or a change of variant the rows have to be read
        // again.
        QList<QPair<QString, QString>> fields;
        for (int i = 0; i < form.Columns().size(); ++i)
            fields.push_back({LedgerColumnField(i), form.Columns()[i].key + ":" + form.Columns()[i].caption});
        fields.push_back({kLedgerTotalField, "合计金额"});
        return ledgerRows(*form.Query, fields);
    }

    static QStringList keys(const TClientSumChargeMoneyBillForm& form)
    {
        QStringList keys;
        for (const LedgerColumn& column : form.Columns())
            keys << column.key;
        return keys;
    }

    // Each row's cells add up to its total.
    static void expectCellsMakeTheTotals(const LedgerRows& read)
    {
        // For 张三 by type, 160.3 + 20 must equal 180.3. The sum is kept in Decimal, so amounts such
        // as 0.1 and 0.2 add up exactly. An empty ledger passes, which is why callers compare the
        // rows first.
        for (auto row = read.begin(); row != read.end(); ++row) {
            Decimal sum;
            for (auto cell = row->begin(); cell != row->end(); ++cell)
                if (cell.key() != "合计金额")
                    sum += MoneyTextToDecimal(cell.value());
            EXPECT_EQ(sum, MoneyTextToDecimal(row->value("合计金额"))) << row.key().toStdString();
        }
    }

    ScopedModalScript dialogs;
};

TEST_P(PaidLedgerTest, PaidAndReconciledBillsByDefaultAColumnPerTypeIdAndTheFindLineSaysSo)
{
    auto form = open();
    // A user who sees every project chooses one.
    ASSERT_TRUE(form->Query->GetActive());
    // The query is open but holds no rows until a node is selected.
    EXPECT_TRUE(form->Query->isEmpty());
    EXPECT_EQ(form->KX3DLabel1->Caption(), "查找条件：（只统计已付款和已对账的单据）");
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    // The unaudited P3 and the awaiting P5 are left out; type 03 keeps its own column.
    const LedgerRows read = rows(*form);
    // 张三's 160.3 is 80.10 from P1 plus 80.20 from P2, the due amount after late fee and reduction.
    // 李四's 0.3 is 0.1 + 0.2, and the line of P6 without amounts adds nothing. P7 is missing
    // because R3 lies in project 002.
    EXPECT_EQ(read, (LedgerRows{
                        {"R1|张三|", Cells{{"01:物业金额", "160.3"}, {"02:水电金额", "20"}, {"合计金额", "180.3"}}},
                        {"R1|王二|", Cells{{"02:水电金额", "10"}, {"合计金额", "10"}}},
                        {"R2|李四|", Cells{{"01:物业金额", "0.3"}, {"03:物业金额", "7"}, {"合计金额", "7.3"}}},
                    }));
    expectCellsMakeTheTotals(read);
    // In the types' order, not the ids'.
    EXPECT_EQ(keys(*form), (QStringList{"01", "03", "02"}));
    // 180.3 + 10 + 7.3, compared as an amount so that the number of decimals in the footer does
    // not matter here.
    EXPECT_TRUE(sameAmount(GetGridFooterValue(*form->DBGrid1, kLedgerTotalField), "197.60"));
    // Rows in the room's order, then the occupant's.
    QStringList occupants;
    for (int row = 0; row < form->Query->recordCount(); ++row)
        occupants << form->Query->cellValue(row, form->Query->fieldIndex("CLIENT_NAME")).toString();
    EXPECT_EQ(occupants, (QStringList{"张三", "王二", "李四"}));
}

TEST_P(PaidLedgerTest, MoneyIsShownWithTwoDecimals)
{
    // A line whose amounts are all zero. It must show as "0.00" in 李四's row, while 王二, who has no
    // line of type 01, gets a blank cell there.
    line("P8", 2, "02", "水费", {"0", "0", "1", "0", "0", "0", "0", "0", "0"});
    auto form = open();
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    ASSERT_EQ(keys(*form), (QStringList{"01", "03", "02"}));
    // Rows 张三, 王二 (R1) and 李四 (R2).
    EXPECT_EQ(ShownTexts(*form->DBGrid1, LedgerColumnField(0)), (QStringList{"160.30", "", "0.30"}));
    EXPECT_EQ(ShownTexts(*form->DBGrid1, LedgerColumnField(2)), (QStringList{"20.00", "10.00", "0.00"}));
    EXPECT_EQ(ShownTexts(*form->DBGrid1, kLedgerTotalField), (QStringList{"180.30", "10.00", "7.30"}));
    // The footers read as their cells: 160.3 + 0.3, 7, 20 + 10 + 0 and the total.
    const auto footer = [&](const QString& field) { return form->DBGrid1->FooterText(form->DBGrid1->columnOfField(field)); };
    EXPECT_EQ(footer(LedgerColumnField(0)), "160.60");
    EXPECT_EQ(footer(LedgerColumnField(1)), "7.00");
    EXPECT_EQ(footer(LedgerColumnField(2)), "30.00");
    EXPECT_EQ(footer(kLedgerTotalField), "197.60");
}

TEST_P(PaidLedgerTest, TheItemVariantGivesOneColumnPerItemNameAtItsFirstType)
{
    auto form = open();
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    ASSERT_EQ(form->RadioButtons.size(), 2);
    // Switching the variant reloads the ledger for the node already selected.
    Click(form->findChild<QRadioButton*>("RadioButton2"));
    const LedgerRows read = rows(*form);
    // R2's 物业费 is now 0.3 of type 01 plus 7 of type 03 in one cell. The row totals are the same as
    // by type.
    EXPECT_EQ(read, (LedgerRows{
                        {"R1|张三|", Cells{{"物业费:物业费金额", "160.3"}, {"水费:水费金额", "20"}, {"合计金额", "180.3"}}},
                        {"R1|王二|", Cells{{"水费:水费金额", "10"}, {"合计金额", "10"}}},
                        {"R2|李四|", Cells{{"物业费:物业费金额", "7.3"}, {"合计金额", "7.3"}}},
                    }));
    expectCellsMakeTheTotals(read);
    // 物业费 occurs under types 01 and 03 and takes the place of 01, ahead of 水费 under type 02.
    EXPECT_EQ(keys(*form), (QStringList{"物业费", "水费"}));
}

TEST_P(PaidLedgerTest, AFindOnTheStatusCountsThoseBillsInColumnsRowsAndCells)
{
    struct Case {
        const char* status;
        LedgerRows expected;
        QStringList columns;
    };
    // A chosen status replaces the default pair of statuses. With 已付款 the reconciled P2 drops out
    // and 张三's 160.3 becomes 80.1; the other two statuses each leave one bill, P3 or P5, and
    // therefore one column.
    const Case cases[] = {
        {"未审核", {{"R1|张三|", Cells{{"01:物业金额", "50"}, {"合计金额", "50"}}}}, {"01"}},
        {"待收款", {{"R2|李四|", Cells{{"01:物业金额", "30"}, {"合计金额", "30"}}}}, {"01"}},
        {"已付款",
         {{"R1|张三|", Cells{{"01:物业金额", "80.1"}, {"02:水电金额", "20"}, {"合计金额", "100.1"}}},
          {"R1|王二|", Cells{{"02:水电金额", "10"}, {"合计金额", "10"}}},
          {"R2|李四|", Cells{{"01:物业金额", "0.3"}, {"03:物业金额", "7"}, {"合计金额", "7.3"}}}},
         {"01", "03", "02"}},
    };
    for (const Case& c : cases) {
        // A fresh window: the find dialog keeps the conditions of its last use.
        auto form = open();
        ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
        // The step that fills in the find dialog has to be waiting before the click opens it.
        dialogs.then(FindStatus(c.status));
        Click(form->button_find);
        EXPECT_EQ(rows(*form), c.expected) << c.status;
        EXPECT_EQ(keys(*form), c.columns) << c.status;
        EXPECT_TRUE(form->KX3DLabel1->Caption().contains(c.status)) << form->KX3DLabel1->Caption().toStdString();
        // The note about paid and reconciled bills would be untrue once a status is chosen, so it
        // must be gone from the find line.
        EXPECT_FALSE(form->KX3DLabel1->Caption().contains("只统计")) << c.status;
    }
}

TEST_P(PaidLedgerTest, ThirtyFiveTypesNameTheNodeAndLeaveTheLedgerEmpty)
{
    bill("P9", "R2", "202406000008", "2024-06-26", "李四", "已付款", {"35", "0", "35", "35", "0"});
    // Types 01 to 03 and 32 more.
    for (int i = 1; i <= 32; ++i) {
        // Gives T01 to T32, padded to two digits. Their order numbers 11 to 42 put them after the
        // three types of the setup.
        const QString type = QString("T%1").arg(i, 2, 10, QChar('0'));
        exec("INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID, ORDER_ID) "
             "VALUES (?, ?, 'G001', ?)",
             {type, "类" + type, 10 + i});
        line("P9", i, type, "项" + type, {"0", "0", "1", "1", "1", "0", "1", "0", "1"});
    }
    auto form = open();
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    // The refusal names the selected project and leaves no rows and no columns behind, not a
    // ledger cut to the limit.
    EXPECT_EQ(boxes->texts(), QStringList{"物业地址：阳光花园\n物业收费项目太多，不能生成物业收费单据台帐"});
    EXPECT_TRUE(form->Query->isEmpty());
    EXPECT_TRUE(form->Columns().isEmpty());
    // One type fewer fits: 34 columns.
    exec("DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE PAY_RECORD_ID = 'P9' AND DETAIL_RECORD_ID = 32");
    // The deleted line was the only one of type T32, so its column goes. The ledger is read again
    // for the same node without selecting it anew.
    form->RefreshLedger();
    EXPECT_EQ(form->Columns().size(), 34);
    // 0.3 + 7 from the earlier bills plus the 31 remaining lines of 1 each.
    EXPECT_EQ(rows(*form).value("R2|李四|").value("合计金额"), "38.3");
}

TEST_P(PaidLedgerTest, TheSettingsAreHiddenAndTheLedgerOptionsDoNotApply)
{
    // Both options are stored before the window opens, so opening it would be the moment to pick
    // them up. The global options must still be at their defaults afterwards.
    SaveSysOption(SysOption::LedgerShowMeterReadings, "是");
    SaveSysOption(SysOption::LedgerShowMeterUsage, "是");
    auto form = open();
    EXPECT_FALSE(form->Button_Other->isVisible());
    EXPECT_TRUE(form->button_check->isVisible());
    EXPECT_FALSE(GLedgerOptions().showReadings);
    // As another ledger's settings leave them: meters shown, metered amounts not printed.
    GLedgerOptions() = {true, true, false, false, false};
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    // One column for each of the three types; meter columns would raise the count.
    EXPECT_EQ(form->Columns().size(), 3);
    QStringList printed;
    for (const TListReportColumn& column : form->PrintReport().columns)
        printed << column.fieldName;
    // Type 02 is among the three, so its column must be printed although the options set above
    // would drop metered amounts.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(printed.contains(LedgerColumnField(i))) << i;
}

TEST_P(PaidLedgerTest, ThePrintReadsBackItsTitleColumnsAndTotals)
{
    ScopedPdfPrinter pdf;
    GCompanyName = "阳光物业公司";
    auto form = open();
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    for (const bool landscape : {false, true}) {
        // The paper setting is stored before PrintReport runs, because the report takes its
        // orientation from it.
        WriteRegString(kLedgerPaperKey, landscape ? "1" : "0");
        const TListReport report = form->PrintReport();
        EXPECT_EQ(report.orientation, landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        auto printer = MakeReportPrinter();
        report.ApplyPageLayout(*printer);
        report.PaintPages(*printer);
        // Destroying the printer finishes the PDF, so this must come before the pages are read
        // back.
        printer.reset();
        const QStringList pages = pdf.pages();
        ASSERT_EQ(pages.size(), 1) << landscape;
        // The cells print as the engine gives them; the totals are money texts.
        EXPECT_TRUE(PageHoldsFilled(pages[0], {"阳光花园住户物业收费分类台帐", "阳光物业公司", "物业金额", "水电金额",
                                               "合计金额", "幸福路R1室 张三", "幸福路R2室 李四", "合计：", "160.60",
                                               "30.00", "7.00", "197.60"}))
            << (landscape ? "landscape" : "portrait");
    }
    // The stored setting and the company name outlive the window, so both are cleared here.
    DeleteRegValue(kLedgerPaperKey);
    GCompanyName.clear();
    Click(form->findChild<QRadioButton*>("RadioButton2"));
    // The title follows the variant: 分类 by type, 明细 by item.
    EXPECT_EQ(form->PrintReport().title, "阳光花园住户物业收费明细台帐");
}

TEST_P(PaidLedgerTest, TheExportNamesTheVariantAndLeavesOutTheOccupantColumn)
{
    auto form = open();
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    XlsxSheet sheet;
    // The occupant must appear only as part of the address, as in "幸福路R2室 李四"; a cell holding just
    // "李四" or the heading "住户名称" fails the check.
    const QStringList texts =
        ExpectLedgerExport(*form, "RadioButton2", "住户物业收费明细台帐",
                           {"序号", "物业地址", "物业费金额", "水费金额", "合计金额", "幸福路R2室 李四"}, {"李四", "住户名称"},
                           &sheet);
    // The amounts, cells and footers, are numbers at two places; the numbering and the count of
    // the addresses (columns A and B) are plain numbers.
    int amounts = 0;
    for (auto cell = sheet.cells.cbegin(); cell != sheet.cells.cend(); ++cell) {
        if (!cell->isNumber)
            continue;
        // Cells are keyed by reference, such as "B4", so the first letter tells the column. This
        // works while the sheet has fewer than 27 columns, before references like "AA4" begin.
        const bool amountColumn = !cell.key().startsWith(u'A') && !cell.key().startsWith(u'B');
        EXPECT_EQ(cell->numberFormat, amountColumn ? "0.00" : "") << cell.key().toStdString();
        amounts += amountColumn;
    }
    // Without this the loop would also pass on a sheet that holds its amounts as text.
    EXPECT_GE(amounts, 4);
    // R2's row and the footer's total.
    const auto holds = [&](const char* amount) {
        // Compared as amounts, so "7.3" and "7.30" both count as a match.
        return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return sameAmount(t, amount); });
    };
    EXPECT_TRUE(holds("7.30"));
    EXPECT_TRUE(holds("197.60"));
}

TEST_P(PaidLedgerTest, TheWindowShowsWhatAUserSees)
{
    auto form = open();
    // A fixed size keeps the two pictures taken below comparable.
    form->resize(1000, 600);
    QApplication::processEvents();
    QWidget& rowsArea = *form->DBGrid1->view()->viewport();
    // Taken before a project is selected, as the picture of the empty ledger.
    const QImage empty = rowsArea.grab().toImage();
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    QApplication::processEvents();
    EXPECT_EQ(form->windowTitle(), "物业收费单据台帐管理窗口");
    QStringList captions, footers;
    for (const TGridColumn& column : form->DBGrid1->VisibleColumns()) {
        captions << column.caption;
        footers << column.footerText;
    }
    // The two 物业金额 columns are types 01 and 03, which share a name and differ only by position
    // here.
    EXPECT_EQ(captions, (QStringList{"住户名称", "物业地址", "物业金额", "物业金额", "水电金额", "合计金额"}));
    // "合计" leads the footer; the count stands under the addresses it counts.
    EXPECT_EQ(footers.value(0), "合计");
    EXPECT_EQ(footers.value(1), "3");
    EXPECT_TRUE(sameAmount(footers.value(5), "197.60")) << footers.value(5).toStdString();
    QStringList radios;
    // Hidden radio buttons are skipped, since only what the user can see is compared.
    for (const QRadioButton* radio : form->RadioButtons)
        if (radio->isVisible())
            radios << radio->text();
    EXPECT_EQ(radios, (QStringList{"收费分类台帐", "收费明细台帐"}));
    // The rows are painted where the empty ledger showed nothing.
    const QImage shown = rowsArea.grab().toImage();
    EXPECT_NE(shown, empty);
    // The picture is written only when the variable names a folder; the result of the test does
    // not depend on it.
    if (const QString folder = qEnvironmentVariable("TENEMO_SCREENSHOT_DIR"); !folder.isEmpty())
        form->grab().save(folder + "/paid-ledger.png");
}

TENEMO_ON_EVERY_ENGINE(PaidLedgerTest);

}  // namespace
