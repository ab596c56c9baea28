/*
 * Exports a dataset to a workbook and reads the file back to check its cells, number formats,
 * sheet name and location. The fixture replaces the two steps that need a desktop: a scripted save
 * dialog supplies paths in a temporary folder, and a hook records each path to be opened and
 * reports success or failure as the test wishes. Messages are caught by a scripted presenter. The
 * last two tests check the rules for sheet names and text cells without a database.
 */
#include "support/XlsxReader.h"
#include "component/export/ExcelSheetWriter.h"
#include "component/export/KXExcel.h"
#include "framework/dataset/DataSet.h"
#include "support/SaveDialogs.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class KXExcelTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE EXPORT_ROWS (ROW_NO INTEGER, CODE VARCHAR(20), NAME VARCHAR(20), AMOUNT VARCHAR(20))");
        // The rows cover the cell rules: codes of 11, 9 and 2 characters, a name with blanks
        // around it, and amounts with a trailing zero, four decimals and a minus sign. ROW_NO only
        // fixes the order and is not exported.
        const SqlParams rows[] = {{1, "12345678901", " 王五 ", "12.50"},
                                  {2, "123456789", "O'Neil", "12345.6789"},
                                  {3, "12", "李四", "-3"}};
        for (const SqlParams& row : rows)
            exec("INSERT INTO EXPORT_ROWS VALUES (?, ?, ?, ?)", row);
        data.setSql("SELECT CODE, NAME, AMOUNT FROM EXPORT_ROWS ORDER BY ROW_NO");
        data.open();
        excel.DataSet = &data;
        excel.ReportName = "收费明细表";
        // The earlier hook is kept so TearDown can put it back. This one captures the fixture, so
        // it must not stay installed once the test is over.
        m_previous = SetOpenWorkbookHook([this](const QString& file) {
            opened.append(file);
            return openSucceeds;
        });
        saves = std::make_unique<ScopedSaveDialogs>(out.path());
    }
    void TearDown() override
    {
        saves.reset();
        SetOpenWorkbookHook(m_previous);
        data.close();
        DatabaseTest::TearDown();
    }

    // The third entry names no field: it gives a captioned column with no cells beneath it.
    const TExcelFieldArray fields{{"CODE", "编号", 14}, {"NAME", "姓名"}, {"", "备注"}, {"AMOUNT", "金额"}};
    TDataSet data;
    TKXExcel excel;
    QStringList opened;
    bool openSucceeds = true;
    QTemporaryDir out;
    std::unique_ptr<ScopedSaveDialogs> saves;

private:
    OpenWorkbookHook m_previous;
};

TEST_P(KXExcelTest, NumberedListWithFootersReadsBackCellForCell)
{
    ScopedPresenter boxes;
    excel.ID = true;
    // Footers fill the columns from the first field on, value first and label second. The labelled
    // one takes two rows, B5 for the label and B6 for the value; the empty one skips column C; the
    // one without a label puts its value straight into D5.
    excel.Export(fields, {}, {{"1,234.50", "合计"}, {}, {"共3户", ""}});
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], excel.lastFile());
    EXPECT_EQ(opened, saves->chosen);
    const XlsxSheet sheet = ReadFirstSheet(opened[0]);
    ASSERT_TRUE(sheet.valid);
    EXPECT_EQ(sheet.name, "收费明细表");

    // ID adds the running number in column A and moves the fields to B through E. Blanks around a
    // name are trimmed, \"12.50\" reads back as 12.5 and the footer loses its thousands comma.
    const QMap<QString, QString> expected{
        {"A1", "序号"}, {"B1", "编号"}, {"C1", "姓名"}, {"D1", "备注"}, {"E1", "金额"},
        {"A2", "1"}, {"B2", "12345678901"}, {"C2", "王五"}, {"E2", "12.5"},
        {"A3", "2"}, {"B3", "123456789"}, {"C3", "O'Neil"}, {"E3", "12345.6789"},
        {"A4", "3"}, {"B4", "12"}, {"C4", "李四"}, {"E4", "-3"},
        {"B5", "合计"}, {"B6", "1234.5"}, {"D5", "共3户"}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(sheet.text(it.key()), it.value()) << it.key().toStdString();
    // Every expected cell has matched by now, so equal sizes mean that the sheet holds no other
    // cell.
    EXPECT_EQ(sheet.cells.size(), expected.size());

    // Long codes and nine- or ten-character texts without "." stay text; the rest reads as numbers.
    EXPECT_TRUE(sheet.cells["B2"].textFormat);
    EXPECT_FALSE(sheet.cells["B2"].isNumber);
    EXPECT_TRUE(sheet.cells["B3"].textFormat);
    EXPECT_FALSE(sheet.cells["E3"].textFormat);
    EXPECT_TRUE(sheet.cells["E3"].isNumber);
    EXPECT_TRUE(sheet.cells["B4"].isNumber);
    EXPECT_TRUE(sheet.cells["A2"].isNumber);
    EXPECT_TRUE(sheet.cells["B6"].isNumber);
    EXPECT_FALSE(sheet.cells["C2"].isNumber);
    // The export walks the caller's own dataset and leaves it behind the last row.
    EXPECT_TRUE(data.eof());
}

