#include "foundation/SqliteStatementCache.h"

#include "foundation/Errors.h"
#include "foundation/NativeHandles.h"
#include "foundation/NativeResults.h"

#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <map>
#include <unordered_map>
#include <memory>
#include <sqlite3.h>

namespace {

// Statements a connection keeps; past this the connection's statements are dropped and prepared
// anew, so that texts made with values in them cannot pile up.
constexpr std::size_t kMostStatements = 256;

QMutex cacheMutex;

// Keyed by connection name, then text. Never destroyed: the driver may go before a static would,
// and a statement is finalized by its driver anyway.
std::map<QString, std::unordered_map<QString, std::shared_ptr<KeptSqliteStatement>>>& statementCache()
{
    static auto* cache = new std::map<QString, std::unordered_map<QString, std::shared_ptr<KeptSqliteStatement>>>;
    return *cache;
}

sqlite3_stmt* handleOf(const QSqlQuery& query)
{
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(handle.constData());
}

// The connection's statement for the text, prepared by the driver when it has none yet (or lost
// it when the connection closed).
std::shared_ptr<KeptSqliteStatement> cachedStatement(const QSqlDatabase& db, const QString& sql)
{
    {
        QMutexLocker lock(&cacheMutex);
        const auto connection = statementCache().find(db.connectionName());
        if (connection != statementCache().end()) {
            const auto found = connection->second.find(sql);
            if (found != connection->second.end() && found->second->query.driver() == db.driver())
                if (handleOf(found->second->query))
                    return found->second;
        }
    }
    auto kept = std::make_shared<KeptSqliteStatement>(KeptSqliteStatement{QSqlQuery(db), {}});
    if (!kept->query.prepare(sql))
        throw EDatabaseError(kept->query.lastError(), sql);
    sqlite3_stmt* statement = handleOf(kept->query);
    if (!statement)
        throw EDatabaseError("", "the SQLite driver gave no statement handle", sql);
    kept->columns = SqliteColumns(statement);
    QMutexLocker lock(&cacheMutex);
    auto& statements = statementCache()[db.connectionName()];
    if (statements.size() >= kMostStatements)
        statements.clear();
    statements[sql] = kept;
    return kept;
}

}  // namespace

SqliteStatementLease::SqliteStatementLease(const QSqlDatabase& db, const QString& sql)
{
    m_kept = cachedStatement(db, sql);
    m_statement = handleOf(m_kept->query);
    if (!sqlite3_stmt_busy(m_statement))
        return;
    m_kept.reset();
    // A caller further up is stepping the same text.
    sqlite3* handle = NativeSqliteHandle(db);
    const QByteArray text = sql.toUtf8();
    m_statement = nullptr;
    if (sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()), &m_statement, nullptr) != SQLITE_OK)
        ThrowSqliteError(handle, sql);
}

SqliteStatementLease::~SqliteStatementLease()
{
    if (!m_kept) {
        sqlite3_finalize(m_statement);
        return;
    }
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

QSqlRecord SqliteStatementLease::columns() const
{
    // A statement the engine prepared anew after a change of its table may have other columns.
    if (m_kept && m_kept->columns.count() == sqlite3_column_count(m_statement))
        return m_kept->columns;
    return SqliteColumns(m_statement);
}
