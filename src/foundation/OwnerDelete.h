#pragma once
// An owner's delete as the schema catalogue declares what stands under it (schema::OwnerDef): the
// rows that refuse it and the rows it takes along, so that a child declared later is covered by
// every delete of its owner. Run inside the delete's transaction, after LockOwnerRow.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

// A predicate on a row of the owner's table (its columns qualified by the table's name) that holds
// while a row declared to refuse the delete stands under it, directly or under a row the delete
// would take along; with the child's table and its refusal.
struct DeclaredRefusal {
    QString childTable;
    QString condition;
    std::function<QString()> message;
};
QList<DeclaredRefusal> DeclaredDeleteRefusals(const QString& ownerTable);

// A statement that deletes rows standing under the owner row whose `keyColumns` are bound, the
// deepest first, with what to say when it fails.
struct DeclaredCascade {
    QString childTable;
    QString sql;
    std::function<QString()> failure;
};
QList<DeclaredCascade> DeclaredDeleteCascades(const QString& ownerTable, const QStringList& keyColumns);

// Inside an open transaction: the first declared refusal of the row of `ownerTable` whose
// `keyColumns` equal `keys`, as its message; empty when nothing refuses. A refusing child declared
// without a message gives `unnamed`.
QString DeclaredRefusalOf(const QString& connection, const QString& ownerTable, const QStringList& keyColumns,
                          const QVariantList& keys, const QString& unnamed = {});

// Inside an open transaction: deletes what the declaration takes along with that row. A failure
// throws ERefused with the cascade's message where it has one, so the transaction rolls back.
void DeleteDeclaredChildren(const QString& connection, const QString& ownerTable, const QStringList& keyColumns,
                            const QVariantList& keys);
