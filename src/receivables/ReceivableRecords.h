#pragma once
// The receivable record's writes, audit and delete, shared by every window that lists receivables.
// The audit and the delete hold only while the stored status is the one shown; an audit or its
// withdrawal moves the fixed charge item's last charged period in the same transaction.

#include "foundation/UserStanding.h"
#include "framework/dataset/UpdateSql.h"

#include <QString>

class TKXQuery;

inline constexpr const char* kReceivableTable = "KX_CLIENT_OUGHT_MONEY_TABLE";

#include "framework/KXQueryTypes.h"

#include <vector>

// One receivable per room, period and item; the key once.
std::vector<TCheckData> ReceivableChecks();

// Writes of the receivable's own columns, keyed by id and room, on the shown status.
const TUpdateSql& ReceivableStatements();

// The stored status of the query's current receivable; empty when it is gone.
QString StoredReceivableStatus(TKXQuery& receivables);
// Whether the room has a fixed charge item of that name, the names compared without outer blanks:
// such an item's receivables and bill lines must give their dates.
bool IsRoomFixedItem(const QString& connectionName, const QString& roomRecordId, const QString& chargeItemName);
// Whether a bill line names the receivable.
bool ReceivableHasBillLines(const QString& connectionName, const QString& chargeOughtId);
// What keeps the receivable from being deleted, as its refusal; empty when nothing does.
QString ReceivableDeleteRefusal(const QString& connectionName, const QString& chargeOughtId);

// Audits ("已审核") or withdraws ("未审核") the current receivable; false after a refusal shown:
// another user's audit since the list was read, a withdrawal while bill lines name it, or a
// failed period upkeep. `roomText` names the room in the upkeep's failure message.
bool AuditReceivable(TKXQuery& receivables, const QString& chosen, const QString& roomText);

// One row of a batch audit, without messages but the period upkeep's: the receivable as stored
// takes `chosen` while its stored status is `listed` (and, for a withdrawal, no bill line names
// it), and its item's charged period follows in the same transaction. True when written. A user
// who no longer stands or lacks `needed` is refused by ERefused (foundation/UserStanding.h).
bool AuditStoredReceivable(const QString& connectionName, const QString& chargeOughtId, const QString& roomRecordId,
                           const QString& listed, const QString& chosen, const QString& roomText,
                           const UserRight& needed = {});

// The stored status of one receivable by its key; empty when it is gone.
QString StoredReceivableStatus(const QString& connectionName, const QString& chargeOughtId, const QString& roomRecordId);

// Deletes the current receivable after the question; refused while it is audited (stored) or a
// bill line names it. `auditedMessage` is the window's text for the audited refusal.
bool DeleteReceivable(TKXQuery& receivables, const QString& auditedMessage);

// One row of a batch delete, without question: only an unaudited receivable (as stored) that no
// bill line names, on its stored status. True when deleted; the user refused as for the audit.
bool DeleteUnauditedReceivable(const QString& connectionName, const QString& chargeOughtId,
                               const QString& roomRecordId, const UserRight& needed = {});
