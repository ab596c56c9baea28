// The .xlsx reader with its own XML scanner. The input holds the XML of the first sheet and, after
// NUL bytes, the shared strings, the styles and the workbook part; the archive around them is
// written here, so that every mutation reaches the scanner and not only the archive's checks.
#include "WorkbookFuzzRead.h"
#include "support/WorkbookFiles.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QMap<QString, QByteArray> base = TestXlsxEntries({{"S", {}}});
    static const QString file = FuzzScratchFile(".xlsx");
    const QList<QByteArray> parts =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\0');
    QMap<QString, QByteArray> entries = base;
    const char* names[] = {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml", "xl/workbook.xml"};
    for (qsizetype i = 0; i < parts.size() && i < 4; ++i)
        entries.insert(names[i], parts[i]);
    WriteZipEntries(file, entries);
    FuzzReadWorkbook(file, size);
    return 0;
}
