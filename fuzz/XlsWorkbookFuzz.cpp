// The .xls path: any bytes as a workbook file, read through freexl in the reader's child process
// and the sheet limits. Coverage is the parent's only (the record stream and the limits): the
// target checks that no file takes the reader down, hangs it or leaks in it.
#include "WorkbookFuzzRead.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString file = FuzzScratchFile(".xls");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    out.close();
    FuzzReadWorkbook(file, size);
    return 0;
}
