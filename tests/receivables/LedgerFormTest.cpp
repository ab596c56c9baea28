/*
 * Drives the receivables ledger window as a user would and compares its grid, footers, print and
 * export with sums worked out from the fixture's receivables. A typical test opens the form,
 * selects project 001 in the tree, clicks a radio button or a dialog, and reads the result back
 * through the form's query or its shown texts. Options, rights and extra receivables go in before
 * the form is opened or the node selected, because the ledger is built from them at that point.
 * Dialog answers are queued before the click that raises the dialog.
 */
#include "LedgerFixture.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/KXFindForm.h"
#include "component/grid/KXNDBGrid.h"
#include "component/print/PrevForm.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/Settings.h"
#include "foundation/SysOptions.h"
#include "framework/KXQuery.h"
#include "receivables/ClientMoneyAccountForm.h"
#include "receivables/LedgerPrint.h"
#include "receivables/SetAccountForm.h"
#include "support/DialogScript.h"
#include "support/PdfPrinter.h"
#include "support/RightsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {

class LedgerFormTest : public LedgerTest {
protected:
    // The base class goes first because it creates the rooms and receivables that every
    // expectation here counts on. Tests run as a system user unless they turn the flag off
    // themselves.
    void SetUp() override
    {
        LedgerTest::SetUp();
        InsertRightsUser("U1");
        GIsSystemUser = true;
    }
    void TearDown() override
    {
        // A dialog that no test step announced fails the test here. The system user flag is a
        // global, so it is put back before the base class tears down.
        EXPECT_EQ(dialogs.unexpected(), 0);
        GIsSystemUser = false;
        LedgerTest::TearDown();
    }

    // Grants the rights before the form is constructed, then shows it and runs the pending events,
    // so the caller gets a window that has finished opening. Root contents can therefore be
    // checked at once.
    std::unique_ptr<TClientMoneyAccountForm> open(const QStringList& rights = {"BROWSE_RIGHT", "PRINT_RIGHT",
                                                                               "VERIFY_RIGHT"})
    {
        GrantRights("U1", "物业应收费用管理", "物业应收费用台账管理", rights);
        auto form = std::make_unique<TClientMoneyAccountForm>();
        form->show();
        QApplication::processEvents();
        return form;
    }

    // Pairs each column's field, which is numbered by position, with its caption, so expectations
    // name 水费 or 电费 and don't depend on column order. The total is not among Columns() and is
    // added by hand.
    static LedgerRows rows(TClientMoneyAccountForm& form)
    {
        QList<QPair<QString, QString>> fields;
        for (int i = 0; i < form.Columns().size(); ++i)
            fields.push_back({LedgerColumnField(i), form.Columns()[i].caption});
        fields.push_back({kLedgerTotalField, "合计金额"});
        return ledgerRows(*form.Query, fields);
    }

    ScopedModalScript dialogs;
};

using Cells = QMap<QString, QString>;

