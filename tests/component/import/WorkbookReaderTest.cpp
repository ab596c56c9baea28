// Workbooks read as their cells' texts, the same from an .xls and an .xlsx; files that are no
// workbook, damaged or locked give a reason instead.
#include "component/import/WorkbookReader.h"
#include "support/TestDatabase.h"
#include "support/WorkbookFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QList<TestSheet>& kBook = TestSampleBook();

// What the first sheet of kBook must read as from either kind of file. Short rows are filled with
// empty texts to five columns, and the blank row between 102 and 103 keeps its place, so later
// rows do not move up.
const QList<QStringList> kRead{{"房号", "住户名称", "建筑面积", "入住日期", "备注"},
                               {"101", "张三", "88.5", "2024-03-05", "甲'乙;DROP TABLE"},
                               {"102", "李四", "90", "1999-12-31", ""},
                               {"", "", "", "", ""},
                               {"103", "", "-0.25", "", "末行"}};

// Every row of the sheet, each padded to the sheet's columns.
QList<QStringList> rowsOf(const WorkbookSheet& sheet)
{
    QList<QStringList> rows;
    for (int r = 0; r < sheet.rowCount(); ++r)
        rows << sheet.rowTexts(r);
    return rows;
}

class WorkbookReaderTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(TestScratchFolder()).filePath(name); }

    // The reason the file is refused; empty when it opens.
    static QString refusal(const QString& file)
    {
        // Opening and reading both stand inside the try, so a reason counts whichever of the two
        // steps throws it. An exception of another type is not caught here and fails the test.
        try {
            OpenWorkbook(file)->readSheet(0);
        } catch (const EWorkbookError& e) {
            return e.Reason;
        }
        return {};
    }
};

TEST_F(WorkbookReaderTest, AnXlsAndAnXlsxOfTheSameCellsReadTheSame)
{
    WriteTestXlsx(path("book.xlsx"), kBook);
    WriteTestXls(path("book.xls"), kBook);
    for (const char* name : {"book.xlsx", "book.xls"}) {
        SCOPED_TRACE(name);
        auto book = OpenWorkbook(path(name));
        EXPECT_EQ(book->sheetNames(), (QStringList{"物业", "第二页"}));
        const WorkbookSheet first = book->readSheet(0);
        EXPECT_EQ(first.columnCount(), 5);
        EXPECT_EQ(rowsOf(first), kRead);
        EXPECT_EQ(rowsOf(book->readSheet(1)), (QList<QStringList>{{"甲"}, {"1"}}));
        // The book has two sheets and the index counts from zero, so 2 is the first index past the
        // end.
        EXPECT_THROW(book->readSheet(2), EWorkbookError);
    }
}

