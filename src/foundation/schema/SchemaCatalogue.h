#pragma once
// The schema catalogue: every table of the program with its columns, keys, indexes and seed rows.
// It is the one source of the creation scripts, of the text widths checked before saving and of
// the identifiers that data may name in a statement. Look-ups ignore case.

#include "foundation/schema/SchemaTypes.h"

#include <QList>
#include <QString>

namespace schema {

inline constexpr int kSchemaVersion = 5;
inline constexpr const char* kSchemaVersionTable = "SYS_SCHEMA_VERSION_TABLE";

// Every table, grouped by subject (the creation order is the script's, see SchemaScript.h).
const QList<TableDef>& SchemaTables();

// Null when the catalogue has no such table or column.
const TableDef* FindTable(const QString& table);
const ColumnDef* FindColumn(const QString& table, const QString& column);

// The owner in `ownerTable` that `childTable` declares and holds; null when it declares none.
const OwnerDef* FindOwner(const QString& childTable, const QString& ownerTable);
// The same for a pair the program's code names: a pair the catalogue does not declare is a
// programming fault (std::logic_error), so that no write holds an owner the catalogue forgot.
const OwnerDef& DeclaredOwner(const QString& childTable, const QString& ownerTable);

struct OwnerPair {
    QString childTable;
    OwnerDef owner;
};
// Every declared child and owner whose writers hold the owner, in the catalogue's order.
QList<OwnerPair> OwnerPairs();
// Every child declared under `ownerTable`, held or only naming it, in the catalogue's order: what
// the owner's delete refuses on or takes along.
QList<OwnerPair> ChildrenOf(const QString& ownerTable);

}  // namespace schema

bool IsKnownTable(const QString& table);
bool IsKnownColumn(const QString& table, const QString& column);

// The width in GBK bytes of a text column; 0 for columns without a text width and unknown ones.
int ColumnWidth(const QString& table, const QString& column);
// The decimals a number column keeps; 0 for other columns and unknown ones.
int ColumnScale(const QString& table, const QString& column);
// True when the catalogue has a column of this name and every one of them is money: a result
// column is known by its name alone, so a name that is money in one table and a reading in
// another is not taken for money.
bool IsMoneyColumnName(const QString& column);
// The decimals of the number columns of this name when every column of the name is a number of
// the same scale ("ROOM_BUILD_AREA" 4, for a sum of areas named after its column); -1 otherwise.
int ColumnNameScale(const QString& column);
