// Writes the seed corpora of the workbook fuzz targets into the two folders given: the tests'
// workbooks as .xls files, and as the parts the .xlsx target takes (sheet, shared strings,
// styles and workbook, joined by NUL bytes).
#include "support/WorkbookFiles.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

bool writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s xlsx-folder xls-folder\n", argv[0]);
        return 2;
    }
    const QString xlsxFolder = QString::fromLocal8Bit(argv[1]);
    const QString xlsFolder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(xlsxFolder);
    QDir().mkpath(xlsFolder);
    const QList<QList<TestSheet>> books{
        TestSampleBook(),
        {{"空", {}}},
        {{"甲", {{"!行内", "?1", "?0", "#1e20", "#3.0"}}}},  // inline strings and booleans: .xlsx only
    };
    for (int i = 0; i < books.size(); ++i) {
        const QMap<QString, QByteArray> entries = TestXlsxEntries(books[i]);
        const QByteArray parts = entries.value("xl/worksheets/sheet1.xml") + '\0' +
                                 entries.value("xl/sharedStrings.xml") + '\0' + entries.value("xl/styles.xml") + '\0' +
                                 entries.value("xl/workbook.xml");
        if (!writeFile(QString("%1/book%2").arg(xlsxFolder).arg(i), parts))
            return 1;
        if (i == 2)
            continue;
        const QString xls = QString("%1/book%2.xls").arg(xlsFolder).arg(i);
        WriteTestXls(xls, books[i]);
        if (!QFile::exists(xls))
            return 1;
    }
    // Rows and cells without references, a rich shared string and references at the sheet's edge.
    if (!writeFile(xlsxFolder + "/edges",
                   "<worksheet><sheetData><row><c><v>1</v></c><c t=\"s\"><v>0</v></c></row>"
                   "<row r=\"1048576\"><c r=\"XFD1048576\" t=\"inlineStr\"><is><t>末</t></is></c></row>"
                   "</sheetData></worksheet>" +
                       QByteArray(1, '\0') + "<sst><si><r><t>富</t></r><rPh><t>フ</t></rPh></si></sst>"))
        return 1;
    // Parts that unpack to megabytes (see the runs of XlsxWorkbookFuzz.cpp): blanks between two
    // elements, a cell's text past what a cell may hold, a shared string of the same.
    if (!writeFile(xlsxFolder + "/blanks", "<worksheet><sheetData><row>\x01\x10 </row></sheetData></worksheet>") ||
        !writeFile(xlsxFolder + "/longcell",
                   "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>\x01\x01x</t></is></c></row>"
                   "</sheetData></worksheet>") ||
        !writeFile(xlsxFolder + "/longstring", QByteArray("<worksheet><sheetData><row><c t=\"s\"><v>0</v></c></row>"
                                                          "</sheetData></worksheet>") +
                                                   '\0' + "<sst><si><t>\x01\x01y</t></si></sst>"))
        return 1;
    // The shapes whose memory is bounded by count, not by token: elements nested past the depth
    // allowed, one cell written over and over, and many empty shared strings.
    if (!writeFile(xlsxFolder + "/nested", "<worksheet><sheetData>" + QByteArray("<a>").repeated(300) + "</sheetData>") ||
        !writeFile(xlsxFolder + "/samecell", "<worksheet><sheetData><row>" +
                                                 QByteArray("<c r=\"A1\"><v>1</v></c>").repeated(2000) +
                                                 "<c r=\"B1\"><v>2</v></c></row></sheetData></worksheet>") ||
        !writeFile(xlsxFolder + "/emptystrings", QByteArray("<worksheet><sheetData/></worksheet>") + '\0' + "<sst>" +
                                                     QByteArray("<si/>").repeated(10000) + "</sst>"))
        return 1;
    return 0;
}
