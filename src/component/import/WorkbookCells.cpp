/*
 * Holds what the workbook readers share: turning numbers and dates into text, choosing a reader by
 * file content, the size limits with their messages, and the sheet's cell store. A sheet is filled
 * through addCell, then finish puts the cells in row and column order, and only then may the
 * lookups run, since they search by halves. While cells arrive in order no index is kept; the
 * first one out of order builds m_places, which finish drops again. Broken limits are thrown as
 * EWorkbookError.
 */
#include "component/import/WorkbookReader.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <cmath>

std::unique_ptr<WorkbookReader> OpenXlsxWorkbook(const QString& fileName);
std::unique_ptr<WorkbookReader> OpenXlsWorkbook(const QString& fileName);

QString WorkbookNumberText(double value)
{
    // The bound keeps the value well inside qint64 and within the whole numbers a double holds
    // exactly.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    // A small fraction is written out in its digits, not as an exponent, so that it reads as the
    // number it is wherever a typed number is read.
    if (std::isfinite(value) && value != 0 && std::fabs(value) < 1e-4 && std::fabs(value) >= 1e-15) {
        // Gives 15 significant digits: 0.00001234 has exponent -5, so it is written with 19 places
        // and trimmed back to "0.00001234".
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        QString text = QString::number(value, 'f', 14 - exponent);
        while (text.endsWith(u'0'))
            text.chop(1);
        return text;
    }
    // Fifteen digits hide binary rounding: 0.1 + 0.2 reads "0.3".
    return QString::number(value, 'g', 15);
}

QString WorkbookDateText(double serial, bool from1904)
{
    double days = std::floor(serial);
    // 45000.5 gives day 45000 and 43200 seconds, which reads "2023-03-15 12:00:00".
    int seconds = static_cast<int>(std::lround((serial - days) * 86400.0));
    // Rounding can reach a full day: 1.999999 gives 86400 seconds, which becomes day 2 at
    // midnight.
    if (seconds >= 86400) {
        days += 1;
        seconds -= 86400;
    }
    // The 1900 system counts a 29 February 1900 that never was: days from 1899-12-30 hold from
    // 1 March 1900 on.
    const QDate base = from1904 ? QDate(1904, 1, 1) : (days < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30));
    const QString time = QTime(0, 0).addSecs(seconds).toString("hh:mm:ss");
    // A serial with no whole day is a time alone: 0.25 reads "06:00:00".
    if (days == 0 && seconds != 0)
        return time;
    const QString text = base.addDays(static_cast<qint64>(days)).toString("yyyy-MM-dd");
    return seconds == 0 ? text : text + " " + time;
}

std::unique_ptr<WorkbookReader> OpenWorkbook(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EWorkbookError("文件不存在或不能读取");
    const QByteArray head = file.read(8);
    file.close();
    // The leading bytes decide, not the file name's extension, so a renamed workbook still reaches
    // the matching reader.
    if (head.startsWith("PK\x03\x04"))
        return OpenXlsxWorkbook(fileName);
    if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return OpenXlsWorkbook(fileName);
    if (head.isEmpty())
        throw EWorkbookError("文件是空的");
    throw EWorkbookError("文件不是Excel文件");
}

// Row and column count from 0, so the limits themselves are already outside. The wide type lets a
// caller test a number before narrowing it to int.
void CheckWithinSheet(long long row, long long column)
{
    if (row < 0 || row >= kWorkbookMaxRows || column < 0 || column >= kWorkbookMaxColumns)
        throw EWorkbookError(QString("工作表超出了%1行、%2列的范围").arg(kWorkbookMaxRows).arg(kWorkbookMaxColumns));
}

void CheckCellLength(const QString& text, const QString& place)
{
    // Counts UTF-16 units, as QString does; a text exactly at the limit passes.
    if (text.size() <= kWorkbookMaxCellChars)
        return;
    throw EWorkbookError(place.isEmpty()
                             ? QString(kWorkbookTextTooLong)
                             : QString("Excel文件的单元格%1超过%2个字符，不能读取").arg(place).arg(kWorkbookMaxCellChars));
}

QString WorkbookTooManyRowsText()
{
    return QString("Excel文件的工作表超过%1行物业资料，一个物业项目放不下，不能读取").arg(kWorkbookMaxDataRows);
}

QString WorkbookTooManyCellsText()
{
    return QString("Excel文件的工作表超过%1个有内容的单元格，不能读取").arg(kWorkbookMaxSheetCells);
}

QString WorkbookTooMuchTextText()
{
    return QString("Excel文件的工作表的文本超过%1个字符，不能读取").arg(kWorkbookMaxSheetChars);
}

QString WorkbookTooManySheetsText() { return QString("Excel文件的工作表超过%1个，不能读取").arg(kWorkbookMaxSheets); }

QString WorkbookTooManyRelationsText()
{
    return QString("Excel文件的部件关系超过%1条，不能读取").arg(kWorkbookMaxRelations);
}

QString WorkbookTooManyStylesText()
{
    return QString("Excel文件的单元格格式超过%1种，不能读取").arg(kWorkbookMaxStyles);
}