// A boolean, a time of day and a date with a time reach a text field the same from either kind of
// file.
TEST_F(WorkbookReaderTest, BooleansTimesAndDateTimesReadTheSameFromAnXlsAndAnXlsx)
{
    // The sample marks booleans with ? and dates or times with @. A time alone must come back
    // without a date and a whole date without a time; only the value that has both shows both.
    const QList<TestSheet> book{{"甲", {{"?1", "?0", "@08:30:00", "@2024-03-05 08:30:00", "@2024-03-05"}}}};
    WriteTestXlsx(path("times.xlsx"), book);
    WriteTestXls(path("times.xls"), book);
    for (const char* name : {"times.xlsx", "times.xls"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(rowsOf(OpenWorkbook(path(name))->readSheet(0)),
                  (QList<QStringList>{{"1", "0", "08:30:00", "2024-03-05 08:30:00", "2024-03-05"}}));
    }
}

TEST_F(WorkbookReaderTest, XlsxCellsOfEveryKindAndRowsLeftOut)
{
    // The first character of each sample cell gives its kind and is not part of the text read
    // back. Numbers are put in their shown form: 3.0 loses its fraction, and 1e20 keeps an
    // exponent, written 1e+20.
    WriteTestXlsx(path("kinds.xlsx"), {{"甲", {{"!行内", "?1", "?0", "#1e20", "#3.0"}}}});
    EXPECT_EQ(rowsOf(OpenWorkbook(path("kinds.xlsx"))->readSheet(0)),
              (QList<QStringList>{{"行内", "1", "0", "1e+20", "3"}}));

    // Rich text in a shared string, a phonetic run that is not shown, rows 2 and 4 left out, a
    // cell without reference after C1, and an empty last row.
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    // The sheet's Target begins with a slash and so counts from the root of the archive, while the
    // plain "s.xml" used in other tests is found beside the workbook in xl/.
    WriteZipEntries(path("gaps.xlsx"),
                    {{"xl/workbook.xml", "<workbook " + ns + " xmlns:r=\"r\"><sheets><sheet name=\"S\" r:id=\"a\"/>"
                                         "</sheets></workbook>"},
                     {"xl/_rels/workbook.xml.rels",
                      "<Relationships><Relationship Id=\"a\" Target=\"/xl/worksheets/s.xml\"/></Relationships>"},
                     {"xl/sharedStrings.xml", "<sst " + ns + "><si><r><t>富</t></r><r><t>文本</t></r><rPh><t>フ</t>"
                                              "</rPh></si></sst>"},
                     {"xl/worksheets/s.xml", "<worksheet " + ns + "><sheetData><row r=\"1\"><c r=\"C1\" t=\"s\"><v>0"
                                             "</v></c><c><v>7</v></c></row><row r=\"3\"><c r=\"A3\" t=\"str\"><v>公式"
                                             "</v></c></row><row r=\"5\"/></sheetData></worksheet>"}});
    const WorkbookSheet sheet = OpenWorkbook(path("gaps.xlsx"))->readSheet(0);
    // The two runs join into one text without the phonetic run. The cell without a reference
    // follows C1 into column D, which makes the sheet four columns wide. Row 2 is filled in as
    // blanks because row 3 has a value, but the empty row 5 adds nothing, so three rows remain.
    EXPECT_EQ(rowsOf(sheet), (QList<QStringList>{{"", "", "富文本", "7"}, {"", "", "", ""}, {"公式", "", "", ""}}));
}

// The largest sheet reads to its last row and column; one reference beyond it refuses the file,
// even on a row or cell without a value.
TEST_F(WorkbookReaderTest, ReferencesBeyondTheLargestSheetAreRefused)
{
    // Wraps the given rows in the smallest workbook these tests use and returns its path, so that
    // a call can stand directly inside OpenWorkbook() or refusal(). These parts declare no
    // namespaces, and the reader must take them all the same.
    const auto sheetOf = [this](const QString& name, const QByteArray& data) {
        WriteZipEntries(path(name),
                        {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\" r:id=\"a\"/></sheets></workbook>"},
                         {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"a\" Target=\"s.xml\"/>"
                                                        "</Relationships>"},
                         {"xl/s.xml", "<worksheet><sheetData>" + data + "</sheetData></worksheet>"}});
        return path(name);
    };
    // Row 2 comes before row 1 on purpose. The cell in row 1048576 holds only spaces: its
    // reference is still within the sheet, so it must neither refuse the file nor stretch the
    // result to a million rows.
    const WorkbookSheet edge = OpenWorkbook(sheetOf("edge.xlsx", "<row r=\"2\"><c r=\"B2\"><v>2</v></c></row>"
                                                                 "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                                                 "<row r=\"10001\"><c r=\"XFD10001\"><v>9</v>"
                                                                 "</c></row><row r=\"1048576\"><c r=\"A1048576\" "
                                                                 "t=\"inlineStr\"><is><t>  </t></is></c></row>"))
                                   ->readSheet(0);
    // The last row an import takes under its header, in the last column; blanks past it are not kept.
    EXPECT_EQ(edge.rowCount(), kWorkbookMaxDataRows + 1);
    // Column letters count in base 26 with A as 1: XFD is 24*676 + 6*26 + 4 = 16384, the last
    // column. XFE, used below, is 16385 and the first one refused.
    EXPECT_EQ(edge.columnCount(), 16384);
    EXPECT_EQ(edge.cell(0, 0), "1");  // rows out of order still find their place
    EXPECT_EQ(edge.cell(1, 1), "2");
    // cell() counts from zero, so XFD10001 is row 10000, column 16383.
    EXPECT_EQ(edge.cell(10000, 16383), "9");
    EXPECT_TRUE(edge.rowIsBlank(5));
    // Row 10002 lies well inside the largest sheet but is one more than an import takes, so the
    // reason is the one for too many rows and not the one for a reference out of range.
    EXPECT_EQ(refusal(sheetOf("past.xlsx", "<row r=\"10002\"><c r=\"C10002\"><v>1</v></c></row>")),
              WorkbookTooManyRowsText());

    const QString beyond = "工作表超出了1048576行、16384列的范围";
    // Each case goes past the range in its own way. 1048577 and XFE are one step too far,
    // 99999999999 does not fit in 32 bits and must not wrap round to a row that exists, and the
    // empty row and empty cell are refused for their reference alone. In the last case the second
    // cell has no reference, so it falls in the column after XFD.
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"row.xlsx", "<row r=\"1048577\"><c><v>1</v></c></row>"},
        {"emptyrow.xlsx", "<row r=\"2000000000\"/>"},
        {"overflow.xlsx", "<row r=\"99999999999\"><c><v>1</v></c></row>"},
        {"column.xlsx", "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"},
        {"emptycell.xlsx", "<row r=\"1\"><c r=\"ZZZ1\"/></row>"},
        {"letters.xlsx", "<row r=\"1\"><c r=\"AAAA1\"><v>1</v></c></row>"},
        {"after.xlsx", "<row r=\"1\"><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal(sheetOf(c.name, c.data)), beyond);
    }
}

