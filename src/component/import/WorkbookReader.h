#pragma once
// Reading workbooks behind one interface: .xls through freexl, .xlsx through libzip and an XML
// stream reader. The kind is told by the file's first bytes, not by its name. A sheet is read whole
// as the texts of its cells, as a spreadsheet shows them: whole numbers without ".0", dates as
// "yyyy-MM-dd", TRUE and FALSE, empty cells as empty texts.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

// Why a workbook cannot be read, in words for the user.
class EWorkbookError : public std::runtime_error {
public:
    explicit EWorkbookError(const QString& reason) : std::runtime_error(reason.toStdString()), Reason(reason) {}
    QString Reason;
};

struct WorkbookSheet {
    QString name;
    int columnCount = 0;
    QList<QStringList> rows;  // each row has columnCount texts; trailing empty rows are dropped
};

class WorkbookReader {
public:
    virtual ~WorkbookReader() = default;
    virtual QStringList sheetNames() const = 0;
    // Throws EWorkbookError when the sheet's cells cannot be read.
    virtual WorkbookSheet readSheet(int index) = 0;
};

// Opens the workbook; throws EWorkbookError for a file that is missing, empty, damaged,
// password-protected or no workbook at all.
std::unique_ptr<WorkbookReader> OpenWorkbook(const QString& fileName);

// The texts of cells as the readers give them; shared by both.
QString WorkbookNumberText(double value);
// Serial day numbers of the 1900 (or 1904) date system as "yyyy-MM-dd", with " hh:mm:ss" when the
// number has a time of day.
QString WorkbookDateText(double serial, bool from1904 = false);
