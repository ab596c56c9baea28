#pragma once
// What both workbook fuzz targets do with a file: open it and read every sheet, each read sheet
// checked against the limits of a sheet. A refusal (EWorkbookError) is a right answer; anything
// else thrown, or a sheet past the limits, aborts.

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

inline void FuzzReadWorkbook(const QString& file)
{
    try {
        std::unique_ptr<WorkbookReader> book = OpenWorkbook(file);
        for (int i = 0; i < book->sheetNames().size(); ++i) {
            try {
                const WorkbookSheet sheet = book->readSheet(i);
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