// Stores one cell, replacing the text if the place was already written. Works with cells in any
// order, but finish must follow before the sheet is read.
void WorkbookSheet::addCell(int row, int column, QString text)
{
    CheckWithinSheet(row, column);
    // Row 0 comes on top of the data rows, so the row with index kWorkbookMaxDataRows is still
    // taken. Blank cells beyond it are dropped and do not raise the row count.
    if (row > kWorkbookMaxDataRows) {
        if (!text.trimmed().isEmpty())
            throw EWorkbookError(WorkbookTooManyRowsText());
        return;
    }
    const auto countChars = [this](qsizetype added) {
        m_chars += added;
        if (m_chars > kWorkbookMaxSheetChars)
            throw EWorkbookError(WorkbookTooMuchTextText());
    };
    if (m_inOrder && !m_cells.empty()) {
        const Cell& last = m_cells.back();
        // After row 2, column 3, the cells (2, 4) and (3, 0) keep the order; (2, 3) or (1, 9) ends
        // it, and the cells stored so far are then indexed.
        if (last.row > row || (last.row == row && last.column >= column)) {
            m_inOrder = false;
            m_places.reserve(static_cast<qsizetype>(m_cells.size()) + 1);
            for (size_t i = 0; i < m_cells.size(); ++i)
                m_places.insert(placeKey(m_cells[i].row, m_cells[i].column), i);
        }
    }
    if (!m_inOrder) {
        const quint64 place = placeKey(row, column);
        if (const auto at = m_places.constFind(place); at != m_places.cend()) {
            // Only the difference is counted, and it may be negative: replacing 10 characters by 4
            // adds -6.
            countChars(text.size() - m_cells[*at].text.size());
            m_cells[*at].text = std::move(text);
            return;
        }
        // The index noted is the one the cell gets from push_back below.
        m_places.insert(place, m_cells.size());
    }
    // Tested after the replacement branch, so a full sheet still accepts new text for a place it
    // holds.
    if (static_cast<qsizetype>(m_cells.size()) >= kWorkbookMaxSheetCells)
        throw EWorkbookError(WorkbookTooManyCellsText());
    // Must come before the push, which moves the text away.
    countChars(text.size());
    m_cells.push_back({row, column, std::move(text)});
    m_rowCount = std::max(m_rowCount, row + 1);
    m_columnCount = std::max(m_columnCount, column + 1);
}

void WorkbookSheet::finish()
{
    if (m_inOrder)
        return;
    // Each place is there once: addCell replaced the earlier cell of a place written again.
    const auto before = [](const Cell& a, const Cell& b) { return a.row != b.row ? a.row < b.row : a.column < b.column; };
    std::sort(m_cells.begin(), m_cells.end(), before);
    // Sorting moves the cells, so the noted indexes no longer hold. With the flag set again, a
    // later addCell would rebuild them when needed.
    m_places = {};
    m_inOrder = true;
}

WorkbookSheet WorkbookSheet::FromRows(const QList<QStringList>& rows)
{
    WorkbookSheet sheet;
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                sheet.addCell(r, c, rows[r][c]);
    sheet.finish();
    // Rows and columns given by hand count even when their last cells are empty.
    sheet.m_rowCount = static_cast<int>(rows.size());
    // Takes the longest row: rows of 2 and 5 texts give 5 columns, even if the fifth is empty.
    for (const QStringList& row : rows)
        sheet.m_columnCount = std::max(sheet.m_columnCount, static_cast<int>(row.size()));
    return sheet;
}

// Returns the row's cells as a half-open range, with both ends equal for a row without cells. The
// pointers lead into m_cells and do not survive another addCell.
std::pair<const WorkbookSheet::Cell*, const WorkbookSheet::Cell*> WorkbookSheet::rowCells(int row) const
{
    const Cell* begin = m_cells.data();
    const Cell* end = begin + m_cells.size();
    const Cell* first = std::lower_bound(begin, end, row, [](const Cell& c, int r) { return c.row < r; });
    const Cell* last = std::upper_bound(first, end, row, [](int r, const Cell& c) { return r < c.row; });
    return {first, last};
}

// A missing cell and a stored empty one both give an empty text.
QString WorkbookSheet::cell(int row, int column) const
{
    const auto [first, last] = rowCells(row);
    const Cell* at = std::lower_bound(first, last, column, [](const Cell& c, int col) { return c.column < col; });
    return at != last && at->column == column ? at->text : QString();
}

QStringList WorkbookSheet::rowTexts(int row) const
{
    QStringList texts(m_columnCount);
    const auto [first, last] = rowCells(row);
    // m_columnCount is above the column of any stored cell, so the index stays inside the list;
    // gaps remain empty.
    for (const Cell* c = first; c != last; ++c)
        texts[c->column] = c->text;
    return texts;
}

bool WorkbookSheet::rowIsBlank(int row) const
{
    const auto [first, last] = rowCells(row);
    // A row without cells counts as blank, as all_of is true for an empty range.
    return std::all_of(first, last, [](const Cell& c) { return c.text.trimmed().isEmpty(); });
}
