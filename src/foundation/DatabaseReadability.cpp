/*
 * Tests whether an open database answers queries on its own catalogue and, on SQLite, passes an
 * integrity check. The helper runs a query to its end and reports trouble through the error
 * argument, so that error must be looked at before the returned texts mean anything. The first
 * failure ends the check.
 */
#include "foundation/DatabaseReadability.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Runs a statement and gives the texts of its first column; an error fills `error` instead.
QStringList firstColumn(const QSqlDatabase& db, const QString& sql, QSqlError& error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QStringList texts;
    if (!query.exec(sql)) {
        error = query.lastError();
        return texts;
    }
    while (query.next())
        texts << query.value(0).toString();
    // Stepping through the rows can fail after exec() succeeded, so the error is read again here;
    // texts gathered before it are still returned.
    if (query.lastError().isValid())
        error = query.lastError();
    return texts;
}

ReadabilityCheck failed(const QSqlError& error)
{
    ReadabilityCheck check;
    check.state = IsDatabaseBusyCode(error.nativeErrorCode()) ? Readability::Busy : Readability::Unreadable;
    check.detail = error.text();
    return check;
}

}  // namespace

ReadabilityCheck CheckDatabaseReadable(const QSqlDatabase& db)
{
    QSqlError error;
    if (EngineOf(db) == SqlEngine::PostgreSQL) {
        firstColumn(db,
                    "SELECT c.relname FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n "
                    "ON n.oid = c.relnamespace WHERE c.relkind IN ('r', 'p') AND n.nspname = current_schema()",
                    error);
        return error.isValid() ? failed(error) : ReadabilityCheck{};
    }
    firstColumn(db, "SELECT name FROM sqlite_master", error);
    if (error.isValid())
        return failed(error);
    // "ok" alone, or the problems found (at most the first hundred).
    const QStringList problems = firstColumn(db, "PRAGMA quick_check(100)", error);
    if (error.isValid())
        return failed(error);
    // Anything but the single row "ok" counts as unreadable, an empty answer included. The detail
    // keeps the first three problems.
    if (problems != QStringList{"ok"}) {
        ReadabilityCheck check;
        check.state = Readability::Unreadable;
        check.detail = problems.mid(0, 3).join("; ");
        return check;
    }
    return {};
}
