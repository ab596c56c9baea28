/*
 * Keeps one libxlsxwriter workbook with a single sheet open from the constructor until close(). A
 * failed cell write is returned to the caller and also kept in m_ok, so that close() reports it
 * even when the file itself is written. After close() both pointers are null: further writes
 * return false and a second close() does nothing, which lets the destructor call it at any time.
 */
#include "component/export/ExcelSheetWriter.h"

#include <QRegularExpression>

#include <xlsxwriter.h>

namespace {

constexpr int kMaxSheetName = 31;
constexpr uint8_t kTextFormatIndex = 49;  // the built-in number format "@"

// A plain number as a spreadsheet program reads one typed into a cell, thousands commas allowed.
bool readsAsNumber(const QString& text, double& value)
{
    // "1,234.5" reads as 1234.5 and ".5" as 0.5, while "1,23" and "1e5" stay texts. Each part of
    // the pattern is optional, so it also matches an empty text or a bare sign; the test below
    // turns those away first.
    static const QRegularExpression number(R"(^[+-]?(\d{1,3}(,\d{3})+|\d+)?(\.\d+)?$)");
    if (text.isEmpty() || text == "+" || text == "-" || !number.match(text).hasMatch())
        return false;
    bool ok = false;
    value = QString(text).remove(',').toDouble(&ok);
    return ok;
}

}  // namespace

TExcelSheetWriter::TExcelSheetWriter(const QString& file, const QString& sheetName)
{
    m_book = workbook_new(file.toUtf8().constData());
    if (!m_book)
        return;
    m_sheet = workbook_add_worksheet(m_book, sheetNameFor(sheetName).toUtf8().constData());
    m_textFormat = workbook_add_format(m_book);
    format_set_num_format_index(m_textFormat, kTextFormatIndex);
}

TExcelSheetWriter::~TExcelSheetWriter() { close(); }

namespace {

// The text cut to at most `length` characters, never inside a character written as two.
QString cutAt(const QString& text, int length)
{
    if (text.size() <= length)
        return text;
    QString cut = text.left(length);
    // The cut can fall between the two halves of a surrogate pair; the lone first half is dropped,
    // which leaves length - 1 units.
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

}  // namespace

QString TExcelSheetWriter::sheetNameFor(const QString& text)
{
    static const QRegularExpression forbidden(R"([\[\]:*?/\\])");
    static const QRegularExpression edgeApostrophes(R"(^'+|'+$)");
    // The apostrophes go after the cut, because the cut itself can bring one to the end: with an
    // apostrophe in place 31 the name ends up 30 long. A name left blank becomes "Sheet1".
    QString name = cutAt(QString(text).replace(forbidden, "_"), kMaxSheetName).remove(edgeApostrophes);
    return name.trimmed().isEmpty() ? QString("Sheet1") : name;
}

bool TExcelSheetWriter::writeText(int row, int column, const QString& text, bool asText)
{
    // An empty text writes nothing and counts as success as long as the sheet is open.
    if (!m_sheet || text.isEmpty())
        return m_sheet != nullptr;
    // libxlsxwriter counts from 0, so row 1, column 1 becomes 0, 0, the cell A1.
    const lxw_row_t r = static_cast<lxw_row_t>(row - 1);
    const lxw_col_t c = static_cast<lxw_col_t>(column - 1);
    double value = 0;
    lxw_error error;
    if (!asText && readsAsNumber(text, value)) {
        error = worksheet_write_number(m_sheet, r, c, value, nullptr);
    } else {
        const QString cell = cutAt(text, kMaxCellText);
        m_cutTexts += cell.size() < text.size() ? 1 : 0;
        error = worksheet_write_string(m_sheet, r, c, cell.toUtf8().constData(), asText ? m_textFormat : nullptr);
    }
    m_ok = m_ok && error == LXW_NO_ERROR;
    return error == LXW_NO_ERROR;
}

bool TExcelSheetWriter::writeNumber(int row, int column, double value, int places)
{
    if (!m_sheet)
        return false;
    lxw_format* format = nullptr;
    if (places >= 0) {
        // One format is made for each number of places and used again for later cells. The
        // reference points into the map, so assigning to it stores the new format; two places give
        // "0." and "00", that is "0.00".
        lxw_format*& kept = m_placesFormats[places];
        if (!kept) {
            kept = workbook_add_format(m_book);
            const QString pattern = places == 0 ? QString("0") : "0." + QString(places, u'0');
            format_set_num_format(kept, pattern.toLatin1().constData());
        }
        format = kept;
    }
    const lxw_error error = worksheet_write_number(m_sheet, static_cast<lxw_row_t>(row - 1),
                                                   static_cast<lxw_col_t>(column - 1), value, format);
    m_ok = m_ok && error == LXW_NO_ERROR;
    return error == LXW_NO_ERROR;
}

bool TExcelSheetWriter::setColumnWidth(int column, int width)
{
    if (!m_sheet)
        return false;
    const lxw_col_t c = static_cast<lxw_col_t>(column - 1);
    return worksheet_set_column(m_sheet, c, c, width, nullptr) == LXW_NO_ERROR;
}

bool TExcelSheetWriter::close()
{
    if (!m_book)
        return false;
    const lxw_error error = workbook_close(m_book);
    // workbook_close frees the workbook with its sheet even when it fails, so the pointers are
    // dropped whatever it returned.
    m_book = nullptr;
    m_sheet = nullptr;
    return error == LXW_NO_ERROR && m_ok;
}
