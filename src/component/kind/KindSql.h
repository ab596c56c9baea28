#pragma once
// The checked table names and the record keys that the engine's statements are made of.

#include "foundation/SqlHelpers.h"

#include <QList>
#include <QString>

struct KindSpec;
struct DeleteRefusal;
class TDataSet;

// A definition-table or layout-table name of a description, checked against the catalogue before it
// is spliced into a statement.
QString CheckedTable(const QString& table, const QString& column);

// "K1 = ? AND K2 = ?" over the kind's key columns, with the current record's values.
struct KindKeyCondition {
    QString sql;
    SqlParams values;
};
KindKeyCondition KindRecordKey(const KindSpec& kind, TDataSet& records);

// What keeps a record of the kind from being deleted: its own refusals, then what the schema
// catalogue declares under its table, in order.
QList<DeleteRefusal> KindDeleteRefusals(const KindSpec& kind);
