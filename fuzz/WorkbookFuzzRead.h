#pragma once
// What both workbook fuzz targets do with a file: open it and read one sheet, as the import does
// with the sheet the clerk picks, and check it against the limits of a sheet. A refusal
// (EWorkbookError) is a right answer; anything else thrown, or a sheet past the limits, aborts.
// One sheet per input keeps a run bounded: an .xls sheet may rightly claim 65536 x 256 cells,
// which takes seconds to walk under the sanitizers, and a small file can name many such sheets.

#include "component/import/WorkbookReader.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <unistd.h>

inline QString FuzzScratchFile(const char* suffix)
{
    return QString("/tmp/tenemo-fuzz-%1%2").arg(getpid()).arg(QString::fromLatin1(suffix));
}

inline void FuzzReadWorkbook(const QString& file, std::size_t pick)
{
    try {
        std::unique_ptr<WorkbookReader> book = OpenWorkbook(file);
        const qsizetype count = book->sheetNames().size();
        if (count > 0) {
            try {
                const WorkbookSheet sheet = book->readSheet(static_cast<int>(pick % static_cast<std::size_t>(count)));
                if (sheet.rowCount() > kWorkbookMaxRows || sheet.columnCount() > kWorkbookMaxColumns)
                    std::abort();
                for (int row = 0; row < std::min(sheet.rowCount(), 4096); ++row)
                    sheet.rowIsBlank(row);
                if (sheet.rowCount() > 0 && sheet.rowTexts(sheet.rowCount() - 1).size() != sheet.columnCount())
                    std::abort();
            } catch (const EWorkbookError&) {
            }
        }
    } catch (const EWorkbookError&) {
    }
}
