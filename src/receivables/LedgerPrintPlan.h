#pragma once
// Which ledger columns a print shows: the printable columns in order take the placed of the
// layout; when there are more than the slots, the last slot becomes "其他费用", the sum of the
// row's amount columns from the column that took the last slot onwards.

#include "foundation/Decimal.h"
#include "receivables/LedgerOptions.h"

#include <QList>
#include <QString>

inline constexpr int kPortraitLedgerSlots = 6;
inline constexpr int kLandscapeLedgerSlots = 10;
inline constexpr const char* kOtherChargesCaption = "其他费用";

struct LedgerPrintSlot {
    int column = -1;            // the ledger column shown; -1 for "其他费用"
    QString caption;
};

struct LedgerPrintLayout {
    QList<LedgerPrintSlot> placed;  // as many as are used, at most the layout's count
    int otherChargesStart = -1;    // the ledger column "其他费用" sums from; -1 when there is none
};

// Whether the column prints under the options: every column with both display options off; else
// readings and usage with their print option, the amount of a metered item with
// "打印计量仪表收费金额", the amount of an unmetered item always.
bool LedgerColumnPrints(const LedgerColumn& column, const LedgerOptions& options);

LedgerPrintLayout ArrangeLedgerPrintColumns(const QList<LedgerColumn>& columns, const LedgerOptions& options,
                                            int slotCount);

// A slot's value in a row, given the row's cells by ledger column (empty: a blank cell).
Decimal LedgerSlotValue(const LedgerPrintLayout& layout, int slot, const QList<LedgerColumn>& columns,
                        const QList<Decimal>& cells);

// The summary under a slot: empty for readings, else the total as money with two decimals.
QString FormatLedgerPrintTotal(const LedgerPrintLayout& layout, int slot, const QList<LedgerColumn>& columns,
                               const Decimal& total);
