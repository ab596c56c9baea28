#include "component/kind/KindAudit.h"

#include "component/kind/KindSql.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/OwnerDelete.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/UserStanding.h"
#include "framework/KXQuery.h"

#include <QSqlQuery>

namespace {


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

void deleteCascades(const KindSpec& kind, TKXQuery& records)
{
    const KindKeyCondition key = KindRecordKey(kind, records);
    // What the catalogue declares to go with the record, then the kind's own.
    DeleteDeclaredChildren(records.connectionName, kind.recordTable, kind.keyColumns, key.values);
    for (const DeleteCascade& cascade : kind.deleteCascades) {
        try {
            ExecBound(records.connectionName, cascade.sql, cascade.keyed ? key.values : SqlParams{});
        } catch (const EDatabaseError&) {
            if (!cascade.failure)
                throw;
            // Said once the delete's transaction is rolled back.
            throw ERefused(cascade.failure());
        }
    }
}

QString staleDeleteText(const KindSpec& kind, const QString& stored)
{
    return QString(kind.messages.staleDelete).replace("%1", stored);
}

// The refusal of a delete over a status another user changed since the list was read; empty when
// the record stands as shown.
QString staleStatus(const KindSpec& kind, TKXQuery& records)
{
    if (!kind.hasStatus)
        return {};
    const QString stored = StoredKindStatus(kind, records);
    return !stored.isEmpty() && stored != records.fieldByName("STATUS").asString() ? staleDeleteText(kind, stored)
                                                                                   : QString();
}

// Inside the caller's transaction: the record as stored now, held until the transaction ends.
// Another user's delete or status change since the list was read (while the question was on
// screen) is named as what it was; empty when the record stands as shown.
QString changedMeanwhile(const KindSpec& kind, TKXQuery& records)
{
    const KindKeyCondition key = KindRecordKey(kind, records);
    const QString column = kind.hasStatus ? QStringLiteral("STATUS") : kind.keyColumns.value(0);
    const auto stored = OpenSelectQuery(records.connectionName,
                                        SqlDialect::of(records.connectionName)
                                            .lockingRead("SELECT " + column + " FROM " +
                                                         CheckedTable(kind.recordTable, column) + " WHERE " + key.sql),
                                        key.values);
    if (!stored->isValid())
        return kind.messages.deletedElsewhere;
    if (const QString now = stored->value(0).toString();
        kind.hasStatus && now != records.fieldByName("STATUS").asString())
        return staleDeleteText(kind, now);
    return {};
}

// Inside the caller's transaction. Empty when deleted, else the refusal.
QString deleteWithin(const KindSpec& kind, TKXQuery& records)
{
    // The record's row is locked (and read again) before what stands under it is looked for: a
    // write under it that holds the row is waited for, and what it wrote is then found.
    if (const QString changed = changedMeanwhile(kind, records); !changed.isEmpty())
        return changed;
    // Asked again under the transaction's write lock: on SQLite no other workstation writes
    // meanwhile; on PostgreSQL the delete statement repeats the refusals on the row itself.
    const QString refusal = KindDeleteRefusal(kind, records);
    if (!refusal.isEmpty())
        return refusal;
    deleteAttachments(kind, records);
    deleteCascades(kind, records);
    // The record's own delete is conditional on its shown status and on the refusals; a change
    // meanwhile leaves no row to delete, and the error rolls back the rest with it.
    records.NotAsk = true;
    try {
        records.DeleteRecord();
    } catch (...) {
        records.NotAsk = false;
        throw;
    }
    return {};
}

}  // namespace

QString KindDeleteRefusal(const KindSpec& kind, TKXQuery& records)
{
    const KindKeyCondition key = KindRecordKey(kind, records);
    for (const DeleteRefusal& refusal : KindDeleteRefusals(kind)) {
        const QString sql = "SELECT COUNT(*) FROM " + kind.recordTable + " WHERE " + key.sql + " AND (" +
                            refusal.condition + ")";
        QSqlQuery count = ExecBound(records.connectionName, sql, key.values);
        if (count.next() && count.value(0).toLongLong() > 0)
            return refusal.message();
    }
    return {};
}

bool DeleteCurrentRecord(const KindSpec& kind, TKXQuery& records)
{
    if (!records.GetActive() || records.isEmpty() || records.isEditing())
        return false;
    const QString refusal = KindDeleteRefusal(kind, records);
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return false;
    }
    if (const QString stale = staleStatus(kind, records); !stale.isEmpty()) {
        ShowInfoBox(stale);
        return false;
    }
    // A status the rules lock is refused before the question.
    records.CheckStatusForDelete();
    // Asked before the transaction, so that no write lock is held while the user answers.
    if (!AskYesNo("请确认是否删除"))
        return false;
    UserWriteTransaction transaction(records.connectionName);
    const QString late = deleteWithin(kind, records);
    if (!late.isEmpty()) {
        transaction.rollback();
        ShowInfoBox(late);
        return false;
    }
    transaction.commit();
    return true;
}

bool DeleteCurrentRecordQuietly(const KindSpec& kind, TKXQuery& records, QString* refusal)
{
    if (!records.GetActive() || records.isEmpty() || records.isEditing())
        return false;
    if (const QString stale = staleStatus(kind, records); !stale.isEmpty()) {
        if (refusal)
            *refusal = stale;
        return false;
    }
    UserWriteTransaction transaction(records.connectionName);
    const QString refused = deleteWithin(kind, records);
    if (!refused.isEmpty()) {
        transaction.rollback();
        if (refusal)
            *refusal = refused;
        return false;
    }
    transaction.commit();
    return true;
}
