#pragma once
// The audit of a month-ledger row: it closes or opens the month of its type for the audits of
// records. Written only while the stored status is the one shown.

class TKXQuery;

// Asks for the status and writes it; needs the verify right ("有审核权限才能审核单位收支台账").
// True when written.
bool AuditLedgerRow(TKXQuery& rows, bool verifyRight);
