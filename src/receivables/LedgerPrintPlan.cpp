/*
 * Chooses which ledger columns reach the paper and what each slot of a row holds.
 * ArrangeLedgerPrintColumns makes the layout, and the value and total functions look columns up
 * through its indexes, so they need the same column list it was made from.
 */
#include "receivables/LedgerPrintPlan.h"

#include "foundation/Money.h"

namespace {

bool isReading(LedgerColumnKind kind) { return kind == LedgerColumnKind::PriorReading || kind == LedgerColumnKind::Reading; }

}  // namespace

bool LedgerColumnPrints(const LedgerColumn& column, const LedgerOptions& options)
{
    if (!options.showReadings && !options.showUsage)
        return true;
    switch (column.kind) {
    case LedgerColumnKind::PriorReading:
    case LedgerColumnKind::Reading:
        return options.printReadings && options.showReadings;
    case LedgerColumnKind::Usage:
        return options.printUsage && options.showUsage;
    case LedgerColumnKind::Amount:
        return !column.meteredItem || options.printAmount;
    }
    return false;
}

LedgerPrintLayout ArrangeLedgerPrintColumns(const QList<LedgerColumn>& columns, const LedgerOptions& options,
                                            int slotCount)
{
    LedgerPrintLayout layout;
    int printed = 0;
    for (int i = 0; i < columns.size(); ++i) {
        if (!LedgerColumnPrints(columns[i], options))
            continue;
        if (printed < slotCount) {
            layout.placed.push_back({i, columns[i].caption});
            if (printed == slotCount - 1)
                layout.otherChargesStart = i;
        } else {
            // Each further column overwrites the last slot again. Eight printable columns, 0 to 7,
            // in six slots leave 0 to 4 in place and give slot 5 the sum from column 5.
            layout.placed.back() = {-1, kOtherChargesCaption};
        }
        ++printed;
    }
    // An exact fit has set the start too, though its last slot still shows a real column.
    if (printed <= slotCount)
        layout.otherChargesStart = -1;
    return layout;
}

Decimal LedgerSlotValue(const LedgerPrintLayout& layout, int slot, const QList<LedgerColumn>& columns,
                        const QList<Decimal>& cells)
{
    const LedgerPrintSlot& at = layout.placed.at(slot);
    if (at.column >= 0)
        return cells.value(at.column);
    Decimal sum;
    // Tests the kind only: readings and usage stay out, while amounts the options keep from
    // printing are counted.
    for (int i = layout.otherChargesStart; i >= 0 && i < columns.size(); ++i)
        if (columns[i].kind == LedgerColumnKind::Amount)
            sum += cells.value(i);
    return sum;
}

QString FormatLedgerPrintTotal(const LedgerPrintLayout& layout, int slot, const QList<LedgerColumn>& columns,
                               const Decimal& total)
{
    const LedgerPrintSlot& at = layout.placed.at(slot);
    // The index test comes first because "其他费用" has column -1, which columns.at must not receive.
    if (at.caption.isEmpty() || (at.column >= 0 && isReading(columns.at(at.column).kind)))
        return {};
    return FormatMoneyText(2, false, total);
}
