#pragma once
// The audit and un-audit of a cash-book record, wherever it runs: the month ledger of its
// first-level type and its status change in one transaction, the status written only while it
// still is the one shown. Any failure rolls both back and the record is read again as stored.

#include <QString>
#include <QStringList>

class TKXQuery;

enum class MoneyAuditResult {
    Written,        // ledger and status changed
    Stamped,        // another user had set the chosen status: only this user's stamp written (batches)
    Refused,        // a check refused it, with its message
    NoTopType,      // its type has no first-level type, with the message
    LedgerRefused,  // the ledger refused it, with its own message
    Failed,         // a transaction step failed, or the user no longer stands, with its message
};

// What a batch audit passed over: each record's number and the refusal it met, said once the batch
// is done instead of a box for each.
struct MoneyBatchReport {
    QStringList passedOver;  // "number\nrefusal"
};

// Audits (chosen "已审核") or un-audits the current record of `records` from its shown status.
// `noTopType` is the refusal when the record's type has no first-level type (the records window
// and the editor name it differently). In a batch (`batch` given) a record another user already
// set to `chosen` takes this user's stamp without a posting, and a record's own refusal goes to
// the report in place of a box.
MoneyAuditResult AuditMoneyRecord(TKXQuery& records, const QString& chosen, const QString& noTopType,
                                  MoneyBatchReport* batch = nullptr);

// The stored status of the current record; empty when it is not stored.
QString StoredMoneyStatus(TKXQuery& records);

// Shows the current record's status and audit stamps as stored.
void RereadMoneyStatus(TKXQuery& records);
