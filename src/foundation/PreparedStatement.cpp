#include "foundation/PreparedStatement.h"

#include "foundation/Errors.h"
#include "foundation/NamedParameters.h"
#include "foundation/NativeHandles.h"
#include "foundation/NativeResults.h"
#include "foundation/NativeStatement.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SqliteStatementCache.h"

#include <atomic>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace {
std::atomic<int> postgresStatementCount{0};
}  // namespace

PreparedStatement::PreparedStatement(const QSqlDatabase& db, const QString& sql) : m_db(db), m_sql(sql)
{
    if (NativeSqliteHandle(db)) {
        m_sqlite = std::make_unique<SqliteStatementLease>(db, sql);
        m_values.resize(sqlite3_bind_parameter_count(m_sqlite->statement()));
    } else if (PGconn* connection = NativePostgresHandle(db)) {
        m_postgresName = "tenemo_batch_" + QByteArray::number(++postgresStatementCount);
        const PostgresResult result(
            PQprepare(connection, m_postgresName.constData(), ToNumberedPlaceholders(sql).toUtf8().constData(), 0, nullptr));
        if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
            m_postgresName.clear();
            ThrowPostgresError(connection, result.get(), sql);
        }
        const PostgresResult description(PQdescribePrepared(connection, m_postgresName.constData()));
        m_values.resize(description ? PQnparams(description.get()) : 0);
    } else {
        m_values.resize(ToPositional(sql).names.size());
    }
}

PreparedStatement::~PreparedStatement()
{
    if (m_postgresName.isEmpty())
        return;
    // In a transaction that failed the server refuses this until it ends; the name is not reused.
    if (PGconn* connection = NativePostgresHandle(m_db))
        PostgresResult(PQexec(connection, ("DEALLOCATE " + m_postgresName).constData()));
}

void PreparedStatement::bindValue(int index, const QVariant& value)
{
    if (index < 0 || index >= m_values.size())
        throw EDatabaseError("", QString("the statement has no value %1").arg(index + 1), m_sql);
    m_values[index] = value;
}

QSqlQuery PreparedStatement::run(const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        bindValue(i, values[i]);
    return exec();
}

QSqlQuery PreparedStatement::exec()
{
    CheckBoundTexts(m_values, m_sql);
    if (m_sqlite) {
        sqlite3_stmt* statement = m_sqlite->statement();
        sqlite3_reset(statement);
        BindSqliteValues(statement, m_values, m_boundBytes, NullValues::AsQtSql);
        if (sqlite3_column_count(statement) == 0) {
            // A write of a batch row: no result to hand back.
            // A failed step is reset by the next run or the lease.
            if (sqlite3_step(statement) != SQLITE_DONE)
                ThrowSqliteError(sqlite3_db_handle(statement), m_sql);
            sqlite3_reset(statement);
            m_rowsAffected = sqlite3_changes(sqlite3_db_handle(statement));
            return QSqlQuery();
        }
        QSqlQuery rows = SqliteResultQuery(m_db, statement, m_sql);
        sqlite3_reset(statement);
        m_rowsAffected = rows.numRowsAffected();
        return rows;
    }
    if (!m_postgresName.isEmpty()) {
        PGconn* connection = NativePostgresHandle(m_db);
        const PostgresParameters parameters(m_values, NullValues::AsQtSql);
        const PostgresResult result(PQexecPrepared(connection, m_postgresName.constData(), parameters.count(),
                                                   parameters.values.data(), parameters.lengths.data(),
                                                   parameters.formats.data(), 0));
        const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            ThrowPostgresError(connection, result.get(), m_sql);
        QSqlQuery rows = PostgresResultQuery(m_db, result.get(), m_sql);
        m_rowsAffected = rows.numRowsAffected();
        return rows;
    }
    QSqlQuery rows = RunStatement(m_db, m_sql, m_values);
    m_rowsAffected = rows.numRowsAffected();
    return rows;
}
