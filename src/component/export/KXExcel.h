#pragma once
// Copies the rows of an open dataset into a new workbook (.xlsx, written with libxlsxwriter) where
// the user chooses, and opens it with the desktop's spreadsheet program: title items above the
// table, a header row of captions, an optional numbering column "序号", the rows, and footer items
// below, footer item k under column item k.

#include "component/export/ExportFiles.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class TDataSet;

// One column, title item or footer item of an export.
struct TExcelFieldName {
    QString name;     // columns: the dataset's field (empty: a caption without data); items: the value
    QString caption;  // columns: the header caption; items: the label, may be empty
    int width = 0;    // columns: width in characters, 0 for the sheet's default
    // A figure shown at this many places, written as a number in that format; -1: two for an
    // amount column (by its field's name), any other value by what its text reads as.
    int places = -1;
};
using TExcelFieldArray = QList<TExcelFieldName>;

// Whether a cell text is stored as text, so that long codes and numbers keep their digits: longer
// than 10 characters, or of 9 or 10 without ".". Shorter texts that read as numbers become numbers.
bool NeedsTextFormat(const QString& text);

// Opens a written workbook; false when the desktop has no program for it. Tests replace it.
using OpenWorkbookHook = FileOpener;
inline OpenWorkbookHook SetOpenWorkbookHook(OpenWorkbookHook hook) { return SetFileOpener(std::move(hook)); }

class TKXExcel : public QObject {
    Q_OBJECT
public:
    explicit TKXExcel(QObject* parent = nullptr);

    TDataSet* DataSet = nullptr;
    QString ReportName;  // the worksheet's name; must not be blank
    bool ID = false;     // a numbering column first

    // Reports every problem itself in an information box.
    void Export(const TExcelFieldArray& fields, const TExcelFieldArray& titles, const TExcelFieldArray& footers);

    // The workbook the last export wrote; empty before the first.
    const QString& lastFile() const { return m_lastFile; }

private:
    QString m_lastFile;
};