TEST_P(KXExcelTest, AmountsAreNumbersAtTwoPlacesHoweverLong)
{
    exec("CREATE TABLE EXPORT_MONEY (ROOM_ADD VARCHAR(20), CHARGE_MONEY NUMERIC(20,2), RATE NUMERIC(20,6))");
    // Written out, the first amount is longer than ten characters, a length at which an ordinary
    // text would be kept as text. As an amount it must stay a number.
    exec("INSERT INTO EXPORT_MONEY VALUES ('幸福路1室', 854999999914.5, 0.5), ('幸福路2室', 12, 0.125)");
    TDataSet money;
    money.setSql("SELECT ROOM_ADD, CHARGE_MONEY, RATE FROM EXPORT_MONEY ORDER BY ROOM_ADD");
    money.open();
    excel.DataSet = &money;
    // The amount is known by its name; the rate's places are given; the footers stand under them.
    excel.Export({{"ROOM_ADD", "物业位置"}, {"CHARGE_MONEY", "金额"}, {"RATE", "比率", 0, 3}}, {},
                 {{"合计", ""}, {"854999999926.5", ""}, {"0.625", ""}});
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet sheet = ReadFirstSheet(opened[0]);
    struct Case {
        const char* ref;
        double value;
        const char* format;
    };
    // Row 4 holds the footers, which are the column sums: 854999999914.5 + 12 = 854999999926.5 and
    // 0.5 + 0.125 = 0.625. They take the number format of the column above them.
    const Case cases[] = {{"B2", 854999999914.5, "0.00"}, {"B3", 12, "0.00"},    {"B4", 854999999926.5, "0.00"},
                          {"C2", 0.5, "0.000"},           {"C3", 0.125, "0.000"}, {"C4", 0.625, "0.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        EXPECT_TRUE(sheet.cells[c.ref].isNumber);
        // Compared as numbers, so the way the file spells the digits does not matter; the places
        // shown are checked through the format.
        EXPECT_DOUBLE_EQ(sheet.text(c.ref).toDouble(), c.value);
        EXPECT_EQ(sheet.cells[c.ref].numberFormat, c.format);
    }
    EXPECT_EQ(sheet.text("A4"), "合计");
    EXPECT_FALSE(sheet.cells["A2"].isNumber);
    money.close();
}

TEST_P(KXExcelTest, TitleItemsPushTheHeaderDown)
{
    ScopedPresenter boxes;
    // Each title item takes a column, value first and label second. The item without a value
    // writes nothing but still uses up column B, so the next one lands in C1.
    excel.Export(fields, {{"2026年3月", "月份"}, {"", "跳过"}, {"阳光花园", ""}}, {});
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet sheet = ReadFirstSheet(opened[0]);
    EXPECT_EQ(sheet.text("A1"), "月份");
    EXPECT_EQ(sheet.text("A2"), "2026年3月");
    EXPECT_FALSE(sheet.cells.contains("B1"));
    EXPECT_EQ(sheet.text("C1"), "阳光花园");
    // The header goes below the labelled item's value, also when a later item had no label.
    EXPECT_EQ(sheet.text("A3"), "编号");
    EXPECT_EQ(sheet.text("A4"), "12345678901");
    EXPECT_EQ(sheet.text("B6"), "李四");

    // A second export goes where its save dialog says; the first file stays as it was.
    saves->names << "阳光花园.xlsx";
    excel.Export(fields, {{"阳光花园", ""}}, {});
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1], out.filePath("阳光花园.xlsx"));
    EXPECT_EQ(ReadFirstSheet(opened[0]).text("A1"), "月份");
    const XlsxSheet second = ReadFirstSheet(opened[1]);
    EXPECT_EQ(second.text("A1"), "阳光花园");
    // The only title item has no label and fills a single row, so the header moves up to row 2,
    // against row 3 in the first file.
    EXPECT_EQ(second.text("A2"), "编号");
}

