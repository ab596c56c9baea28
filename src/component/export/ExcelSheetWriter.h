#pragma once
// One worksheet of a new workbook file, written cell by cell through libxlsxwriter with rows and
// columns counted from 1. Texts go in as numbers when they read as one, unless the cell takes the
// text format.

#include <QString>
#include <map>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class TExcelSheetWriter {
public:
    TExcelSheetWriter(const QString& file, const QString& sheetName);
    ~TExcelSheetWriter();
    TExcelSheetWriter(const TExcelSheetWriter&) = delete;
    TExcelSheetWriter& operator=(const TExcelSheetWriter&) = delete;

    // False when the file or the sheet could not be started.
    bool isOpen() const { return m_sheet != nullptr; }

    // Each returns false on a write error; an empty text leaves the cell empty. A text longer than
    // a cell may hold is written cut at the limit and counted.
    bool writeText(int row, int column, const QString& text, bool asText);
    // `places` >= 0: shown in the number format of that many places ("0.00" for two).
    bool writeNumber(int row, int column, double value, int places = -1);
    bool setColumnWidth(int column, int width);

    // Writes the file; false on an error.
    bool close();

    // The texts cut at the limit of a cell so far.
    int cutTexts() const { return m_cutTexts; }

    // The most characters a cell holds.
    static constexpr int kMaxCellText = 32767;

    // The sheet name Excel accepts for a text: at most 31 characters, none of []:*?/\, not
    // beginning or ending with an apostrophe.
    static QString sheetNameFor(const QString& text);

private:
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_textFormat = nullptr;
    std::map<int, lxw_format*> m_placesFormats;
    bool m_ok = true;
    int m_cutTexts = 0;
};
