#include "component/import/WorkbookReader.h"

#include <QFile>
#include <freexl.h>

namespace {

class XlsWorkbook : public WorkbookReader {
public:
    explicit XlsWorkbook(const void* handle) : m_handle(handle)
    {
        unsigned int count = 0;
        freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &count);
        for (unsigned int i = 0; i < count; ++i) {
            const char* name = nullptr;
            freexl_get_worksheet_name(m_handle, static_cast<unsigned short>(i), &name);
            m_names << QString::fromUtf8(name ? name : "");
        }
    }
    ~XlsWorkbook() override { freexl_close(m_handle); }

    QStringList sheetNames() const override { return m_names; }

    WorkbookSheet readSheet(int index) override
    {
        WorkbookSheet sheet;
        if (index < 0 || index >= m_names.size())
            throw EWorkbookError("Excel文件里没有这个工作表");
        sheet.name = m_names[index];
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(index)) != FREEXL_OK ||
            freexl_worksheet_dimensions(m_handle, &rows, &columns) != FREEXL_OK)
            throw EWorkbookError("Excel文件已损坏");
        if (rows > 0 && columns > 0)
            CheckWithinSheet(static_cast<long long>(rows) - 1, static_cast<long long>(columns) - 1);
        for (unsigned int row = 0; row < rows; ++row) {
            for (unsigned short column = 0; column < columns; ++column) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(m_handle, row, column, &value) != FREEXL_OK)
                    throw EWorkbookError("Excel文件已损坏");
                QString text = cellText(value);
                if (!text.isEmpty())
                    sheet.addCell(static_cast<int>(row), column, std::move(text));
            }
        }
        sheet.finish();
        return sheet;
    }

private:
    static QString cellText(const FreeXL_CellValue& value)
    {
        switch (value.type) {
        case FREEXL_CELL_INT:
            return QString::number(value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return WorkbookNumberText(value.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return QString::fromUtf8(value.value.text_value ? value.value.text_value : "");
        default:
            return {};
        }
    }

    const void* m_handle;
    QStringList m_names;
};

}  // namespace

std::unique_ptr<WorkbookReader> OpenXlsWorkbook(const QString& fileName)
{
    const void* handle = nullptr;
    const int opened = freexl_open(QFile::encodeName(fileName).constData(), &handle);
    if (opened != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        // An encrypted .xlsx is a compound file without a workbook stream, too.
        if (opened == FREEXL_BIFF_WORKBOOK_NOT_FOUND)
            throw EWorkbookError("文件有密码保护或不是Excel文件");
        throw EWorkbookError("Excel文件已损坏");
    }
    unsigned int protection = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &protection) == FREEXL_OK && protection == FREEXL_BIFF_OBFUSCATED) {
        freexl_close(handle);
        throw EWorkbookError("Excel文件有密码保护");
    }
    return std::make_unique<XlsWorkbook>(handle);
}
