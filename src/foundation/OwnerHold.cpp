/*
 * Builds a SELECT 1 on an owner's key columns and runs it inside the caller's transaction, so that
 * on PostgreSQL the row it finds stays locked until that transaction ends. The holding functions
 * turn a missing row into ERefused, while the locking ones return false. A writer's key share lock
 * and a deleter's update lock exclude each other, so whichever comes second waits. No state is
 * kept here between calls: the locks belong to the database session.
 */
#include "foundation/OwnerHold.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <QCryptographicHash>

namespace {

void requireTransaction(const QString& connection)
{
    // Outside a transaction PostgreSQL would drop the row lock as soon as the select ended.
    if (!SqlTransaction::isActive(connection))
        throw EInvalidOperation("An owner is held only inside a transaction");
}

QString withLock(const QString& connection, const QString& select, const char* postgresLock)
{
    return SqlDialect::of(connection).engine() == SqlEngine::PostgreSQL ? select + " " + postgresLock : select;
}

QString lockedSelect(const QString& connection, const QString& table, const QStringList& keyColumns,
                     const char* postgresLock)
{
    // For table t with key columns a and b the select reads "SELECT 1 FROM t WHERE a = ? AND b =
    // ?": names become part of the statement, only the values are bound.
    QStringList where;
    for (const QString& column : keyColumns)
        where << column + " = ?";
    return withLock(connection, QString("SELECT 1 FROM %1 WHERE %2").arg(table, where.join(" AND ")), postgresLock);
}

}  // namespace

void HoldOwner(const QString& connection, const QString& table, const QString& keyColumn, const QVariant& key,
               const QString& goneMessage, OwnerHoldStrength strength)
{
    HoldOwner(connection, table, QStringList{keyColumn}, QVariantList{key}, goneMessage, strength);
}

void HoldOwner(const QString& connection, const QString& table, const QStringList& keyColumns, const QVariantList& keys,
               const QString& goneMessage, OwnerHoldStrength strength)
{
    requireTransaction(connection);
    if (keyColumns.isEmpty() || keyColumns.size() != keys.size())
        throw EInvalidOperation("An owner is held by one value for each of its key columns");
    const char* lock = strength == OwnerHoldStrength::Update  ? "FOR UPDATE"
                       : strength == OwnerHoldStrength::Share ? "FOR SHARE"
                                                              : "FOR KEY SHARE";
    // While a delete of the owner is under way PostgreSQL makes this select wait; at its default
    // isolation level it then finds no row once the delete commits, and the write is refused.
    if (!SelectRowExists(connection, lockedSelect(connection, table, keyColumns, lock), keys))
        throw ERefused(goneMessage);
}

void HoldDeclaredOwner(const QString& connection, const QString& childTable, const QString& ownerTable,
                       const QVariantList& keys, const QString& goneMessage, OwnerHoldStrength strength)
{
    const schema::OwnerDef& owner = schema::DeclaredOwner(childTable, ownerTable);
    HoldOwner(connection, owner.table, owner.keyColumns, keys, goneMessage, strength);
}

QString HoldingOwnersClause(const QString& connection, const QString& alias)
{
    requireTransaction(connection);
    if (SqlDialect::of(connection).engine() != SqlEngine::PostgreSQL)
        return {};
    // The leading space lets the clause be appended directly to a select.
    return alias.isEmpty() ? QString(" FOR KEY SHARE") : " FOR KEY SHARE OF " + alias;
}

QString OwnersHoldingRead(const QString& connection, const QString& select)
{
    return select + HoldingOwnersClause(connection);
}

bool LockOwnerRow(const QString& connection, const QString& table, const QString& keyColumn, const QVariant& key)
{
    return LockOwnerRow(connection, table, QStringList{keyColumn}, QVariantList{key});
}

bool LockOwnerRow(const QString& connection, const QString& table, const QStringList& keyColumns,
                  const QVariantList& keys)
{
    requireTransaction(connection);
    if (keyColumns.isEmpty() || keyColumns.size() != keys.size())
        throw EInvalidOperation("An owner is locked by one value for each of its key columns");
    return SelectRowExists(connection, lockedSelect(connection, table, keyColumns, "FOR UPDATE"), keys);
}

void ExecTouchingRow(const QString& connection, const QString& sql, const QVariantList& params,
                     const QString& noRowMessage)
{
    // Less than one also covers the -1 Qt gives when the count is not known.
    if (ExecBound(connection, sql, params).numRowsAffected() < 1)
        throw ERefused(noRowMessage);
}

qint64 NamedLockKey(const QString& name)
{
    // Every workstation must reach the same number for a name, so no per-process hash.
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    qint64 key = 0;
    // The first digest byte ends up highest: bytes 0,0,0,0,0,0,1,2 give 1 * 256 + 2 = 258. Without
    // the cast a byte from 128 up could be negative, and its sign bits would overwrite the bytes
    // already in the key.
    for (int i = 0; i < 8; ++i)
        key = (key << 8) | static_cast<unsigned char>(digest[i]);
    return key;
}
