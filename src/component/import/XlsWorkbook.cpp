#include "component/import/IsolatedRun.h"
#include "component/import/WorkbookReader.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <freexl.h>

// freexl crashes on some damaged files (it frees what it never allocated, reads past its own
// buffers), so everything it does runs in a child process (IsolatedRun) that streams back what
// it read as records: a tag byte, then length-prefixed fields. A child that dies is a damaged file.

namespace {

constexpr char kName = 'N';
constexpr char kCell = 'C';
constexpr char kError = 'E';

void PutNumber(IsolatedOutput& out, quint32 value)
{
    const char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 24)};
    out.write(bytes, sizeof bytes);
}

void PutText(IsolatedOutput& out, const char* text, std::size_t size)
{
    PutNumber(out, static_cast<quint32>(size));
    out.write(text, size);
}

void PutText(IsolatedOutput& out, const QByteArray& text)
{
    PutText(out, text.constData(), static_cast<std::size_t>(text.size()));
}

void PutError(IsolatedOutput& out, const QString& reason)
{
    out.write(&kError, 1);
    PutText(out, reason.toUtf8());
}

// The records of a child, read back; a record cut short is a damaged stream.
class RecordStream {
public:
    explicit RecordStream(const QByteArray& bytes) : m_bytes(bytes) {}
    bool atEnd() const { return m_at >= m_bytes.size(); }
    char tag() { return m_bytes[m_at++]; }
    quint32 number()
    {
        need(4);
        quint32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<uchar>(m_bytes.at(m_at + i));
        m_at += 4;
        return value;
    }
    QString text()
    {
        const qsizetype size = number();
        need(size);
        const QString value = QString::fromUtf8(m_bytes.constData() + m_at, size);
        m_at += size;
        return value;
    }

private:
    void need(qsizetype size) const
    {
        if (size > m_bytes.size() - m_at)
            throw EWorkbookError("Excel文件已损坏");
    }
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

// In the child: opens the file, or writes why not. The handle is never closed: the child ends.
const void* OpenInChild(const QByteArray& path, IsolatedOutput& out)
{
    const void* handle = nullptr;
    const int opened = freexl_open(path.constData(), &handle);
    if (opened != FREEXL_OK) {
        // An encrypted .xlsx is a compound file without a workbook stream, too.
        PutError(out, opened == FREEXL_BIFF_WORKBOOK_NOT_FOUND ? "文件有密码保护或不是Excel文件" : "Excel文件已损坏");
        return nullptr;
    }
    unsigned int protection = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &protection) == FREEXL_OK && protection == FREEXL_BIFF_OBFUSCATED) {
        PutError(out, "Excel文件有密码保护");
        return nullptr;
    }
    return handle;
}

void WriteSheetNames(const QByteArray& path, IsolatedOutput& out)
{
    const void* handle = OpenInChild(path, out);
    if (!handle)
        return;
    unsigned int count = 0;
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
    if (count > kWorkbookMaxSheets) {
        PutError(out, WorkbookTooManySheetsText());
        return;
    }
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name);
        out.write(&kName, 1);
        PutText(out, name ? name : "", name ? std::strlen(name) : 0);
    }
}

QByteArray CellText(const FreeXL_CellValue& value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        return QByteArray::number(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return WorkbookNumberText(value.value.double_value).toUtf8();
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QByteArray(value.value.text_value ? value.value.text_value : "");
    default:
        return {};
    }
}

void WriteSheetCells(const QByteArray& path, int index, IsolatedOutput& out)
{
    const void* handle = OpenInChild(path, out);
    if (!handle)
        return;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(index)) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        PutError(out, "Excel文件已损坏");
        return;
    }
    // A damaged dimension record can claim four billion rows of no columns: the rows are checked
    // on their own, and a sheet of no columns has nothing to walk.
    try {
        if (rows > 0 || columns > 0)
            CheckWithinSheet(std::max(static_cast<long long>(rows) - 1, 0LL),
                             std::max(static_cast<long long>(columns) - 1, 0LL));
    } catch (const EWorkbookError& e) {
        PutError(out, e.Reason);
        return;
    }
    if (columns == 0)
        return;
    // The child stops where the reader would refuse, so that what it sends stays bounded too;
    // the reader checks the same bounds again as it keeps the cells.
    qsizetype cells = 0;
    qsizetype bytes = 0;
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK) {
                PutError(out, "Excel文件已损坏");
                return;
            }
            const QByteArray text = CellText(value);
            if (text.isEmpty())
                continue;
            if (row > static_cast<unsigned int>(kWorkbookMaxDataRows)) {
                if (text.trimmed().isEmpty())
                    continue;
                PutError(out, WorkbookTooManyRowsText());
                return;
            }
            bytes += text.size();
            if (++cells > kWorkbookMaxSheetCells || bytes > 3 * kWorkbookMaxSheetChars) {
                PutError(out, cells > kWorkbookMaxSheetCells ? WorkbookTooManyCellsText() : WorkbookTooMuchTextText());
                return;
            }
            out.write(&kCell, 1);
            PutNumber(out, row);
            PutNumber(out, column);
            PutText(out, text);
        }
    }
}

// Runs one child's work and reads its records; `onRecord` takes each record but an error.
template <typename OnRecord>
void RunChild(const std::function<void(IsolatedOutput&)>& work, OnRecord onRecord)
{
    const IsolatedResult result = RunIsolated(work);
    if (!result.completed)
        throw EWorkbookError("Excel文件已损坏");
    RecordStream records(result.output);
    while (!records.atEnd()) {
        const char tag = records.tag();
        if (tag == kError)
            throw EWorkbookError(records.text());
        onRecord(tag, records);
    }
}

class XlsWorkbook : public WorkbookReader {
public:
    XlsWorkbook(QByteArray path, QStringList names) : m_path(std::move(path)), m_names(std::move(names)) {}

    QStringList sheetNames() const override { return m_names; }

    WorkbookSheet readSheet(int index) override
    {
        WorkbookSheet sheet;
        if (index < 0 || index >= m_names.size())
            throw EWorkbookError("Excel文件里没有这个工作表");
        sheet.name = m_names[index];
        const QByteArray path = m_path;
        RunChild([path, index](IsolatedOutput& out) { WriteSheetCells(path, index, out); },
                 [&sheet](char tag, RecordStream& records) {
                     if (tag != kCell)
                         throw EWorkbookError("Excel文件已损坏");
                     const quint32 row = records.number();
                     const quint32 column = records.number();
                     sheet.addCell(static_cast<int>(std::min<quint32>(row, kWorkbookMaxRows)),
                                   static_cast<int>(std::min<quint32>(column, kWorkbookMaxColumns)), records.text());
                 });
        sheet.finish();
        return sheet;
    }

private:
    QByteArray m_path;
    QStringList m_names;
};

}  // namespace

std::unique_ptr<WorkbookReader> OpenXlsWorkbook(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    QStringList names;
    RunChild([path](IsolatedOutput& out) { WriteSheetNames(path, out); },
             [&names](char tag, RecordStream& records) {
                 if (tag != kName)
                     throw EWorkbookError("Excel文件已损坏");
                 names << records.text();
             });
    return std::make_unique<XlsWorkbook>(path, names);
}
