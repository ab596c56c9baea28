#pragma once
// The print of a ledger: the portrait layout (6 charge slots, 35 rows a page) or the landscape
// one (10 slots, 22 rows), the slot plan of the options, the running number, the address, the
// slots and the row total, and a totals row under the last row.

#include "component/print/ListReport.h"
#include "receivables/LedgerPrintPlan.h"

class TDataSet;

struct LedgerPrintRequest {
    TDataSet* rows = nullptr;         // the ledger's rows: CLIENT_ROOM_ADD, SUM_DATA1.., SUM_DATA35
    QList<LedgerColumn> columns;
    LedgerOptions options;
    bool landscape = false;
    QString title;
    QString company;
};

TListReport LedgerPrintReport(const LedgerPrintRequest& request);

// The paper remembered under "RepMoneyAccountList": 1 landscape, anything else portrait.
inline constexpr const char* kLedgerPaperKey = "RepMoneyAccountList";
bool LedgerPrintsLandscape();
