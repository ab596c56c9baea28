#include "rooms/ProjectTreeRecords.h"

#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/OwnerDelete.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"

#include <QSqlQuery>

namespace {

// Held by every writer that adds or deletes a project, so that a sub-project cannot be added under
// a project while another workstation deletes it.
constexpr const char* kTreeLock = "KX_ROOM_TYPE_TABLE.TREE";

constexpr const char* kProjectTable = "KX_ROOM_TYPE_TABLE";

QSqlQuery run(const QString& sql, const SqlParams& values) { return ExecBound(kMainDatabaseName, sql, values); }

bool anyRow(const QString& sql, const SqlParams& values) { return run(sql, values).next(); }

// The stored id of the project (found without regard to case) and what stops its delete.
ProjectDeleteOutcome refusal(const QString& projectId, QString& storedId)
{
    const QString id = QString("SELECT ROOM_TYPE_ID FROM %1 WHERE UPPER(ROOM_TYPE_ID) = UPPER(?)").arg(kProjectTable);
    QSqlQuery found = run(id, {projectId});
    if (!found.next())
        return ProjectDeleteOutcome::NotFound;
    storedId = found.value(0).toString();
    if (anyRow(QString("SELECT ROOM_TYPE_ID FROM %1 WHERE PRIOR_ID = ?").arg(kProjectTable), {storedId}))
        return ProjectDeleteOutcome::HasSubProjects;
    // The records the catalogue declares under a project; the window says one refusal for them all.
    if (!DeclaredRefusalOf(kMainDatabaseName, kProjectTable, {"ROOM_TYPE_ID"}, {storedId}, "HasRecords").isEmpty())
        return ProjectDeleteOutcome::HasRecords;
    return ProjectDeleteOutcome::Deletable;
}

}  // namespace

ProjectDeleteOutcome ProjectDeleteRefusal(const QString& projectId)
{
    QString storedId;
    return refusal(projectId, storedId);
}

ProjectDeleteOutcome DeleteProjectRecord(const QString& projectId)
{
    UserWriteTransaction transaction(kMainDatabaseName);
    transaction.lockName(kTreeLock);
    // The project's row is locked before its rooms are looked for, so that a room being written
    // into it (which holds the row) is waited for and then found.
    const QVariant storedId =
        SelectFirstValue(kMainDatabaseName,
                         QString("SELECT ROOM_TYPE_ID FROM %1 WHERE UPPER(ROOM_TYPE_ID) = UPPER(?)").arg(kProjectTable),
                         {projectId});
    if (storedId.isNull() || !LockOwnerRow(kMainDatabaseName, kProjectTable, "ROOM_TYPE_ID", storedId))
        return ProjectDeleteOutcome::NotFound;
    QString checkedId;
    const ProjectDeleteOutcome stop = refusal(storedId.toString(), checkedId);
    if (stop != ProjectDeleteOutcome::Deletable)
        return stop;
    // The rights granted on it go with it.
    DeleteDeclaredChildren(kMainDatabaseName, kProjectTable, {"ROOM_TYPE_ID"}, {checkedId});
    if (run(QString("DELETE FROM %1 WHERE ROOM_TYPE_ID = ?").arg(kProjectTable), {checkedId}).numRowsAffected() != 1)
        return ProjectDeleteOutcome::NotFound;
    transaction.commit();
    return ProjectDeleteOutcome::Deleted;
}

bool ProjectParentExists(SqlTransaction& transaction, const QString& parentId)
{
    transaction.lockName(kTreeLock);
    if (parentId == kTreeRootId)
        return true;
    // Held as the owner of what is written under it: a run that locks a project's subtree (the
    // loss sharing of a batch) sees no sub-project come into it meanwhile, nor rooms through one.
    return anyRow(OwnersHoldingRead(kMainDatabaseName,
                                    QString("SELECT ROOM_TYPE_ID FROM %1 WHERE ROOM_TYPE_ID = ?").arg(kProjectTable)),
                  {parentId});
}

QString StoredProjectOrder(const QString& projectId)
{
    QSqlQuery query = run(QString("SELECT ORDER_ID FROM %1 WHERE ROOM_TYPE_ID = ?").arg(kProjectTable), {projectId});
    return query.next() && !query.value(0).isNull() ? query.value(0).toString() : QString();
}