TEST_F(WorkbookReaderTest, StoredNumbersReadAsASpreadsheetShowsThem)
{
    struct Case {
        const char* stored;
        QString shown;
    };
    // Numbers are shown with at most 15 significant digits. 99999999999999.9 has exactly 15 and
    // stays as it is, while 123456789012345678 has 18 and is rounded to 1.23456789012346e+17.
    // Small values such as 0.00001 must not turn into exponent form.
    const Case cases[] = {{"101", "101"},     {"-3", "-3"},         {"88.5", "88.5"},
                          {"-0.25", "-0.25"}, {"1.50", "1.5"},      {"007", "7"},
                          {"0", "0"},         {"3.0", "3"},         {"1E3", "1000"},
                          {"0.00001", "0.00001"}, {"-0.0000015", "-0.0000015"}, {"99999999999999.9", "99999999999999.9"},
                          {"123456789012345678", "1.23456789012346e+17"}, {"1.", "1"}};
    QByteArray cells;
    QStringList shown;
    for (const Case& c : cases) {
        // Neither the row nor its cells carry a reference, so each cell takes the next column. The
        // order of the cells must therefore match the order in which shown is filled.
        cells += QByteArray("<c><v>") + c.stored + "</v></c>";
        shown << c.shown;
    }
    // A number in a date style is a date, even when it reads as stored.
    cells += "<c s=\"1\"><v>45356</v></c>";
    // The cell's s="1" is a zero-based index into cellXfs and picks the second xf, whose format 14
    // is a built-in date format. The cells before it name no style and stay numbers.
    shown << "2024-03-05";
    WriteZipEntries(path("numbers.xlsx"),
                    {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\" r:id=\"a\"/></sheets></workbook>"},
                     {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"a\" Target=\"s.xml\"/>"
                                                    "</Relationships>"},
                     {"xl/styles.xml", "<styleSheet><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>"
                                       "</styleSheet>"},
                     {"xl/s.xml", "<worksheet><sheetData><row>" + cells + "</row></sheetData></worksheet>"}});
    EXPECT_EQ(rowsOf(OpenWorkbook(path("numbers.xlsx"))->readSheet(0)), QList<QStringList>{shown});
}