// Duplicates of one item in one month are added into one cell: for R2 in January, 物业费 is 80 +
// 10.25 = 90.25 and 水费 is 20 + 40 = 60, which with 电费 20.5 makes 170.75. A change of occupant
// within a month gives two rows, as for 张三 and 李五 in February. O06 has no item, so its 999 is in
// no cell and no total, and R3 is outside the project.
TEST_P(LedgerFormTest, TheRootOfAUserWhoSeesAllIsEmptyAndAProjectSumsItsRooms)
{
    auto form = open();
    EXPECT_EQ(form->KX3DLabel1->Caption(), "查找条件：");
    ASSERT_TRUE(form->Query->GetActive());
    EXPECT_TRUE(form->Query->isEmpty());
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    struct Variant {
        const char* radio;
        LedgerRows expected;
        const char* footer;
    };
    // The three buttons show the charged, paid and owed money of the same rows, so the footers
    // must agree: 250 + 230.75 = 480.75. The empty paid amount of O05 counts as 0, while an item
    // that a row never had stays out of its cells altogether.
    const Variant variants[] = {
        {"RadioButton1",
         {{"R1|张三|2024年01月", Cells{{"物业费", "100"}, {"水费", "30"}, {"合计金额", "130"}}},
          {"R1|张三|2024年02月", Cells{{"物业费", "100"}, {"水费", "30"}, {"合计金额", "130"}}},
          {"R1|李五|2024年02月", Cells{{"物业费", "50"}, {"合计金额", "50"}}},
          {"R2|李四|2024年01月", Cells{{"物业费", "90.25"}, {"水费", "60"}, {"电费", "20.5"}, {"合计金额", "170.75"}}}},
         "480.75"},
        {"RadioButton2",
         {{"R1|张三|2024年01月", Cells{{"物业费", "100"}, {"水费", "0"}, {"合计金额", "100"}}},
          {"R1|张三|2024年02月", Cells{{"物业费", "40"}, {"水费", "30"}, {"合计金额", "70"}}},
          {"R1|李五|2024年02月", Cells{{"物业费", "0"}, {"合计金额", "0"}}},
          {"R2|李四|2024年01月", Cells{{"物业费", "80"}, {"水费", "0"}, {"电费", "0"}, {"合计金额", "80"}}}},
         "250"},
        {"RadioButton3",
         {{"R1|张三|2024年01月", Cells{{"物业费", "0"}, {"水费", "30"}, {"合计金额", "30"}}},
          {"R1|张三|2024年02月", Cells{{"物业费", "60"}, {"水费", "0"}, {"合计金额", "60"}}},
          {"R1|李五|2024年02月", Cells{{"物业费", "50"}, {"合计金额", "50"}}},
          {"R2|李四|2024年01月", Cells{{"物业费", "10.25"}, {"水费", "60"}, {"电费", "20.5"}, {"合计金额", "90.75"}}}},
         "230.75"},
    };
    for (const Variant& v : variants) {
        Click(form->findChild<QRadioButton*>(v.radio));
        EXPECT_EQ(rows(*form), v.expected) << v.radio;
        EXPECT_EQ(GetGridFooterValue(*form->DBGrid1, kLedgerTotalField), v.footer) << v.radio;
        // Shown at the places of the cells above it.
        const QString shownFooter = QString::fromStdString(Decimal::fromText(v.footer)->toFixed(2));
        EXPECT_EQ(form->DBGrid1->FooterText(form->DBGrid1->columnOfField(kLedgerTotalField)), shownFooter) << v.radio;
        int sums = 0;
        for (int i = 0; i < form->Columns().size(); ++i) {
            const QString sum = form->DBGrid1->FooterText(form->DBGrid1->columnOfField(LedgerColumnField(i)));
            if (sum.isEmpty())
                continue;  // a column of readings has no sum
            ++sums;
            EXPECT_TRUE(QRegularExpression(R"(^-?\d+\.\d\d$)").match(sum).hasMatch()) << sum.toStdString();
        }
        // Keeps the loop above from passing when footers are missing, since it skips empty ones.
        EXPECT_EQ(sums, 3) << v.radio;
    }
    QStringList captions;
    for (const LedgerColumn& column : form->Columns())
        captions << column.caption;
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"水费", "物业费", "电费"}));
}

TEST_P(LedgerFormTest, MoneyIsShownWithTwoDecimals)
{
    // Only the charged amount changes, from 100 to 160.3, so the first total becomes 160.3 + 30 =
    // 190.30 and the paid amounts below stay as they were.
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_MONEY = 160.3 WHERE CHARGE_OUGHT_ID = 'O01'");
    auto form = open();
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    const auto shown = [&](const QString& caption) {
        for (int i = 0; i < form->Columns().size(); ++i)
            if (form->Columns()[i].caption == caption)
                return ShownTexts(*form->DBGrid1, LedgerColumnField(i));
        // A missing caption comes back as a text of its own, so the failed comparison says which
        // column was not found.
        return QStringList{"no column " + caption};
    };
    // Rows 张三 of January and February and 李五 (R1), 李四 (R2).
    EXPECT_EQ(shown("物业费"), (QStringList{"160.30", "100.00", "50.00", "90.25"}));
    EXPECT_EQ(ShownTexts(*form->DBGrid1, kLedgerTotalField), (QStringList{"190.30", "130.00", "50.00", "170.75"}));
    Click(form->findChild<QRadioButton*>("RadioButton2"));
    // The third row is blank rather than 0.00 because 李五 has no 水费 at all, whereas 张三 in January
    // has one with nothing paid.
    EXPECT_EQ(shown("水费"), (QStringList{"0.00", "30.00", "", "0.00"}));
    EXPECT_EQ(ShownTexts(*form->DBGrid1, kLedgerTotalField), (QStringList{"100.00", "70.00", "0.00", "80.00"}));
}

// O02 and O09 are 未审核 and drop out. R1 in January loses its 水费 of 30 and totals 100, and R2 goes
// from 170.75 to 170.75 - 20.5 = 150.25.
TEST_P(LedgerFormTest, AFindNarrowsTheCellsAsWellAsTheTotals)
{
    auto form = open();
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    dialogs.then(FindStatus("已审核"));
    Click(form->button_find);
    EXPECT_EQ(rows(*form),
              (LedgerRows{{"R1|张三|2024年01月", Cells{{"物业费", "100"}, {"合计金额", "100"}}},
                          {"R1|张三|2024年02月", Cells{{"物业费", "100"}, {"水费", "30"}, {"合计金额", "130"}}},
                          {"R1|李五|2024年02月", Cells{{"物业费", "50"}, {"合计金额", "50"}}},
                          {"R2|李四|2024年01月", Cells{{"物业费", "90.25"}, {"水费", "60"}, {"合计金额", "150.25"}}}}));
    EXPECT_NE(form->KX3DLabel1->Caption(), "查找条件：");
    // The columns are those of the whole project, whatever the find keeps.
    EXPECT_EQ(form->Columns().size(), 3);
}

