#pragma once
// The audit and the delete of a kind's current record, written once for every kind. The audit
// holds only while the stored status is the one the list shows: a conditional update of the status
// columns. The delete asks the kind's refusals first, then removes the record with its documents,
// pictures and cascades in one transaction, the refusals asked again inside it and once more by
// the delete statement; a status kind's record goes only on its shown status (KindDelete.cpp).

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
// status columns are written, on the condition that they still hold what was read. A kind with
// its own audit writes the chosen status through it instead. True when written.
bool AuditCurrentRecord(const KindSpec& kind, TKXQuery& records, const QStringList& statuses,
                        const StoredStatusReader& storedStatus = {});

// Makes the query's saves, deletes and status changes name a record moved on elsewhere in the
// kind's own words.
void UseKindStaleTexts(const KindSpec& kind, TKXQuery& records);

// The message of the first refusal that holds for the current record; empty when none does.
QString KindDeleteRefusal(const KindSpec& kind, TKXQuery& records);

// Deletes the current record after the question "请确认是否删除". A refusal, or a record another
// user audited meanwhile, shows its message and deletes nothing. True when deleted.
bool DeleteCurrentRecord(const KindSpec& kind, TKXQuery& records);

// The same without the question and without a message: a refusal's message is put into `refusal`
// and nothing is deleted. Database errors propagate, after nothing was deleted.
bool DeleteCurrentRecordQuietly(const KindSpec& kind, TKXQuery& records, QString* refusal);
