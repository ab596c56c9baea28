#include "component/export/KXExcel.h"

#include "component/export/ExcelSheetWriter.h"
#include "foundation/Decimal.h"
#include "foundation/MessageBoxes.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/DataSet.h"

#include <QFile>

namespace {

constexpr const char* kFillFailed = "Excel打开过程发生错误";

constexpr const char* kWorkbookFilter = "Excel 工作簿";

class EFillFailed : public std::exception {};

void check(bool written)
{
    if (!written)
        throw EFillFailed();
}

// A figure of a column shown at fixed places goes in as a number in that format, however long;
// anything else as its text.
bool writeValue(TExcelSheetWriter& sheet, int row, int column, const QString& text, int places)
{
    if (places >= 0)
        if (const std::optional<Decimal> number = Decimal::fromText(text.toStdString()))
            return sheet.writeNumber(row, column, number->toDouble(), places);
    return sheet.writeText(row, column, text, NeedsTextFormat(text));
}

// The places each column's figures are written at: as the caller says, else two for an amount.
QList<int> columnPlaces(const TDataSet& data, const TExcelFieldArray& fields)
{
    QList<int> places;
    for (const TExcelFieldName& field : fields) {
        const int index = field.name.isEmpty() ? -1 : data.fieldIndex(field.name);
        places << (field.places >= 0 || index < 0 ? field.places : AmountPlaces(data.fieldDef(index)));
    }
    return places;
}

// Lays the export out on the sheet.
void fillSheet(TExcelSheetWriter& sheet, TDataSet& data, bool numbered, const TExcelFieldArray& fields,
               const TExcelFieldArray& titles, const TExcelFieldArray& footers)
{
    // Titles: a labelled item takes two rows, so the header goes below the lowest title row.
    int headerRow = 1;
    for (int i = 0; i < titles.size(); ++i) {
        const TExcelFieldName& item = titles[i];
        if (item.name.isEmpty())
            continue;
        if (item.caption.isEmpty()) {
            check(sheet.writeText(1, i + 1, item.name, NeedsTextFormat(item.name)));
            headerRow = std::max(headerRow, 2);
        } else {
            check(sheet.writeText(1, i + 1, item.caption, false));
            check(sheet.writeText(2, i + 1, item.name, NeedsTextFormat(item.name)));
            headerRow = 3;
        }
    }

    const int shift = numbered ? 1 : 0;
    const QList<int> places = columnPlaces(data, fields);
    if (numbered)
        check(sheet.writeText(headerRow, 1, "序号", false));
    for (int j = 0; j < fields.size(); ++j) {
        check(sheet.writeText(headerRow, j + 1 + shift, fields[j].caption, false));
        if (fields[j].width > 0)
            check(sheet.setColumnWidth(j + 1 + shift, fields[j].width));
    }

    int row = headerRow + 1;
    int number = 0;
    for (data.first(); !data.eof(); data.next(), ++row) {
        if (numbered)
            check(sheet.writeNumber(row, 1, ++number));
        for (int j = 0; j < fields.size(); ++j) {
            if (fields[j].name.isEmpty())
                continue;
            const QString text = data.fieldByName(fields[j].name).asString().trimmed();
            check(writeValue(sheet, row, j + 1 + shift, text, places[j]));
        }
    }

    // Footers start in the row after the last data row, each under the column of the same place,
    // so they move right with the numbering column.
    for (int k = 0; k < footers.size(); ++k) {
        const TExcelFieldName& item = footers[k];
        if (item.name.isEmpty())
            continue;
        const int column = k + 1 + shift;
        int valueRow = row;
        if (!item.caption.isEmpty()) {
            check(sheet.writeText(row, column, item.caption, false));
            valueRow = row + 1;
        }
        // A footer under an amount is an amount.
        check(writeValue(sheet, valueRow, column, item.name, item.places >= 0 ? item.places : places.value(k, -1)));
    }
}

}  // namespace

bool NeedsTextFormat(const QString& text)
{
    return text.size() > 10 || ((text.size() == 9 || text.size() == 10) && !text.contains('.'));
}

TKXExcel::TKXExcel(QObject* parent) : QObject(parent) { setObjectName("KXExcel"); }

void TKXExcel::Export(const TExcelFieldArray& fields, const TExcelFieldArray& titles, const TExcelFieldArray& footers)
{
    if (!DataSet || !DataSet->isActive()) {
        ShowInfoBox("没有数据源");
        return;
    }
    if (ReportName.trimmed().isEmpty()) {
        ShowInfoBox("没有报表名称");
        return;
    }
    if (DataSet->recordCount() <= 0) {
        ShowInfoBox("没有数据");
        return;
    }
    // Where the user can find it again: the private temporary folder goes when the program ends.
    const QString file = ChooseExportFile(DefaultExportFile(ReportName, "xlsx"), kWorkbookFilter);
    if (file.isEmpty())
        return;
    TExcelSheetWriter sheet(file, ReportName);
    if (!sheet.isOpen()) {
        ShowInfoBox(kFillFailed);
        return;
    }
    try {
        fillSheet(sheet, *DataSet, ID, fields, titles, footers);
        check(sheet.close());
    } catch (const std::exception&) {
        // No half-written workbook is left behind under the name the user chose.
        sheet.close();
        QFile::remove(file);
        ShowInfoBox(kFillFailed);
        return;
    }
    m_lastFile = file;
    if (sheet.cutTexts() > 0)
        ShowInfoBox(QString("有%1个单元格的文本超过%2个字符，导出时只写入了前%2个字符")
                        .arg(sheet.cutTexts())
                        .arg(TExcelSheetWriter::kMaxCellText));
    ShowExportedFile(file);
}
