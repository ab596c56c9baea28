#pragma once
// The audit and the delete of a month-ledger row from its windows: the audit closes or opens the
// month of its type for the audits of records. Both ask first, then write under the type's ledger
// lock, and say a refusal once the lock is let go.

#include <QString>

class TKXQuery;

// Asks for the status and writes it; needs the verify right ("有审核权限才能审核单位收支台账").
// True when written.
bool AuditLedgerRow(TKXQuery& rows, bool verifyRight);

// Writes `chosen` into the current row while it is stored as shown, and shows the row as stored;
// a refusal is shown. True when written.
bool WriteListedLedgerStatus(TKXQuery& rows, const QString& chosen);

// Deletes the current row after the question, while it is unaudited and no audited record lies
// in its range; a refusal is shown and the row stays. True when deleted.
bool DeleteListedLedgerRow(TKXQuery& rows);