TEST_F(WorkbookReaderTest, SerialNumbersReadAsTheDatesASpreadsheetShows)
{
    // Serial 59 is 28 February and 61 is 1 March, because the 1900 date system counts a 29
    // February 1900 that never existed; a plain count of days from 1 January would be one day off
    // after it. 45356.99999999 is less than a millisecond before midnight, so it must round up to
    // the next day and show no time.
    const struct {
        double serial;
        const char* text;
    } cases[] = {{1, "1900-01-01"},          {59, "1900-02-28"}, {61, "1900-03-01"},
                 {45356, "2024-03-05"},      {36525, "1999-12-31"},
                 {45356.5, "2024-03-05 12:00:00"}, {45356.99999999, "2024-03-06"}};
    for (const auto& c : cases)
        EXPECT_EQ(WorkbookDateText(c.serial), c.text) << c.serial;
    // With the second argument true, days count from 1904, and day 0 is itself a date.
    EXPECT_EQ(WorkbookDateText(0, true), "1904-01-01");
    EXPECT_EQ(WorkbookNumberText(12.0), "12");
    // The sum is 0.30000000000000004 as a double; rounding to 15 significant digits removes the
    // tail.
    EXPECT_EQ(WorkbookNumberText(0.1 + 0.2), "0.3");
}

