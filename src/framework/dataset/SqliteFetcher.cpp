// Reads a result straight from sqlite3 into the row store: one copy of each value's bytes and no
// QVariant on the way.
#include "framework/dataset/SqliteFetcher.h"

#include "foundation/DecimalUnits.h"
#include "foundation/Errors.h"
#include "foundation/NativeHandles.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SqliteStatementCache.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <charconv>
#include <cmath>
#include <cstring>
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

// SQLite's own text of a REAL ("%!.15g") for one that is a decimal of at most 15 digits at the
// fewest places, from 0.0001 up: its plain digits, ".0" after a whole number. Returns the length,
// 0 for every other value (exponent forms, more digits, -0.0), which the engine writes itself.
std::size_t writeRealText(double value, char* out)
{
    if (value == 0.0) {
        if (std::signbit(value))
            return 0;
        std::memcpy(out, "0.0", 3);
        return 3;
    }
    const std::optional<DecimalUnits> decimal = ShortestDecimalUnits(value);
    if (!decimal)
        return 0;
    unsigned long long magnitude =
        decimal->units < 0 ? 0ULL - static_cast<unsigned long long>(decimal->units) : static_cast<unsigned long long>(decimal->units);
    char digits[24];
    const int count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    const int places = decimal->places;
    // Below 0.0001 the engine writes an exponent.
    if (count - places < -3)
        return 0;
    char* p = out;
    if (decimal->units < 0)
        *p++ = '-';
    if (count <= places) {
        *p++ = '0';
        *p++ = '.';
        for (int i = count; i < places; ++i)
            *p++ = '0';
        std::memcpy(p, digits, static_cast<std::size_t>(count));
        p += count;
    } else {
        std::memcpy(p, digits, static_cast<std::size_t>(count - places));
        p += count - places;
        *p++ = '.';
        if (places == 0) {
            *p++ = '0';
        } else {
            std::memcpy(p, digits + count - places, static_cast<std::size_t>(places));
            p += places;
        }
    }
    return static_cast<std::size_t>(p - out);
}

bool isCatalogueDate(const char* table, const char* column)
{
    if (!table || !column)
        return false;
    const schema::ColumnDef* known = schema::FindColumn(QString::fromUtf8(table), QString::fromUtf8(column));
    return known && known->spec.type == schema::ColumnType::DateTime;
}

// Expressions have no declared type; the storage class of their values stands in for it.
FieldDef defOfColumn(sqlite3_stmt* statement, int column)
{
    const QString name = QString::fromUtf8(sqlite3_column_name(statement, column));
    if (const char* declared = sqlite3_column_decltype(statement, column)) {
        FieldDef def = FieldDefFromDeclaredType(name, QString::fromUtf8(declared));
        // The schema keeps dates in TEXT columns here; the catalogue knows which columns they are.
        if (def.kind == FieldKind::Text && def.width == 0)
            if (isCatalogueDate(sqlite3_column_table_name(statement, column), sqlite3_column_origin_name(statement, column)))
                def.kind = FieldKind::Date;
        return def;
    }
    return defOfClass(name, sqlite3_column_type(statement, column));
}

// An expression's class as far as read: an integer column that later gives a fraction is a float
// column (a sum whose first row happened to be whole), and one that began with nulls takes the
// class of its first value.
void widenExpressionClass(int type, int& seenClass, FieldDef& def)
{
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
            const int type = sqlite3_column_type(raw, i);
            if (expressionClass[static_cast<size_t>(i)] != 0)
                widenExpressionClass(type, expressionClass[static_cast<size_t>(i)], target.fields[static_cast<size_t>(i)]);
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
                char real[32];
                const std::size_t realLength = type == SQLITE_FLOAT ? writeRealText(sqlite3_column_double(raw, i), real) : 0;
                if (realLength != 0) {
                    row.addBytes(real, realLength);
                } else {
                    const unsigned char* chars = sqlite3_column_text(raw, i);
                    row.addBytes(reinterpret_cast<const char*>(chars),
                                 static_cast<std::size_t>(sqlite3_column_bytes(raw, i)));
                }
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
