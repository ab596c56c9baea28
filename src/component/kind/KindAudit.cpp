#include "component/kind/KindAudit.h"

#include "component/dialog/SetStatusForm.h"
#include "component/kind/KindSql.h"
#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "framework/KXQuery.h"


QString StoredKindStatus(const KindSpec& kind, TKXQuery& records)
{
    const KindKeyCondition key = KindRecordKey(kind, records);
    return SelectFirstValue(records.connectionName,
                            "SELECT STATUS FROM " + CheckedTable(kind.recordTable, "STATUS") + " WHERE " + key.sql,
                            key.values)
        .toString();
}

void UseKindStaleTexts(const KindSpec& kind, TKXQuery& records)
{
    // A kind's record is changed and deleted only unaudited, so its texts name the audit already.
    records.StaleTexts = {kind.messages.staleStatus, kind.messages.staleDelete,
                          kind.messages.staleAuditHead + "%1" + kind.messages.staleAuditTail};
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
    if (kind.audit)
        return kind.audit(records, chosen);
    const QString stored = storedStatus ? storedStatus(records) : StoredKindStatus(kind, records);
    if (!stored.isEmpty() && stored != listed) {
        ShowInfoBox(kind.messages.staleAuditHead + stored + kind.messages.staleAuditTail);
        return false;
    }
    // The write re-reads the stored status under a lock and sets only the status columns on the
    // condition that they still hold what was read, so an audit between this check and the write
    // is refused too, in the kind's words.
    UseKindStaleTexts(kind, records);
    records.VerifyRecord(chosen);
    return records.fieldByName("STATUS").asString() == chosen;
}
