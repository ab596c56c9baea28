#pragma once
// Stored-side rules of the month ledger's rows: the status as stored, the audited records a row
// covers and the condition that lists them, and the two writes of the ledger window, its audit
// and its delete, which take the type's ledger lock as every posting into its months does.

#include "foundation/CodedTree.h"

#include <QDate>
#include <QString>

class TKXQuery;

// A month row: its first-level type and its month text.
struct LedgerRowKey {
    QString typeId;
    QString month;
};

// The query's current row as it was read.
LedgerRowKey LedgerRowKeyOf(TKXQuery& rows);

// STATUS of the row of the query's current MONEY_TYPE_ID and MONEY_MONTH; empty when not stored.
QString StoredLedgerStatus(TKXQuery& rows);

// The audited records of the row's type and every type below it dated within its range, on
// alias "A".
SqlCondition LedgerRecordsCondition(TKXQuery& rows);

// Whether any such record exists.
bool LedgerHasAuditedRecords(TKXQuery& rows);

// Writes `chosen` with the auditor and the date while the row is stored as `shown`. Its own
// transaction (a savepoint inside the caller's) holds the type's ledger lock, so no record's
// audit posts into the month while it closes. Empty when written; else the refusal, after the
// rollback, for the caller to show.
QString WriteLedgerRowStatus(const QString& connectionName, const LedgerRowKey& row, const QString& shown,
                             const QString& chosen, const QString& user, const QString& date);

// Deletes the row while it is stored unaudited and no audited record lies in its stored range,
// under the type's ledger lock, so that no audit posts into a month that goes meanwhile. Empty
// when deleted; else the refusal, after the rollback.
QString DeleteLedgerRow(const QString& connectionName, const LedgerRowKey& row);
