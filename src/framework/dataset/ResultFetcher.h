#pragma once
// Runs a select with bound values and reads every row into a RowStore. SQLite and PostgreSQL are
// read through the driver's native handle (a QVariant per value would cost more than the rest of
// the open together); other engines through Qt SQL. All give upper-case field names.

#include "framework/dataset/FieldDef.h"
#include "framework/dataset/RowStore.h"

#include <QSqlDatabase>
#include <QVariantList>
#include <vector>

struct FetchTarget {
    RowStore& store;
    std::vector<FieldDef>& fields;
    std::vector<RowHandle>& rows;
};

// `sql` holds "?" placeholders matched by `values` in order. Throws EDatabaseError.
void FetchResult(const QSqlDatabase& db, const QString& sql, const QVariantList& values, FetchTarget target);

// How a value is kept in a cell: texts and numbers as UTF-8 text, dates as ISO text, blobs raw.
void AppendVariantCell(RowWriter& row, const QVariant& value);
