#pragma once
// Writes one cached change through the window's statement: binds ":FIELD" and ":OLD_FIELD", adds
// the original values of the changed fields to a modify's condition, refuses over-long texts, and
// treats a modify or delete that finds no row as a row changed by another user.

#include "framework/dataset/FieldDef.h"
#include "framework/dataset/RowStore.h"
#include "framework/dataset/UpdateSql.h"

#include <QSqlDatabase>
#include <vector>

struct RowChange {
    UpdateKind kind;
    RowHandle original = nullptr;  // as read from the database; null for an insert
    RowHandle current = nullptr;   // as the user left it; null for a delete
};

void WriteRowChange(const QSqlDatabase& db, const TUpdateSql& statements, const std::vector<FieldDef>& fields,
                    const RowChange& change);
