/*
 * Exports a filled grid to a workbook and reads the file back, to check that the sheet shows what
 * the grid shows: order of columns, hidden columns, number formats and footers. The fixture
 * creates three records and replaces the step that would open the finished workbook with one that
 * notes its path. The test saves into a temporary folder and reads the file at that noted path.
 */
#include "GridTestWindow.h"
#include "support/XlsxReader.h"
#include "component/export/GridExcelExport.h"
#include "support/SaveDialogs.h"
#include "support/ScriptedPresenter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GridExcelExportTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec(GridTestTableSql(engine()));
        // The first ID has leading zeros, which a cell holding a number would lose. RATE and the
        // notes column are left without values.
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
        // The hook captures this fixture, so it must be gone before the fixture is.
        SetOpenWorkbookHook(m_previous);
        DatabaseTest::TearDown();
    }

    QStringList opened;

private:
    OpenWorkbookHook m_previous;
};

TEST_P(GridExcelExportTest, ShownColumnsRowsAndFootersAsTheGridShowsThem)
{
    for (const bool numbered : {true, false}) {
        SCOPED_TRACE(numbered ? "numbered" : "not numbered");
        // Both passes share the list, and each expects exactly one file.
        opened.clear();
        ScopedPresenter boxes;
        GridTestWindow w("U1");
        w.grid->FormName.clear();
        w.field("ID").Footer = "@Count";
        w.field("ID").FooterFormat = "共0条";
        w.field("AMOUNT").Footer = "@Sum";
        w.field("AMOUNT").Decimals = "2";
        w.field("AMOUNT").RoundMode = "四舍五入";
        w.open();
        // Hiding and moving work on the header of the opened grid, and the export has to follow
        // the order seen on screen.
        w.header()->hideSection(w.column("RATE"));
        w.header()->moveSection(w.position("NAME"), 0);

        TKXExcel excel;
        excel.ReportName = "房间清单";
        excel.ID = numbered;
        QTemporaryDir out;
        ScopedSaveDialogs saves(out.path());
        // Each title pair holds the value first and its caption second; the caption lands in row 1
        // and the value below it.
        ExportGridToExcel(excel, *w.grid, {{"阳光花园", "项目"}});
        EXPECT_EQ(saves.chosen, opened);
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
        ASSERT_EQ(opened.size(), 1);
        const XlsxSheet sheet = ReadFirstSheet(opened[0]);
        // The sheet's column letter of the grid's n-th shown column (from 0).
        const auto at = [numbered](int n, int row) { return QString(QChar('A' + n + (numbered ? 1 : 0))) + QString::number(row); };

        // Title, then the header in the grid's order without the hidden column.
        EXPECT_EQ(sheet.text("A1"), "项目");
        EXPECT_EQ(sheet.text("A2"), "阳光花园");
        QStringList header;
        for (int n = 0; n < 4; ++n)
            header << sheet.text(at(n, 3));
        EXPECT_EQ(header, QStringList({"名称", "编号", "金额", "备注"}));
        EXPECT_EQ(sheet.text("A3"), numbered ? "序号" : "名称");
        EXPECT_FALSE(sheet.cells.contains(at(4, 3)));
        // Records start in row 4, below two title rows and the header. With record numbers
        // everything moves one column right: at(1, 4) is C4, otherwise B4.
        EXPECT_EQ(sheet.text(at(0, 4)), "甲");
        EXPECT_EQ(sheet.text(at(1, 4)), "0000000001");
        EXPECT_TRUE(sheet.cells[at(1, 4)].textFormat);
        if (numbered) {
            EXPECT_EQ(sheet.text("A6"), "3");
        }
        EXPECT_DOUBLE_EQ(sheet.text(at(2, 6)).toDouble(), -0.25);
        // The amounts stay numbers and read at the grid's two places, footer included.
        for (const int row : {4, 5, 6, 7}) {
            EXPECT_TRUE(sheet.cells[at(2, row)].isNumber) << row;
            EXPECT_EQ(sheet.cells[at(2, row)].numberFormat, "0.00") << row;
        }
        EXPECT_EQ(sheet.cells[at(0, 4)].numberFormat, "");

        // Footers under their own columns, in the row after the last record.
        EXPECT_EQ(sheet.text(at(1, 7)), "共3条");
        // 10.50 + 20 - 0.25 = 30.25.
        EXPECT_DOUBLE_EQ(sheet.text(at(2, 7)).toDouble(), 30.25);
        EXPECT_FALSE(sheet.cells.contains(at(0, 7)));
        EXPECT_FALSE(sheet.cells.contains(at(3, 7)));
        // Two title cells, four headers, three filled columns of three records and two footers
        // make 17; numbering adds its header and three numbers, giving 21.
        EXPECT_EQ(sheet.cells.size(), 2 + 4 + 3 * 3 + 2 + (numbered ? 1 + 3 : 0));  // the empty notes leave no cells
    }
}

TENEMO_ON_EVERY_ENGINE(GridExcelExportTest);

}  // namespace
