/*
 * Runs SQL directly on the database handle beneath a Qt connection, either SQLite's or libpq's, as
 * the plain side of a comparison. The constructor picks the engine once, and the other methods
 * branch on whether the SQLite handle is set. A statement is prepared first and then run by its
 * number, which also finds its text for error messages. The connection is borrowed and has to stay
 * open until the object is destroyed, because the destructor still releases statements on it.
 */
#include "BareStatements.h"

#include "foundation/Errors.h"
#include "foundation/NamedParameters.h"
#include "foundation/NativeHandles.h"

#include <libpq-fe.h>
#include <sqlite3.h>

// m_postgres is worked out from m_sqlite, so m_sqlite has to stay declared before it in the class.
BareStatements::BareStatements(const QSqlDatabase& db)
    : m_sqlite(NativeSqliteHandle(db)), m_postgres(m_sqlite ? nullptr : NativePostgresHandle(db))
{
    if (!m_sqlite && !m_postgres)
        throw EDatabaseError("bench", "the connection has no native handle");
}

BareStatements::~BareStatements()
{
    // SQLite cannot fully close a connection that still has unfinalized statements. On PostgreSQL
    // this list is empty, as is the list of names on SQLite.
    for (sqlite3_stmt* statement : m_sqliteStatements)
        sqlite3_finalize(statement);
    for (const QByteArray& name : m_postgresNames)
        PQclear(PQexec(m_postgres, ("DEALLOCATE " + name).constData()));
}

int BareStatements::prepare(const QString& sql)
{
    m_texts.push_back(sql);
    if (m_sqlite) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_sqlite, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            ThrowSqliteError(m_sqlite, sql);
        m_sqliteStatements.push_back(statement);
        return static_cast<int>(m_sqliteStatements.size()) - 1;
    }
    // The first statement is bare_0, the next bare_1. The names belong to the server session, so
    // two of these objects on one PostgreSQL connection would clash.
    const QByteArray name = "bare_" + QByteArray::number(static_cast<int>(m_postgresNames.size()));
    // libpq takes $1, $2 and so on instead of question marks. No parameter types are given, so the
    // server infers them from the SQL.
    const PostgresResult result(
        PQprepare(m_postgres, name.constData(), ToNumberedPlaceholders(sql).toUtf8().constData(), 0, nullptr));
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        ThrowPostgresError(m_postgres, result.get(), sql);
    m_postgresNames.push_back(name);
    return static_cast<int>(m_postgresNames.size()) - 1;
}

int BareStatements::run(int index, const std::vector<std::optional<QByteArray>>& values)
{
    const auto i = static_cast<std::size_t>(index);
    std::size_t touched = 0;
    int rows = 0;
    if (m_sqlite) {
        sqlite3_stmt* statement = m_sqliteStatements[i];
        for (std::size_t v = 0; v < values.size(); ++v) {
            // SQLite counts placeholders from 1. The bound buffers are not copied; they belong to
            // the caller's values and outlive the steps below. Every run has to supply all values,
            // since a reset keeps old bindings.
            const int place = static_cast<int>(v) + 1;
            if (values[v])
                sqlite3_bind_text(statement, place, values[v]->constData(), static_cast<int>(values[v]->size()),
                                  SQLITE_STATIC);
            else
                sqlite3_bind_null(statement, place);
        }
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            ++rows;
            // Asking for the byte length makes SQLite turn a number into text, so the cost of
            // producing each value is included.
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                touched += static_cast<std::size_t>(sqlite3_column_bytes(statement, c));
        }
        if (rc != SQLITE_DONE) {
            sqlite3_reset(statement);
            ThrowSqliteError(m_sqlite, m_texts[i]);
        }
        // SQLite refuses new bindings on a stepped statement until it is reset.
        sqlite3_reset(statement);
        // The added term is 0 whatever was touched; it only gives the sum a use.
        return rows + static_cast<int>(touched & 0);
    }
    // A null pointer stands for a null value. The other texts rely on QByteArray's closing zero
    // byte, as libpq ignores the lengths of text parameters.
    std::vector<const char*> texts;
    std::vector<int> lengths;
    for (const auto& value : values) {
        texts.push_back(value ? value->constData() : nullptr);
        lengths.push_back(value ? static_cast<int>(value->size()) : 0);
    }
    const PostgresResult result(PQexecPrepared(m_postgres, m_postgresNames[i].constData(), static_cast<int>(values.size()),
                                               texts.data(), lengths.data(), nullptr, 0));
    const ExecStatusType status = PQresultStatus(result.get());
    // A query ends with the first status, an update without returned rows with the second; for the
    // latter the row count is 0.
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        ThrowPostgresError(m_postgres, result.get(), m_texts[i]);
    rows = PQntuples(result.get());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < PQnfields(result.get()); ++c)
            touched += static_cast<std::size_t>(PQgetlength(result.get(), r, c));
    return rows + static_cast<int>(touched & 0);
}

void BareStatements::exec(const char* sql)
{
    if (m_sqlite) {
        if (sqlite3_exec(m_sqlite, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            ThrowSqliteError(m_sqlite, sql);
        return;
    }
    const PostgresResult result(PQexec(m_postgres, sql));
    // Only a command without a result set passes on PostgreSQL; a SELECT would throw here.
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        ThrowPostgresError(m_postgres, result.get(), sql);
}
