#pragma once
// A record written under another (rooms under their project, documents under their record, lines
// under their head) holds its owner for the rest of the writing transaction, so that the owner's
// delete waits for the write, and is refused when the owner is gone. The owner's delete takes the
// same row first, then looks for what stands under it.

#include <QString>
#include <QStringList>
#include <QVariant>

enum class OwnerHoldStrength {
    KeyShare,  // the owner must stay; its other columns may change meanwhile
    Share,     // the owner stays as it is: held by a column that is no key (a name), so no update either
    Update,    // the owner's status or figures decide the write: nobody else changes it meanwhile
};

// Inside an open SqlTransaction on `connection`: holds the row of `table` whose `keyColumn` equals
// `key` until the transaction ends (PostgreSQL: FOR KEY SHARE or FOR UPDATE; SQLite: the
// transaction's write lock already holds every row; FOR SHARE for Share). Throws ERefused with `goneMessage` when no
// such row is stored, and EInvalidOperation when no transaction is open. `table` and `keyColumn`
// are the program's own names.
void HoldOwner(const QString& connection, const QString& table, const QString& keyColumn, const QVariant& key,
               const QString& goneMessage, OwnerHoldStrength strength = OwnerHoldStrength::KeyShare);
// The same for an owner keyed by several columns (a total meter by its project and item), `keys`
// in the order of `keyColumns`.
void HoldOwner(const QString& connection, const QString& table, const QStringList& keyColumns, const QVariantList& keys,
               const QString& goneMessage, OwnerHoldStrength strength = OwnerHoldStrength::KeyShare);

// The same for a write of `childTable` outside a dataset: its owner in `ownerTable` by the columns
// the schema catalogue declares for the pair, `keys` in their order.
void HoldDeclaredOwner(const QString& connection, const QString& childTable, const QString& ownerTable,
                       const QVariantList& keys, const QString& goneMessage,
                       OwnerHoldStrength strength = OwnerHoldStrength::KeyShare);

// For a write under many owners at once (a batch over a project's rooms): the clause that ends a
// select inside an open SqlTransaction so that it holds every owner row it reads (under `alias`,
// for a select that joins other tables) as HoldOwner does with KeyShare; an owner deleted before
// is not read, its delete after waits. Empty on SQLite, whose transaction's write lock already
// holds them.
QString HoldingOwnersClause(const QString& connection, const QString& alias = {});
// The same select of owner rows with that clause.
QString OwnersHoldingRead(const QString& connection, const QString& select);

// The owner's delete (or status change): inside an open SqlTransaction, locks the owner row against
// the writes under it (FOR UPDATE), waiting for those under way; false when it is gone.
bool LockOwnerRow(const QString& connection, const QString& table, const QString& keyColumn, const QVariant& key);
// The same for an owner keyed by several columns, `keys` in the order of `keyColumns`.
bool LockOwnerRow(const QString& connection, const QString& table, const QStringList& keyColumns,
                  const QVariantList& keys);

// The number of the named lock SqlTransaction::lockName takes on PostgreSQL, for a select that
// takes it with other holds in one round trip ("pg_advisory_xact_lock(?)").
qint64 NamedLockKey(const QString& name);

// Runs an UPDATE or DELETE that must touch a row (a posting, a status change, a balance): throws
// ERefused with `noRowMessage` when it touched none, so the caller's transaction rolls back.
void ExecTouchingRow(const QString& connection, const QString& sql, const QVariantList& params,
                     const QString& noRowMessage);