// R2 has two 水费 readings in January, 100 to 110 ending on the 15th and 110 to 130 ending on the
// 31st. The later one supplies both reading columns, while usage adds up all of them, including
// the undated one: 10 + 20 + 1 = 31.
TEST_P(LedgerFormTest, MeterColumnsShowTheLatestReadingsAndTheSummedUsage)
{
    SaveSysOption(SysOption::LedgerShowMeterReadings, "是");
    SaveSysOption(SysOption::LedgerShowMeterUsage, "是");
    // A reading without an end date is never the latest, on either engine.
    exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
         "CHARGE_ITEM_NAME, CLIENT_NAME, CHARGE_MONEY, CHARGE_PAY_MONEY, CHARGE_OWE_MONEY, STATUS, CHARGE_START_DATA, "
         "CHARGE_END_DATA, CHARGE_MOVE_DATA) "
         "VALUES ('O99', 'R2', '2024年01月', '01', '水费', '李四', 0, 0, 0, '已审核', 1, 2, 1)");
    auto form = open();
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    const LedgerRows read = rows(*form);
    EXPECT_EQ(read.value("R2|李四|2024年01月"), (Cells{{"物业费", "90.25"}, {"水费前期表数", "110"}, {"水费本期表数", "130"},
                                                   {"水费用量", "31"}, {"水费金额", "60"}, {"电费", "20.5"},
                                                   {"合计金额", "170.75"}}));
    EXPECT_EQ(read.value("R1|张三|2024年01月"), (Cells{{"物业费", "100"}, {"水费前期表数", "10"}, {"水费本期表数", "25"},
                                                   {"水费用量", "15"}, {"水费金额", "30"}, {"合计金额", "130"}}));
}

// Toggles one option on and off again through the dialog. The option that is left alone still
// reads empty, while the one switched off is stored as 否, and the columns must follow each time
// without reopening the form.
TEST_P(LedgerFormTest, TheSettingsStoreTheOptionsAndRebuildTheLedger)
{
    auto form = open();
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    ASSERT_EQ(form->Columns().size(), 3);
    dialogs.then(Acting<TSetAccountForm>([](TSetAccountForm& settings) {
        Click(settings.CheckBox2);
        Click(settings, "Button_Close");
    }));
    Click(form->Button_Other);
    EXPECT_EQ(ReadSysOption(SysOption::LedgerShowMeterUsage), "是");
    EXPECT_EQ(ReadSysOption(SysOption::LedgerShowMeterReadings), "");
    QStringList captions;
    for (const LedgerColumn& column : form->Columns())
        captions << column.caption;
    EXPECT_TRUE(captions.contains("水费用量")) << captions.join(",").toStdString();
    EXPECT_EQ(rows(*form).value("R2|李四|2024年01月").value("水费用量"), "30");
    dialogs.then(Acting<TSetAccountForm>([](TSetAccountForm& settings) {
        Click(settings.CheckBox2);
        Click(settings, "Button_Close");
    }));
    Click(form->Button_Other);
    EXPECT_EQ(ReadSysOption(SysOption::LedgerShowMeterUsage), "否");
    EXPECT_EQ(form->Columns().size(), 3);
}

// With both options on, a metered item such as 水费 takes four columns: two readings, usage and
// amount. Twelve more items with readings exceed what the ledger accepts, and it must then show
// nothing rather than a part of the columns.
TEST_P(LedgerFormTest, TooManyColumnsNameTheNodeAndLeaveTheLedgerEmpty)
{
    SaveSysOption(SysOption::LedgerShowMeterReadings, "是");
    SaveSysOption(SysOption::LedgerShowMeterUsage, "是");
    for (int i = 1; i <= 12; ++i)
        exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
             "CHARGE_ITEM_NAME, CLIENT_NAME, CHARGE_MONEY, CHARGE_START_DATA, CHARGE_END_DATA, STATUS) "
             "VALUES (?, 'R1', '2024年03月', '01', ?, '张三', 1, 0, 5, '已审核')",
             {QString("M%1").arg(i), QString("表%1").arg(i)});
    auto form = open();
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    EXPECT_EQ(boxes->texts(), QStringList{"物业地址：阳光花园\n物业收费项目太多，不能生成物业收费台帐"});
    EXPECT_TRUE(form->Query->isEmpty());
    EXPECT_TRUE(form->Columns().isEmpty());
}

