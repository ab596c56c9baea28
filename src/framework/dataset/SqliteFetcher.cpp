// Reads a result straight from sqlite3 into the row store: one copy of each value's bytes and no
// QVariant on the way.
#include "framework/dataset/SqliteFetcher.h"

#include "foundation/Errors.h"
#include "foundation/NativeHandles.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SqliteStatementCache.h"

#include <charconv>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {
FieldDef defOfClass(const QString& name, int storageClass)
{
    switch (storageClass) {
    case SQLITE_INTEGER:
        return FieldDefFromDeclaredType(name, "INTEGER");
    case SQLITE_FLOAT:
        return FieldDefFromDeclaredType(name, "FLOAT");
    case SQLITE_BLOB:
        return FieldDefFromDeclaredType(name, "BLOB");
    default:
        return FieldDefFromDeclaredType(name, "TEXT");
    }
}

// Expressions have no declared type; the storage class of their values stands in for it.
FieldDef defOfColumn(sqlite3_stmt* statement, int column)
{
    const QString name = QString::fromUtf8(sqlite3_column_name(statement, column));
    if (const char* declared = sqlite3_column_decltype(statement, column))
        return FieldDefFromDeclaredType(name, QString::fromUtf8(declared));
    return defOfClass(name, sqlite3_column_type(statement, column));
}

// An expression's class as far as read: an integer column that later gives a fraction is a float
// column (a sum whose first row happened to be whole), and one that began with nulls takes the
// class of its first value.
void widenExpressionClass(sqlite3_stmt* statement, int column, int& seenClass, FieldDef& def)
{
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL || type == seenClass)
        return;
    if (seenClass == SQLITE_NULL || (seenClass == SQLITE_INTEGER && type == SQLITE_FLOAT)) {
        seenClass = type;
        def = defOfClass(def.name, type);
    }
}
}  // namespace

void FetchWithSqlite(const QSqlDatabase& db, const QString& sql, const QVariantList& values, FetchTarget target)
{
    CheckBoundTexts(values, sql);
    sqlite3* handle = NativeSqliteHandle(db);
    const SqliteStatementLease lease(db, sql);
    sqlite3_stmt* raw = lease.statement();
    std::vector<QByteArray> bound;
    BindSqliteValues(raw, values, bound, NullValues::NullVariantOnly);

    const int columns = sqlite3_column_count(raw);
    target.fields.clear();
    RowWriter row;
    // The storage class an expression column was typed by; 0 for a declared column.
    std::vector<int> expressionClass;
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (target.fields.empty()) {
            for (int i = 0; i < columns; ++i) {
                target.fields.push_back(defOfColumn(raw, i));
                expressionClass.push_back(sqlite3_column_decltype(raw, i) ? 0 : sqlite3_column_type(raw, i));
            }
        }
        row.clear();
        for (int i = 0; i < columns; ++i) {
            if (expressionClass[static_cast<size_t>(i)] != 0)
                widenExpressionClass(raw, i, expressionClass[static_cast<size_t>(i)], target.fields[static_cast<size_t>(i)]);
            const int type = sqlite3_column_type(raw, i);
            if (type == SQLITE_NULL) {
                row.addNull();
            } else if (type == SQLITE_BLOB) {
                const void* bytes = sqlite3_column_blob(raw, i);
                row.addBytes(static_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(raw, i)));
            } else if (type == SQLITE_INTEGER) {
                // The same digits sqlite3_column_text would give, without its conversion.
                char digits[24];
                const auto end = std::to_chars(digits, digits + sizeof digits, sqlite3_column_int64(raw, i)).ptr;
                row.addBytes(digits, static_cast<std::size_t>(end - digits));
            } else {
                const unsigned char* chars = sqlite3_column_text(raw, i);
                row.addBytes(reinterpret_cast<const char*>(chars), static_cast<std::size_t>(sqlite3_column_bytes(raw, i)));
            }
        }
        target.rows.push_back(target.store.store(row));
    }
    if (rc != SQLITE_DONE)
        ThrowSqliteError(handle, sql);
    if (target.fields.empty())
        for (int i = 0; i < columns; ++i)
            target.fields.push_back(defOfColumn(raw, i));
}
