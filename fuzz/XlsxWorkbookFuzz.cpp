// The .xlsx reader with its own XML scanner. The input holds the XML of the first sheet and, after
// NUL bytes, the shared strings, the styles and the workbook part; the archive around them is
// written here, so that every mutation reaches the scanner and not only the archive's checks. A
// byte 0x01 followed by a count and a byte stands for that byte repeated (count + 1) * 64 KiB
// times, so that a small input makes a part that unpacks to megabytes, as a hostile file does.
#include "WorkbookFuzzRead.h"
#include "support/WorkbookFiles.h"

#include <cstdint>

namespace {

constexpr qsizetype kRunUnit = 64 * 1024;
constexpr qsizetype kMostExpanded = 64 * 1024 * 1024;

QByteArray expandedRuns(const QByteArray& input)
{
    QByteArray out;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (input[i] == '\x01' && i + 2 < input.size()) {
            const qsizetype count = (static_cast<unsigned char>(input[i + 1]) + 1) * kRunUnit;
            if (out.size() + count <= kMostExpanded)
                out.append(count, input[i + 2]);
            i += 2;
        } else {
            out.append(input[i]);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QMap<QString, QByteArray> base = TestXlsxEntries({{"S", {}}});
    static const QString file = FuzzScratchFile(".xlsx");
    const QList<QByteArray> parts =
        expandedRuns(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)))
            .split('\0');
    QMap<QString, QByteArray> entries = base;
    const char* names[] = {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml", "xl/workbook.xml"};
    for (qsizetype i = 0; i < parts.size() && i < 4; ++i)
        entries.insert(names[i], parts[i]);
    WriteZipEntries(file, entries);
    FuzzReadWorkbook(file, size);
    return 0;
}
