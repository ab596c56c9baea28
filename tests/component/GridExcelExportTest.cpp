#include "GridTestWindow.h"
#include "support/XlsxReader.h"
#include "component/GridExcelExport.h"
#include "support/ScriptedPresenter.h"

#include <gtest/gtest.h>

namespace {

class GridExcelExportTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec(GridTestTableSql(engine()));
        const SqlParams rows[] = {{"0000000001", "甲", "10.50"}, {"2", "乙", "20"}, {"3", "丙", "-0.25"}};
        for (const SqlParams& row : rows)
            exec("INSERT INTO GRID_TEST (ID, NAME, AMOUNT) VALUES (?, ?, ?)", row);
        m_previous = SetOpenWorkbookHook([this](const QString& file) {
            opened.append(file);
            return true;
        });
    }
    void TearDown() override
    {
        SetOpenWorkbookHook(m_previous);
        DatabaseTest::TearDown();
    }

    QStringList opened;

private:
    OpenWorkbookHook m_previous;
};

TEST_P(GridExcelExportTest, ShownColumnsRowsAndFootersAsTheGridShowsThem)
{
    ScopedPresenter boxes;
    GridTestWindow w("U1");
    w.grid->FormName.clear();
    w.field("ID").Footer = "@Count";
    w.field("ID").FooterFormat = "共0条";
    w.field("AMOUNT").Footer = "@Sum";
    w.field("AMOUNT").Decimals = "2";
    w.field("AMOUNT").RoundMode = "四舍五入";
    w.open();
    w.header()->hideSection(w.column("RATE"));
    w.header()->moveSection(w.position("NAME"), 0);

    TKXExcel excel;
    excel.ReportName = "房间清单";
    excel.ID = true;
    ExportGridToExcel(excel, *w.grid, {{"阳光花园", "项目"}});
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet sheet = ReadFirstSheet(opened[0]);

    // Title, then the header in the grid's order without the hidden column.
    EXPECT_EQ(sheet.text("A1"), "项目");
    EXPECT_EQ(sheet.text("A2"), "阳光花园");
    const QStringList header{sheet.text("A3"), sheet.text("B3"), sheet.text("C3"), sheet.text("D3"), sheet.text("E3")};
    EXPECT_EQ(header, QStringList({"序号", "名称", "编号", "金额", "备注"}));
    EXPECT_FALSE(sheet.cells.contains("F3"));
    EXPECT_EQ(sheet.text("B4"), "甲");
    EXPECT_EQ(sheet.text("C4"), "0000000001");
    EXPECT_TRUE(sheet.cells["C4"].textFormat);
    EXPECT_EQ(sheet.text("A6"), "3");
    EXPECT_DOUBLE_EQ(sheet.text("D6").toDouble(), -0.25);

    // Footers under their own columns, in the row after the last record.
    EXPECT_EQ(sheet.text("C7"), "共3条");
    EXPECT_DOUBLE_EQ(sheet.text("D7").toDouble(), 30.25);
    EXPECT_FALSE(sheet.cells.contains("B7"));
    EXPECT_EQ(sheet.cells.size(), 2 + 5 + 3 * 4 + 2);  // the empty notes leave no cells
}

TENEMO_ON_EVERY_ENGINE(GridExcelExportTest);

}  // namespace