TEST_P(KXExcelTest, RefusalsAndMessages)
{
    ScopedPresenter boxes;
    // A name of blanks counts as no name.
    excel.ReportName = "   ";
    excel.Export(fields, {}, {});
    EXPECT_EQ(boxes->last().text, "没有报表名称");

    excel.ReportName = "空表";
    TDataSet empty;
    empty.setSql("SELECT CODE FROM EXPORT_ROWS WHERE 1 = 0");
    empty.open();
    excel.DataSet = &empty;
    excel.Export(fields, {}, {});
    EXPECT_EQ(boxes->last().text, "没有数据");

    // A dataset that was never opened gets its own message, different from the one for an open
    // dataset without rows.
    TDataSet closed;
    excel.DataSet = &closed;
    excel.Export(fields, {}, {});
    EXPECT_EQ(boxes->last().text, "没有数据源");
    EXPECT_TRUE(opened.isEmpty());

    EXPECT_TRUE(saves->proposed.isEmpty());  // refused before any file is asked for

    // A field the dataset lacks stops the filling; no desktop program to open the file.
    excel.DataSet = &data;
    // This failure comes after the save dialog has given a path, so the file begun there has to be
    // removed again.
    excel.Export({{"NO_SUCH_FIELD", "无"}}, {}, {});
    EXPECT_EQ(boxes->last().text, "Excel打开过程发生错误");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(out.filePath("空表.xlsx"))) << "a half-written workbook was left";
    openSucceeds = false;
    boxes->answer(false);
    excel.Export(fields, {}, {});
    // Five messages in all: no name, no rows, no open dataset, the failed filling, and now the
    // question that follows when the saved file cannot be opened.
    EXPECT_EQ(boxes->boxes.size(), 5u);
    EXPECT_EQ(boxes->last().text, "文件已保存到：" + out.filePath("空表.xlsx") + "\n是否打开文件所在的文件夹 ?");
}

TEST_P(KXExcelTest, TheWorkbookGoesWhereTheSaveDialogSays)
{
    QTemporaryDir home;
    // Points the home folder at an empty temporary one, so the proposed path does not depend on
    // the machine's own folders.
    const ScopedHome own(home.path());
    ScopedPresenter boxes;

    // Proposed in the home folder while there is no documents folder, then in the documents folder,
    // under the report's title made safe for a file name.
    excel.ReportName = "收费/明细表";
    // A cancelled dialog still records the path it was offered, which lets both proposals be
    // checked without writing a file. The slash in the report name becomes an underscore.
    saves->cancel = true;
    excel.Export(fields, {}, {});
    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    excel.Export(fields, {}, {});
    EXPECT_EQ(saves->proposed, QStringList({home.filePath("收费_明细表.xlsx"), home.filePath("Documents/收费_明细表.xlsx")}));
    EXPECT_TRUE(boxes->boxes.empty());  // cancelled: nothing written, nothing said
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QDir(out.path()).isEmpty());

    // A name typed without its suffix gets it; with no program for workbooks the path is shown.
    saves->cancel = false;
    saves->names << "三月";
    openSucceeds = false;
    boxes->answer(true);
    excel.Export(fields, {}, {});
    const QString written = out.filePath("三月.xlsx");
    // The hook serves files and folders alike. Opening the file fails, the question is answered
    // with yes, and so the folder is passed to it next.
    EXPECT_EQ(opened, (QStringList{written, out.path()})) << "the file, then its folder";
    EXPECT_EQ(excel.lastFile(), written);
    EXPECT_EQ(ReadFirstSheet(written).text("A2"), "12345678901");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "文件已保存到：" + written + "\n是否打开文件所在的文件夹 ?");
}

