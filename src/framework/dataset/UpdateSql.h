#pragma once
// A window's three write statements. ":FIELD" names the field's new value, ":OLD_FIELD" the value
// the row had when it was read; both are bound, never pasted.

#include "foundation/OwnerHold.h"

#include <QString>
#include <QStringList>
#include <vector>

// A column the program computes from other columns of its row (an amount from a total and a
// price), with those inputs, by field name.
struct ComputedColumn {
    QString field;
    QStringList inputs;
};

// The record an added row (or a row moved to another owner) is written under: the owner's row in
// `table` whose `keyColumn` equals the row's `field` is held for the write's transaction, and the
// write is refused with `goneMessage` when that row is gone (a "%1" in it names the row's field).
struct OwnerHoldSpec {
    QString field;
    QString table;
    QString keyColumn;
    QString goneMessage;
    // The rest of an owner's key of several columns, each a field named as its column there.
    QStringList alsoKeys{};
    OwnerHoldStrength strength = OwnerHoldStrength::KeyShare;
    // Fields whose texts, joined, name the owner in the message's "%1" in place of its key, where
    // the row has them filled.
    QStringList nameFields{};
};

// The hold of `childTable`'s owner in `ownerTable` by the columns the schema catalogue declares for
// the pair (std::logic_error when it declares none).
OwnerHoldSpec DeclaredOwnerHold(const QString& childTable, const QString& ownerTable, const QString& goneMessage);

// Records that stand under a row by its key (a total meter's months by its project and item): while
// a row of `table` holds this row's `columns` (fields named as there), the row is not deleted nor
// are those fields changed, and the user reads `refusal`. Nothing under it is dropped or left
// behind.
struct DependentRecords {
    QString table;
    QStringList columns;
    QString refusal;
};

// The records of `childTable` that stand under a row of `ownerTable`, by the columns the schema
// catalogue declares for the pair (std::logic_error when it declares none).
DependentRecords DeclaredDependents(const QString& ownerTable, const QString& childTable, const QString& refusal);

struct TUpdateSql {
    QString insertSql;
    QString modifySql;
    QString deleteSql;
    // The record kind's computed columns. A modify that changes one of them or one of its inputs
    // (a computed input recomputed included) holds only while the column and all its inputs still
    // hold what was read, so that a figure is never stored beside inputs it was not computed from.
    std::vector<ComputedColumn> computed{};
    std::vector<OwnerHoldSpec> owners{};
    std::vector<DependentRecords> dependents{};
};

enum class UpdateKind { Insert, Modify, Delete };
