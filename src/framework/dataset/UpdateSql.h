#pragma once
// A window's three write statements. ":FIELD" names the field's new value, ":OLD_FIELD" the value
// the row had when it was read; both are bound, never pasted.

#include <QString>
#include <QStringList>
#include <vector>

// A column the program computes from other columns of its row (an amount from a total and a
// price), with those inputs, by field name.
struct ComputedColumn {
    QString field;
    QStringList inputs;
};

// The row a record is written under (its room, edifice, department, its document's record): an
// insert, or a modify that moves the record to another owner, holds that row for the write's
// transaction, so that the owner's delete waits for it, and is refused with `goneMessage` when the
// row is gone. None while `table` is empty; a record with no owner named is not held.
struct HeldOwner {
    QString table;
    QString column;  // the same name in the record's row and in the owner's
    QString goneMessage;
    bool isNull() const { return table.isEmpty(); }
};

struct TUpdateSql {
    QString insertSql;
    QString modifySql;
    QString deleteSql;
    // The record kind's computed columns. A modify that changes one of them or one of its inputs
    // (a computed input recomputed included) holds only while the column and all its inputs still
    // hold what was read, so that a figure is never stored beside inputs it was not computed from.
    std::vector<ComputedColumn> computed{};
    HeldOwner owner{};
};

enum class UpdateKind { Insert, Modify, Delete };