TEST_P(LedgerFormTest, AUserWithoutTheAllProjectsRightSeesHisProjectsAtTheRoot)
{
    // Cleared before the form opens, because the root is filled on opening. The user is given
    // project 002 alone, so only R3's 500 may appear.
    GIsSystemUser = false;
    exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1', '002')");
    auto form = open();
    EXPECT_EQ(rows(*form), (LedgerRows{{"R3|王五|2024年01月", Cells{{"物业费", "500"}, {"合计金额", "500"}}}}));
}

TEST_P(LedgerFormTest, ThePrintReadsBackItsColumnsAndTotals)
{
    ScopedPdfPrinter pdf;
    GCompanyName = "阳光物业公司";
    auto form = open();
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    struct Paper {
        const char* stored;  // null: no value stored
        bool landscape;
    };
    // Only a stored "1" means landscape; no value, "0" and an unknown text such as "x" all give
    // portrait.
    for (const Paper& paper : {Paper{nullptr, false}, Paper{"0", false}, Paper{"x", false}, Paper{"1", true}}) {
        const bool landscape = paper.landscape;
        if (paper.stored)
            WriteRegString(kLedgerPaperKey, paper.stored);
        else
            DeleteRegValue(kLedgerPaperKey);
        EXPECT_EQ(LedgerPrintsLandscape(), landscape) << (paper.stored ? paper.stored : "none");
        EXPECT_EQ(form->PrintReport().orientation, landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        // The unknown value has proved its orientation by now, and its pages would repeat the
        // portrait ones.
        if (paper.stored && QString(paper.stored) != "1" && QString(paper.stored) != "0")
            continue;
        const TListReport report = form->PrintReport();
        auto printer = MakeReportPrinter();
        report.ApplyPageLayout(*printer);
        report.PaintPages(*printer);
        // The printer is released before the pages are read, so that no output is still held in
        // it.
        printer.reset();
        const QStringList pages = pdf.pages();
        ASSERT_EQ(pages.size(), 1) << landscape;
        const QString& page = pages[0];
        // The sums are those of the charged columns: 水费 30 + 30 + 60 = 120.00, 物业费 100 + 100 + 50
        // + 90.25 = 340.25 and 电费 20.50, together 480.75. 170.75 is the row total of R2.
        for (const char* text : {"阳光花园物业应收费用台帐", "阳光物业公司", "合计：", "合计金额", "幸福路R1室 张三",
                                 "120.00", "340.25", "20.50", "480.75", "170.75"})
            EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << (landscape ? " landscape\n" : " portrait\n")
                                                                  << page.toStdString();
    }
    // The stored paper setting and the company name outlive the form, so they are cleared for the
    // tests that follow.
    DeleteRegValue(kLedgerPaperKey);
    GCompanyName.clear();
    // Two levels below the root: the names of the node's line, then the title; the root: the title.
    QTreeWidgetItem* project = form->KXTreeView->currentItem();
    form->KXTreeView->expandItem(project);
    ASSERT_GE(project->childCount(), 1);
    form->KXTreeView->setCurrentItem(project->child(0));
    EXPECT_EQ(form->PrintReport().title, "阳光花园一栋物业应收费用台帐");
    form->KXTreeView->setCurrentItem(form->KXTreeView->RootNode());
    EXPECT_EQ(form->PrintReport().title, "物业应收费用台帐");
}

// The root is empty for this user, so exporting gives a message and printing shows no preview; a
// preview that exists but is hidden passes too. After a project is selected the same button must
// open one, tied to the setting that decides the orientation.
TEST_P(LedgerFormTest, ThePrintButtonPreviewsAndAnEmptyLedgerExportsNothing)
{
    auto form = open();
    Click(form->button_check);
    EXPECT_EQ(boxes->texts(), QStringList{"没有住户物业收费数据,不能导出"});
    Click(form->button_print);
    EXPECT_TRUE(PrevForm.isNull() || !PrevForm->isVisible());
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    Click(form->button_print);
    ASSERT_FALSE(PrevForm.isNull());
    EXPECT_TRUE(PrevForm->isVisible());
    EXPECT_EQ(PrevForm->PrintSetKey, kLedgerPaperKey);
    PrevForm->close();
}

// Uses the owed variant, where R2 comes to 10.25 + 60 + 20.5 = 90.75. The occupant's name is still
// expected as part of the address, so what must be absent is a cell holding 李四 alone, along with
// its heading.
TEST_P(LedgerFormTest, TheExportNamesTheVariantAndLeavesOutTheOccupantColumn)
{
    auto form = open();
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    ExpectLedgerExport(*form, "RadioButton3", "住户物业未收应收费用数据",
                       {"序号", "费用年月", "物业地址", "物业费", "水费", "电费", "合计金额", "幸福路R2室 李四", "90.75"},
                       {"李四", "住户名称"});
}

TENEMO_ON_EVERY_ENGINE(LedgerFormTest);

}  // namespace
