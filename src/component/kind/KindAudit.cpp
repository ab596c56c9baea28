#include "component/kind/KindAudit.h"

#include "component/dialog/SetStatusForm.h"
#include "component/kind/KindSql.h"
#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "framework/KXQuery.h"

namespace {

struct KeyCondition {
    QString sql;
    SqlParams values;
};

KeyCondition keyOf(const KindSpec& kind, TKXQuery& records)
{
    KeyCondition key;
    QStringList parts;
    for (const QString& column : kind.keyColumns) {
        parts << column + " = ?";
        key.values << records.fieldByName(column).asString();
    }
    key.sql = parts.join(" AND ");
    return key;
}

void deleteAttachments(const KindSpec& kind, TKXQuery& records)
{
    for (const auto& specOf : kind.attachments) {
        const AttachmentSpec spec = specOf();
        // Documents and pictures whose tables the schema lacks are none to delete.
        if (!IsKnownColumn(spec.headerTable, spec.ownerColumn) || !IsKnownColumn(spec.bodyTable, spec.idColumn))
            continue;
        const QVariant owner = records.fieldByName(spec.ownerColumn).asString();
        ExecBound(records.connectionName,
                  "DELETE FROM " + spec.bodyTable + " WHERE " + spec.idColumn + " IN (SELECT " + spec.idColumn +
                      " FROM " + spec.headerTable + " WHERE " + spec.ownerColumn + " = ?)",
                  {owner});
        ExecBound(records.connectionName, "DELETE FROM " + spec.headerTable + " WHERE " + spec.ownerColumn + " = ?",
                  {owner});
    }
}

}  // namespace

QString StoredKindStatus(const KindSpec& kind, TKXQuery& records)
{
    const KeyCondition key = keyOf(kind, records);
    return SelectFirstValue(records.connectionName,
                            "SELECT STATUS FROM " + CheckedTable(kind.recordTable, "STATUS") + " WHERE " + key.sql,
                            key.values)
        .toString();
}

bool AuditCurrentRecord(const KindSpec& kind, TKXQuery& records, const QStringList& statuses,
                        const StoredStatusReader& storedStatus)
{
    if (!records.GetActive() || records.isEmpty() || records.isEditing())
        return false;
    const QString listed = records.fieldByName("STATUS").asString();
    const QString chosen = ChooseStatus(statuses, listed);
    if (chosen.isEmpty() || chosen == listed)
        return false;
    const QString stored = storedStatus ? storedStatus(records) : StoredKindStatus(kind, records);
    if (!stored.isEmpty() && stored != listed) {
        ShowInfoBox(kind.messages.staleAuditHead + stored + kind.messages.staleAuditTail);
        return false;
    }
    // The write re-reads the stored status under a lock and sets only the status columns on the
    // condition that they still hold what was read, so an audit between this check and the write
    // is refused too.
    records.VerifyRecord(chosen);
    return records.fieldByName("STATUS").asString() == chosen;
}

bool DeleteCurrentRecord(const KindSpec& kind, TKXQuery& records)
{
    if (!records.GetActive() || records.isEmpty() || records.isEditing())
        return false;
    if (kind.hasStatus) {
        const QString stored = StoredKindStatus(kind, records);
        if (!stored.isEmpty() && stored != records.fieldByName("STATUS").asString()) {
            ShowInfoBox(kind.messages.staleDelete);
            return false;
        }
    }
    // A status the rules lock is refused before the question.
    records.CheckStatusForDelete();
    // Asked before the transaction, so that no write lock is held while the user answers.
    if (!AskYesNo("请确认是否删除"))
        return false;
    SqlTransaction transaction(records.connectionName);
    deleteAttachments(kind, records);
    // The record's own delete is conditional on its shown status; a status changed meanwhile
    // leaves no row to delete, and the error rolls back the attachments' deletes with it.
    records.NotAsk = true;
    try {
        records.DeleteRecord();
    } catch (...) {
        records.NotAsk = false;
        throw;
    }
    transaction.commit();
    return true;
}
