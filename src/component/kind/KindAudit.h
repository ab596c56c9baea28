#pragma once
// The audit and the delete of a status kind's current record, written once for every kind. Both
// hold only while the stored status is the one the list shows: the audit is a conditional update
// of the status columns, the delete removes the record's attachments and the record in one
// transaction, on the shown status.

#include "component/kind/KindDescription.h"

#include <QStringList>
#include <functional>

class TKXQuery;

// The stored status of the query's current record as the kind reads it; empty when not stored.
using StoredStatusReader = std::function<QString(TKXQuery&)>;

// STATUS of the record table, found by the kind's key columns.
QString StoredKindStatus(const KindSpec& kind, TKXQuery& records);

// Asks for the new status among `statuses` and writes it with the auditor and the working date.
// Nothing is written when the user cancels or keeps the status; a status another user set since
// the list was read is refused with the kind's message (head + stored status + tail). Only the
// status columns are written, on the condition that they still hold what was read. True when
// written.
bool AuditCurrentRecord(const KindSpec& kind, TKXQuery& records, const QStringList& statuses,
                        const StoredStatusReader& storedStatus = {});

// Deletes the current record after the query's question, with its documents and pictures, in one
// transaction. A record another user audited meanwhile is refused with the kind's message and
// nothing is deleted. True when deleted.
bool DeleteCurrentRecord(const KindSpec& kind, TKXQuery& records);
