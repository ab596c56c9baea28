#pragma once
// The checked table names and the record keys that the engine's statements are made of.

#include "foundation/SqlHelpers.h"

#include <QString>

struct KindSpec;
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
