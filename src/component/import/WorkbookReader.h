#pragma once
// Reading workbooks behind one interface: .xls through freexl, .xlsx through libzip and an XML
// stream reader. The kind is told by the file's first bytes, not by its name. A sheet is read whole
// as the texts of its cells, as a spreadsheet shows them: whole numbers without ".0", dates as
// "yyyy-MM-dd", times of day as "hh:mm:ss", empty cells as empty texts; booleans as 1 and 0, the
// one form both kinds of file give (an .xls reader sees a boolean only as its number). A sheet larger than a spreadsheet can
// hold is refused.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// Why a workbook cannot be read, in words for the user.
class EWorkbookError : public std::runtime_error {
public:
    explicit EWorkbookError(const QString& reason) : std::runtime_error(reason.toStdString()), Reason(reason) {}
    QString Reason;
};

// The largest sheet a workbook may hold; a reference beyond it marks the file as damaged or
// hostile, and it is refused before anything is allocated for it.
inline constexpr int kWorkbookMaxRows = 1048576;
inline constexpr int kWorkbookMaxColumns = 16384;

// Throws EWorkbookError for a place outside the largest sheet.
void CheckWithinSheet(long long row, long long column);

// A cell holds at most this many characters, as the workbook format allows; a longer text marks
// the file as damaged or hostile.
inline constexpr int kWorkbookMaxCellChars = 32767;
// Throws EWorkbookError for a cell text longer than that; `place` names the cell, if known.
void CheckCellLength(const QString& text, const QString& place = {});
inline constexpr const char* kWorkbookTextTooLong = "Excel文件里有超过32767个字符的文本，不能读取";

// The shared strings of a workbook are kept whole while its sheets are read: bounded in number
// and in characters, far beyond what an import needs, so that a small file cannot unpack into
// gigabytes of them.
inline constexpr qsizetype kWorkbookMaxSharedStrings = 2'000'000;
inline constexpr qsizetype kWorkbookMaxSharedChars = 32'000'000;

// What a sheet may hold for an import, which is all the workbooks are read for: a project takes
// at most 999 rooms, so ten thousand rows under the header are far more than any import needs.
// A sheet with a text past them, or with more cells or characters than these, is refused rather
// than read in part, so memory stays bounded whatever a small file unpacks to.
inline constexpr int kWorkbookMaxDataRows = 10'000;
inline constexpr qsizetype kWorkbookMaxSheetCells = 500'000;
inline constexpr qsizetype kWorkbookMaxSheetChars = 16'000'000;
// Sheet entries and the archive's relations, and cell formats (a spreadsheet has at most 64000).
inline constexpr qsizetype kWorkbookMaxSheets = 4096;
inline constexpr qsizetype kWorkbookMaxRelations = 2 * kWorkbookMaxSheets;
inline constexpr qsizetype kWorkbookMaxStyles = 65'536;
// The sentences of those refusals.
QString WorkbookTooManyRowsText();
QString WorkbookTooManyCellsText();
QString WorkbookTooMuchTextText();
QString WorkbookTooManySheetsText();
QString WorkbookTooManyRelationsText();
QString WorkbookTooManyStylesText();

// The cells of a sheet that hold a text, so that memory follows what the file holds, not its
// largest reference. Rows and columns count from 0; the first row is the header row.
class WorkbookSheet {
public:
    QString name;

    // Up to the last row and column holding a text.
    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }
    // The text of a cell; empty for one the file leaves out.
    QString cell(int row, int column) const;
    // The row's texts, columnCount() of them.
    QStringList rowTexts(int row) const;
    // True when every cell of the row is empty or blanks.
    bool rowIsBlank(int row) const;

    // For readers: a cell with a text, in any order; a later one at the same place replaces the
    // earlier at once, so a cell written many times is kept once. Throws EWorkbookError for a
    // place outside the largest sheet and for a sheet past the import's bounds above (blanks past
    // the last row an import reads are not kept). finish() puts the cells in order once all are
    // added.
    void addCell(int row, int column, QString text);
    void finish();
    // A sheet of the given rows, as a caller builds one by hand.
    static WorkbookSheet FromRows(const QList<QStringList>& rows);

private:
    struct Cell {
        int row;
        int column;
        QString text;
    };
    // The cells of a row, in column order.
    std::pair<const Cell*, const Cell*> rowCells(int row) const;

    static quint64 placeKey(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

    std::vector<Cell> m_cells;  // by row, then column, once finished
    bool m_inOrder = true;
    // Where each place's cell stands, kept from the first cell out of order on (in order, no
    // place comes twice).
    QHash<quint64, size_t> m_places;
    int m_rowCount = 0;
    int m_columnCount = 0;
    qsizetype m_chars = 0;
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
// number has a time of day; a time of day alone (a serial below one) as "hh:mm:ss", as a
// spreadsheet shows a time cell.
QString WorkbookDateText(double serial, bool from1904 = false);
