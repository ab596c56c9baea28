#pragma once
// Bound statements of the engine's writes; a failure throws, so that the caller's transaction rolls
// back and the global handler reports it.

#include "foundation/SqlHelpers.h"

#include <QSqlQuery>
#include <QString>

struct KindSpec;
class TDataSet;

// The executed query, for a select's rows.
QSqlQuery ExecBound(const QString& databaseName, const QString& sql, const SqlParams& values = {});
// A definition-table or layout-table name of a description, checked against the catalogue before it
// is spliced into a statement.
QString CheckedTable(const QString& table, const QString& column);

// "K1 = ? AND K2 = ?" over the kind's key columns, with the current record's values.
struct KindKeyCondition {
    QString sql;
    SqlParams values;
};
KindKeyCondition KindRecordKey(const KindSpec& kind, TDataSet& records);
