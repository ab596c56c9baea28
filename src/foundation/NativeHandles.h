#pragma once
// The engines' own handles under a Qt SQL connection, and what every native path shares: values
// bound the same way, errors raised with the engine's own code and message.

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;
typedef unsigned int Oid;

// Null when the connection is not an open SQLite one.
sqlite3* NativeSqliteHandle(const QSqlDatabase& db);
// Null when the connection is not an open PostgreSQL one.
PGconn* NativePostgresHandle(const QSqlDatabase& db);

// Whether a value binds as NULL the way Qt SQL binds it: a null variant, or a null text, byte
// array, date or time.
bool IsBoundNull(const QVariant& value);

// The statements that ran through Qt SQL keep its rule for NULL; the dataset's reads bind only a
// null variant as NULL, as they always did.
enum class NullValues { AsQtSql, NullVariantOnly };

// Binds `values` in order to the statement's places. Their bytes are kept in `bytes`, not copied
// by the engine, so `bytes` must live until the statement was run and reset or bound anew.
void BindSqliteValue(sqlite3_stmt* statement, int place, const QVariant& value, QByteArray& bytes, NullValues nulls);
void BindSqliteValues(sqlite3_stmt* statement, const QVariantList& values, std::vector<QByteArray>& bytes,
                      NullValues nulls);
[[noreturn]] void ThrowSqliteError(sqlite3* handle, const QString& sql);

// Values for libpq: text of no stated type, so the server reads each by its place as it reads a
// literal; blobs as binary bytea.
struct PostgresParameters {
    std::vector<QByteArray> texts;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;

    PostgresParameters(const QVariantList& list, NullValues nulls);
    int count() const { return static_cast<int>(values.size()); }
    static QByteArray textOf(const QVariant& value);
};

struct PostgresResultCloser {
    void operator()(PGresult* result) const;
};
using PostgresResult = std::unique_ptr<PGresult, PostgresResultCloser>;

// The failed result's SQLSTATE and message; a missing result or state is a failed connection.
[[noreturn]] void ThrowPostgresError(PGconn* connection, const PGresult* result, const QString& sql);