TEST_F(WorkbookReaderTest, FilesThatAreNoReadableWorkbookAreRefusedWithAReason)
{
    WriteTestXlsx(path("good.xlsx"), kBook);
    QFile good(path("good.xlsx"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    // The bytes of the intact files are the raw material for the cut and altered ones below.
    const QByteArray xlsx = good.readAll();
    WriteTestXls(path("good.xls"), kBook);
    QFile goodXls(path("good.xls"));
    ASSERT_TRUE(goodXls.open(QIODevice::ReadOnly));
    const QByteArray xls = goodXls.readAll();
    // Seven bytes changed that make the .xls library itself crash on the file (found by fuzzing).
    ASSERT_EQ(xls.size(), 6656);
    // The offsets below fit only the 6656 bytes asserted above. If WriteTestXls comes to write a
    // file of another size, the test stops there instead of changing unrelated bytes.
    QByteArray crashing = xls;
    for (const auto& [at, byte] : {std::pair{1881, 0xdf}, {1882, 0xdf}, {5206, 0x77}, {5276, 0x01}, {5277, 0x02},
                                   {5278, 0x00}, {5280, 0x0e}})
        crashing[at] = static_cast<char>(byte);

    // An empty sheet whose dimension record claims rows 4294967288 to 4294967295 and no columns.
    WriteTestXls(path("blank.xls"), {{"空", {}}});
    QFile emptyXls(path("blank.xls"));
    ASSERT_TRUE(emptyXls.open(QIODevice::ReadOnly));
    QByteArray endless = emptyXls.readAll();
    // The length is passed because the pattern starts with a zero byte; without it the QByteArray
    // would be empty and match at position 0.
    const qsizetype dimensions = endless.indexOf(QByteArray("\x00\x02\x0e\x00", 4));
    ASSERT_GT(dimensions, 0);
    // The replacement starts after the four bytes just searched for. It puts in the two row
    // numbers, low byte first, and zeros for the columns. Twelve bytes replace twelve, so nothing
    // after them moves.
    endless.replace(dimensions + 4, 12, QByteArray("\xf8\xff\xff\xff\xff\xff\xff\xff\0\0\0\0", 12));

    // The reason must follow the content and not the file's extension. Text and a picture are no
    // Excel files whatever they are called, while a real workbook cut short still begins like one
    // and is reported as damaged. Half an .xlsx has lost the directory that a zip archive keeps at
    // its end.
    const struct {
        const char* name;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"empty.xls", {}, "文件是空的"},
        {"text.xlsx", "房号,住户名称\n101,张三\n", "文件不是Excel文件"},
        {"image.xls", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "文件不是Excel文件"},
        {"cut.xlsx", xlsx.left(xlsx.size() / 2), "Excel文件已损坏"},
        {"cut.xls", xls.left(600), "Excel文件已损坏"},
        {"crashing.xls", crashing, "Excel文件已损坏"},
        {"endless.xls", endless, "工作表超出了1048576行、16384列的范围"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing writes out what QFile still buffers, so the reader finds the whole content when
        // it opens the same path.
        file.close();
        EXPECT_EQ(refusal(path(c.name)), c.reason);
    }
    EXPECT_EQ(refusal(path("missing.xlsx")), "文件不存在或不能读取");
    // A password-protected .xlsx is a compound file holding the encrypted package, not a workbook.
    WriteTestCompoundFile(path("locked.xlsx"), "EncryptedPackage", QByteArray(6000, 'x'));
    EXPECT_EQ(refusal(path("locked.xlsx")), "文件有密码保护或不是Excel文件");
    // An archive that is no workbook, and a sheet whose XML breaks off.
    WriteZipEntries(path("other.xlsx"), {{"word/document.xml", "<document/>"}});
    EXPECT_EQ(refusal(path("other.xlsx")), "文件不是Excel文件");
    WriteZipEntries(path("broken.xlsx"),
                    {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\" id=\"a\"/></sheets></workbook>"},
                     {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"a\" Target=\"s.xml\"/>"
                                                    "</Relationships>"},
                     {"xl/s.xml", "<worksheet><sheetData><row><c><v>1</v></c></row><row><c"}});
    // The first row is complete and the XML ends inside the second. The file must be refused as a
    // whole, not read up to the break.
    EXPECT_EQ(refusal(path("broken.xlsx")), "Excel文件已损坏");
}

TEST_F(WorkbookReaderTest, ACellHoldsAtMostTheCharactersAWorkbookAllows)
{
    const QByteArray book = "<workbook><sheets><sheet name=\"S\" r:id=\"a\"/></sheets></workbook>";
    const QByteArray relations = "<Relationships><Relationship Id=\"a\" Target=\"s.xml\"/></Relationships>";
    // Puts the cells in row 2 and the strings in the shared table, which is written even when
    // strings is empty.
    auto write = [&](const QString& name, const QByteArray& cells, const QByteArray& strings) {
        WriteZipEntries(path(name), {{"xl/workbook.xml", book},
                                     {"xl/_rels/workbook.xml.rels", relations},
                                     {"xl/sharedStrings.xml", "<sst>" + strings + "</sst>"},
                                     {"xl/s.xml", "<worksheet><sheetData><row r=\"2\">" + cells +
                                                      "</row></sheetData></worksheet>"}});
        return path(name);
    };
    const QByteArray longest(kWorkbookMaxCellChars, 'x');
    // The text in runs, as a rich text or split CDATA gives it.
    const QByteArray inRuns = "<![CDATA[" + longest.left(20000) + "]]>" + longest.mid(20000);
    const WorkbookSheet sheet =
        OpenWorkbook(write("longest.xlsx", "<c r=\"B2\" t=\"inlineStr\"><is><t>" + inRuns + "</t></is></c>",
                           "<si><t>" + longest + "</t></si>"))
            ->readSheet(0);
    // B2 is row 1, column 1 counted from zero. A text of exactly the limit is kept whole, and the
    // equally long shared string, which no cell uses, does not refuse the file.
    EXPECT_EQ(sheet.cell(1, 1).size(), kWorkbookMaxCellChars);

    // One more character makes 32768, and the reason names the sheet and the cell.
    EXPECT_EQ(refusal(write("inline.xlsx", "<c r=\"B2\" t=\"inlineStr\"><is><t>" + inRuns + "y</t></is></c>", {})),
              "Excel文件的单元格S!B2超过32767个字符，不能读取");
    // The shared string goes over the limit only when its two runs are added together.
    EXPECT_EQ(refusal(write("shared.xlsx", "<c r=\"C2\" t=\"s\"><v>0</v></c>",
                            "<si><r><t>" + longest + "</t></r><r><t>y</t></r></si>")),
              kWorkbookTextTooLong);
}

}  // namespace
