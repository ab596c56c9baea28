/*
 * Picks the reader by the connection's native handle: SQLite is tried first, then PostgreSQL, and
 * Qt SQL takes a connection that yields neither.
 */
#include "framework/dataset/ResultFetcher.h"

#include "framework/dataset/PostgresFetcher.h"
#include "framework/dataset/QtSqlFetcher.h"
#include "framework/dataset/SqliteFetcher.h"

void FetchResult(const QSqlDatabase& db, const QString& sql, const QVariantList& values, FetchTarget target)
{
    if (NativeSqliteHandle(db))
        FetchWithSqlite(db, sql, values, target);
    else if (PGconn* connection = NativePostgresHandle(db))
        FetchWithLibpq(connection, sql, values, target);
    else
        FetchWithQtSql(db, sql, values, target);
}
