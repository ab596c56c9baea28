// Workbooks whose references reach far beyond their contents, or that unpack into gigabytes,
// read under a 2 GB address-space limit: memory must follow the cells the file holds. A program of its own, so that the limit
// binds nothing else.
#include "component/import/WorkbookReader.h"
#include "support/TestDatabase.h"
#include "support/WorkbookFiles.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

constexpr rlim_t kAddressSpace = rlim_t(2) << 30;

const QByteArray kWorkbook = "<workbook><sheets><sheet name=\"S\" r:id=\"a\"/></sheets></workbook>";
const QByteArray kRelations = "<Relationships><Relationship Id=\"a\" Target=\"s.xml\"/></Relationships>";

QString writeSheet(const QString& name, const QByteArray& sheetData)
{
    const QString file = QDir(TestScratchFolder()).filePath(name);
    WriteZipEntries(file, {{"xl/workbook.xml", kWorkbook},
                           {"xl/_rels/workbook.xml.rels", kRelations},
                           {"xl/s.xml", "<worksheet><sheetData>" + sheetData + "</sheetData></worksheet>"}});
    return file;
}

QString refusal(const QString& file)
{
    try {
        OpenWorkbook(file)->readSheet(0);
    } catch (const EWorkbookError& e) {
        return e.Reason;
    }
    return {};
}

class WorkbookMemoryLimitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the address checker reserves more address space than the limit";
#else
        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
        if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > kAddressSpace) {
            limit.rlim_cur = kAddressSpace;
            ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
        }
#endif
    }
};

TEST_F(WorkbookMemoryLimitTest, HugeReferencesAreRefusedAndAFullHeightSheetReads)
{
    const QString beyond = QString("工作表超出了%1行、%2列的范围").arg(kWorkbookMaxRows).arg(kWorkbookMaxColumns);
    const struct {
        const char* name;
        QByteArray cells;
    } hostile[] = {
        {"row2e9.xlsx", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                        "<row r=\"2000000000\"><c r=\"A2000000000\"><v>2</v></c></row>"},
        {"zzz.xlsx", "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"ZZZ1\"><v>2</v></c></row>"},
    };
    for (const auto& c : hostile) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal(writeSheet(c.name, c.cells)), beyond);
    }

    // Every row a sheet may have, one cell each, and a last cell in the last column.
    QByteArray rows;
    rows.reserve(kWorkbookMaxRows * 40);
    for (int r = 1; r <= kWorkbookMaxRows; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\"><c><v>" + QByteArray::number(r) + "</v></c></row>";
    rows.chop(QByteArrayView("</row>").size());
    rows += "<c r=\"XFD1048576\" t=\"inlineStr\"><is><t>末</t></is></c></row>";
    const QString tall = writeSheet("tall.xlsx", rows);
    rows = QByteArray();
    const WorkbookSheet sheet = OpenWorkbook(tall)->readSheet(0);
    EXPECT_EQ(sheet.rowCount(), kWorkbookMaxRows);
    EXPECT_EQ(sheet.columnCount(), kWorkbookMaxColumns);
    EXPECT_EQ(sheet.cell(0, 0), "1");
    EXPECT_EQ(sheet.cell(524287, 0), "524288");
    EXPECT_EQ(sheet.cell(kWorkbookMaxRows - 1, 0), "1048576");
    EXPECT_EQ(sheet.cell(kWorkbookMaxRows - 1, kWorkbookMaxColumns - 1), "末");
    EXPECT_EQ(sheet.cell(kWorkbookMaxRows - 1, 1), "");
}

// Small files that unpack into hundreds of megabytes of XML: each is refused with its sentence,
// or, for one cell written over and over, read as the one cell it is.
TEST_F(WorkbookMemoryLimitTest, WorkbooksThatUnpackIntoGigabytesStayWithinTheirBounds)
{
    const QString cellBody(32000, QChar(u'字'));
    const struct {
        const char* name;
        QString entry;
        RepeatedEntry repeated;
        QString refusal;
    } hostile[] = {
        {"empty-strings.xlsx", "xl/sharedStrings.xml", {"<sst>", "<si/>", 200'000'000, "</sst>"},
         QString("Excel文件的共享文本超过%1条，不能读取").arg(kWorkbookMaxSharedStrings)},
        {"long-strings.xlsx", "xl/sharedStrings.xml",
         {"<sst>", "<si><t>" + cellBody.toUtf8() + "</t></si>", 30'000, "</sst>"},
         QString("Excel文件的共享文本超过%1个字符，不能读取").arg(kWorkbookMaxSharedChars)},
        {"nested.xlsx", "xl/s.xml",
         {"<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>", "<a>", 40'000'000, ""},
         "Excel文件里的元素嵌套超过256层，不能读取"},
    };
    for (const auto& c : hostile) {
        SCOPED_TRACE(c.name);
        const QString file = QDir(TestScratchFolder()).filePath(c.name);
        WriteZipEntries(file, {{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations}},
                        c.entry, c.repeated);
        EXPECT_EQ(refusal(file), c.refusal);
    }

    // One cell written twenty million times, then once more: the last stands, kept once.
    const QString file = QDir(TestScratchFolder()).filePath("one-cell.xlsx");
    WriteZipEntries(file, {{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations}}, "xl/s.xml",
                    {"<worksheet><sheetData><row r=\"1\">", "<c r=\"A1\"><v>7</v></c>", 20'000'000,
                     "<c r=\"A1\"><v>8</v></c><c r=\"B1\"><v>9</v></c></row></sheetData></worksheet>"});
    const WorkbookSheet sheet = OpenWorkbook(file)->readSheet(0);
    EXPECT_EQ(sheet.rowCount(), 1);
    EXPECT_EQ(sheet.rowTexts(0), QStringList({"8", "9"}));
}

}  // namespace
