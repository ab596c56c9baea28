#pragma once
// Stored-side rules of the month ledger's rows: the status as stored, the audited records a row
// covers, and the condition that lists them.

#include "foundation/CodedTree.h"

#include <QString>

class TKXQuery;

// STATUS of the row of the query's current MONEY_TYPE_ID and MONEY_MONTH; empty when not stored.
QString StoredLedgerStatus(TKXQuery& rows);

// The audited records of the row's type and every type below it dated within its range, on
// alias "A".
SqlCondition LedgerRecordsCondition(TKXQuery& rows);

// Whether any such record exists.
bool LedgerHasAuditedRecords(TKXQuery& rows);
