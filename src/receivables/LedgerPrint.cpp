/*
 * Turns a ledger's rows into a list report: the cells are read once as decimals, the print plan
 * assigns ledger columns to slots, each slot is totalled, and a callback formats the figures when
 * the report asks for them. That callback shares ownership of the layout, cells and columns, since
 * it outlives the call that builds it. It holds the data set by plain pointer, so the data set
 * must live, with its rows unchanged, as long as the report is used.
 */
#include "receivables/LedgerPrint.h"

#include "foundation/Money.h"
#include "foundation/Settings.h"
#include "framework/dataset/DataSet.h"

#include <memory>

namespace {

// With every slot drawn, the widths come to 10 + 45 + 6 × 19 + 21 = 190 mm in portrait and 10 + 50
// + 10 × 19 + 27 = 277 mm in landscape.
constexpr double kNumberMm = 10;
constexpr double kSlotMm = 19;
constexpr double kPortraitAddressMm = 45;
constexpr double kLandscapeAddressMm = 50;
constexpr double kTotalMm = 21;
constexpr double kLandscapeTotalMm = 27;

// The ledger's cells as numbers, read once for the placed and the totals.
struct LedgerCells {
    QList<QList<Decimal>> rows;  // by row, then ledger column
    QList<Decimal> totals;       // the row totals
};

LedgerCells readCells(TDataSet& data, int columnCount)
{
    LedgerCells cells;
    QList<int> fields;
    for (int i = 0; i < columnCount; ++i)
        fields << data.fieldIndex(LedgerColumnField(i));
    const int total = data.fieldIndex(kLedgerTotalField);
    // A field the data set lacks yields a default Decimal instead of being skipped, so positions
    // in a row keep matching the ledger column indexes.
    const auto number = [&](int row, int field) {
        return field < 0 ? Decimal() : MoneyTextToDecimal(data.cellValue(row, field).toString());
    };
    for (int row = 0; row < data.recordCount(); ++row) {
        QList<Decimal> values;
        for (int field : fields)
            values << number(row, field);
        cells.rows << values;
        cells.totals << number(row, total);
    }
    return cells;
}

}  // namespace

bool LedgerPrintsLandscape() { return ReadRegIntString(kLedgerPaperKey) == "1"; }

TListReport LedgerPrintReport(const LedgerPrintRequest& request)
{
    TListReport report;
    report.title = request.title;
    report.subtitle = request.company;
    report.orientation = request.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    report.rowsPerPage = request.landscape ? 22 : 35;
    report.headHeightMm = 11;
    report.dataSet = request.rows;
    const int slotCount = request.landscape ? kLandscapeLedgerSlots : kPortraitLedgerSlots;
    const auto layout = std::make_shared<LedgerPrintLayout>(
        ArrangeLedgerPrintColumns(request.columns, request.options, slotCount));
    const auto cells = std::make_shared<LedgerCells>(readCells(*request.rows, static_cast<int>(request.columns.size())));
    const auto columns = std::make_shared<QList<LedgerColumn>>(request.columns);

    report.columns.push_back({{}, "序号", kNumberMm, Qt::AlignCenter, true});
    report.columns.push_back({"CLIENT_ROOM_ADD", "物业地址", request.landscape ? kLandscapeAddressMm : kPortraitAddressMm,
                              Qt::AlignLeft | Qt::AlignVCenter, false});
    // The running number and the address come first, so report column 2 is slot 0. The summary
    // starts with two entries for the same reason and must stay in step with the report's columns.
    constexpr int kFirstSlotColumn = 2;
    QStringList summary{QString(), "合计："};
    // Slots the plan leaves unused still get a blank column and an empty summary entry, which
    // keeps the table's width constant.
    for (int slot = 0; slot < slotCount; ++slot) {
        TListReportColumn column{{}, {}, kSlotMm, Qt::AlignRight | Qt::AlignVCenter, false};
        QString total;
        if (slot < layout->placed.size()) {
            const LedgerPrintSlot& at = layout->placed[slot];
            column.caption = at.caption;
            if (at.column >= 0)
                column.fieldName = LedgerColumnField(at.column);
            Decimal sum;
            for (const QList<Decimal>& row : cells->rows)
                sum += LedgerSlotValue(*layout, slot, *columns, row);
            total = FormatLedgerPrintTotal(*layout, slot, *columns, sum);
        }
        summary << total;
        report.columns.push_back(column);
    }
    report.columns.push_back({kLedgerTotalField, "合计金额", request.landscape ? kLandscapeTotalMm : kTotalMm,
                              Qt::AlignRight | Qt::AlignVCenter, false});
    // Every figure at the two places the ledger's grid shows, an empty cell empty; "其他费用" is a
    // sum of several columns.
    QList<int> fields;
    for (const TListReportColumn& column : report.columns)
        fields << (column.fieldName.isEmpty() ? -1 : request.rows->fieldIndex(column.fieldName));
    const TDataSet* rows = request.rows;
    report.cellText = [layout, cells, columns, rows, fields](int row, int column) -> std::optional<QString> {
        const auto twoPlaces = [](const Decimal& value) { return QString::fromStdString(value.toFixed(2)); };
        const int slot = column - kFirstSlotColumn;
        // This test must come before the field lookup: the "其他费用" slot has no field, so it would
        // otherwise end as no value.
        if (slot >= 0 && slot < layout->placed.size() && layout->placed[slot].column < 0)
            return twoPlaces(LedgerSlotValue(*layout, slot, *columns, cells->rows.at(row)));
        const int field = fields.value(column, -1);
        if (column < kFirstSlotColumn || field < 0)
            return std::nullopt;
        const QVariant value = rows->cellValue(row, field);
        // A NULL cell gives an empty text, not "0.00"; this differs from nullopt, which supplies
        // no text at all.
        return value.isNull() ? QString() : twoPlaces(MoneyTextToDecimal(value.toString()));
    };
    Decimal total;
    // Summed from the row totals, not from the slots: those totals include amounts the options
    // keep off the paper, so the slot totals may add up to less.
    for (const Decimal& value : cells->totals)
        total += value;
    summary << FormatMoneyText(2, false, total);
    report.summary = summary;
    return report;
}
