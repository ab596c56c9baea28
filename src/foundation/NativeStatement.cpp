/*
 * Picks the way a statement runs by the connection's driver: RunStatement tries the SQLite handle,
 * then the PostgreSQL one, and leaves the rest, closed connections too, to Qt SQL. Failures the
 * engine reports are raised as EDatabaseError. RunFixedStatement differs only on SQLite, where it
 * takes the leased statement even without values.
 */
#include "foundation/NativeStatement.h"

#include "foundation/Errors.h"
#include "foundation/NativeHandles.h"
#include "foundation/NativeResults.h"
#include "foundation/PostgresStatementCache.h"
#include "foundation/SqliteStatementCache.h"

#include <QSqlError>
#include <libpq-fe.h>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

bool isDeadlock(const PostgresResult& result)
{
    const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
    return state && qstrcmp(state, kDeadlockCode) == 0;
}

QSqlQuery runOnPostgres(const QSqlDatabase& db, PGconn* connection, const QString& sql, const QVariantList& params)
{
    // A statement outside any transaction that a deadlock chose to end is run once more: nothing of
    // it stayed. Inside a transaction the whole of it is gone, which only its caller can repeat.
    const bool standsAlone = PQtransactionStatus(connection) == PQTRANS_IDLE;
    PostgresResult result;
    for (int attempt = 0;; ++attempt) {
        if (params.isEmpty())
            result.reset(PQexec(connection, sql.toUtf8().constData()));
        else
            result = RunPostgresStatement(connection, sql, params);
        // A null result counts as a fatal error; it carries no state, so isDeadlock() says no and
        // it is not run again.
        const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK || status == PGRES_EMPTY_QUERY)
            break;
        // A lone statement ended by a deadlock passes here at attempt 0 and runs again; at attempt
        // 1 the same failure throws, so there are at most two runs.
        if (!(standsAlone && attempt == 0 && isDeadlock(result)))
            ThrowPostgresError(connection, result.get(), sql);
    }
    return PostgresResultQuery(db, result.get(), sql);
}

struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

QSqlQuery runOnSqlite(const QSqlDatabase& db, sqlite3* handle, const QString& sql, const QVariantList& params,
                      bool keep)
{
    if (params.isEmpty() && !keep) {
        // Texts without values are often made with values in them: prepared for this run only.
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()), &raw, &tail) != SQLITE_OK)
            ThrowSqliteError(handle, sql);
        // Owned before the checks below, so that a throw finalizes it too.
        const std::unique_ptr<sqlite3_stmt, StatementCloser> statement(raw);
        // SQLite prepares the first statement and leaves tail at the rest: "SELECT 1;" leaves
        // nothing, while "SELECT 1; SELECT 2" leaves " SELECT 2" and is refused before anything
        // ran.
        if (tail && !QByteArray(tail).trimmed().isEmpty())
            throw EDatabaseError("", "Unable to execute multiple statements at a time", sql);
        // A blank text or a mere comment prepares without error to no statement; the answer is a
        // query without a result.
        if (!raw)
            return QSqlQuery(db);
        return SqliteResultQuery(db, raw, sql);
    }
    const SqliteStatementLease lease(db, sql);
    sqlite3_stmt* statement = lease.statement();
    // SQLite reads a place left unbound as NULL, so too few values would run without an error and
    // give wrong rows.
    if (sqlite3_bind_parameter_count(statement) != params.size())
        throw EDatabaseError("", QString("the statement takes %1 values, %2 were given")
                                     .arg(sqlite3_bind_parameter_count(statement))
                                     .arg(params.size()),
                             sql);
    std::vector<QByteArray> bound;
    BindSqliteValues(statement, params, bound, NullValues::AsQtSql);
    return SqliteResultQuery(db, statement, sql, lease.columns());
}

// --- other drivers -------------------------------------------------------------------------------

QSqlQuery runOnQtSql(const QSqlDatabase& db, const QString& sql, const QVariantList& params)
{
    QSqlQuery query(db);
    bool ok;
    if (params.isEmpty()) {
        ok = query.exec(sql);
    } else {
        ok = query.prepare(sql);
        // After a failed prepare nothing is bound or run, so lastError() below is still the
        // prepare's own.
        if (ok) {
            for (const QVariant& value : params)
                query.addBindValue(value);
            ok = query.exec();
        }
    }
    if (!ok)
        throw EDatabaseError(query.lastError(), sql);
    return query;
}

}  // namespace

QSqlQuery RunStatement(const QSqlDatabase& db, const QString& sql, const QVariantList& params)
{
    if (sqlite3* handle = NativeSqliteHandle(db))
        return runOnSqlite(db, handle, sql, params, false);
    if (PGconn* connection = NativePostgresHandle(db))
        return runOnPostgres(db, connection, sql, params);
    return runOnQtSql(db, sql, params);
}

QSqlQuery RunFixedStatement(const QSqlDatabase& db, const QString& sql)
{
    if (sqlite3* handle = NativeSqliteHandle(db))
        return runOnSqlite(db, handle, sql, {}, true);
    return RunStatement(db, sql);
}