TEST_P(KXExcelTest, ATextPastACellsLimitIsCutAndSaidAndAnyReportNameMakesASheet)
{
    ScopedPresenter boxes;
    boxes->answer(false);
    openSucceeds = false;
    exec("CREATE TABLE LONG_ROWS (NOTE TEXT)");
    // Lengths count UTF-16 units, of which the emoji needs two. 32766 characters plus the emoji
    // make 32768, one over the limit of 32767, so a plain cut would keep half of the emoji. The
    // cell must end before it, at 32766.
    const QString longest = QString(TExcelSheetWriter::kMaxCellText - 1, u'甲') + "😀";
    exec("INSERT INTO LONG_ROWS VALUES (?)", {longest + "乙"});
    exec("INSERT INTO LONG_ROWS VALUES (?)", {QString(40000, u'x')});
    TDataSet rows;
    rows.setSql("SELECT NOTE FROM LONG_ROWS");
    rows.open();
    excel.DataSet = &rows;
    // The outer quotes are dropped from the sheet name but stay in the file name.
    excel.ReportName = "'三月'";
    excel.Export({{"NOTE", "备注"}}, {}, {});
    const XlsxSheet sheet = ReadFirstSheet(out.filePath("'三月'.xlsx"));
    ASSERT_TRUE(sheet.valid);
    EXPECT_EQ(sheet.name, "三月");
    // Cut at the limit, never inside the emoji written as two.
    EXPECT_EQ(sheet.text("A2"), longest.left(TExcelSheetWriter::kMaxCellText - 1));
    EXPECT_EQ(sheet.text("A3"), QString(TExcelSheetWriter::kMaxCellText, u'x'));
    // The two boxes are the notice that two cells were cut, one for each row, and the question
    // about the saved file.
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes.front().text, "有2个单元格的文本超过32767个字符，导出时只写入了前32767个字符");
}

TENEMO_ON_EVERY_ENGINE(KXExcelTest);

// Quotes go only at the two ends, and a name with nothing left becomes Sheet1. Each refused
// character turns into one underscore, so \"]:*?\" gives four. Names end at 31 UTF-16 units: 30
// letters and an emoji make 32, and as the emoji cannot be split, only the 30 letters stay.
TEST(SheetNameFor, WhatASpreadsheetRefusesIsCleanedAway)
{
    const struct {
        QString text;
        QString name;
    } cases[] = {
        {"收费明细表", "收费明细表"},
        {"'月报'", "月报"},
        {"O'Neil", "O'Neil"},
        {"''", "Sheet1"},
        {"收费/明细[1]:*?", "收费_明细_1____"},
        {QString(30, u'a') + "😀", QString(30, u'a')},
        {QString(40, u'b'), QString(31, u'b')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TExcelSheetWriter::sheetNameFor(c.text), c.name) << c.text.toStdString();
}

// More than ten characters are text even with a point, as \"1234567.8901\" with 12 shows. At nine
// or ten the point decides: \"12345.6789\" is a number, \"2026-03-04\" is text. The eight digits
// of \"12345678\" stay a number.
TEST(NeedsTextFormat, LongTextsAndNineOrTenWithoutPoint)
{
    EXPECT_TRUE(NeedsTextFormat("12345678901"));
    EXPECT_TRUE(NeedsTextFormat("123456789"));
    EXPECT_TRUE(NeedsTextFormat("2026-03-04"));
    EXPECT_FALSE(NeedsTextFormat("12345.6789"));
    EXPECT_FALSE(NeedsTextFormat("12345678"));
    EXPECT_TRUE(NeedsTextFormat("1234567.8901"));
}

}  // namespace
