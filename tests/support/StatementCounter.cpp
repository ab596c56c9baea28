/*
 * Records what one connection sends, by a trace callback on SQLite and by libpq's own trace file
 * on PostgreSQL. The constructor picks the way by which native handle the connection yields, and
 * exchanges() returns the list or parses the file.
 */
#include "support/StatementCounter.h"

#include "foundation/NativeHandles.h"

#include <libpq-fe.h>
#include <sqlite3.h>

namespace {
// `context` is the address of the counter's m_statements, which stays valid because the class
// cannot be copied and takes the callback off in its destructor.
int onSqliteStatement(unsigned, void* context, void*, void* text)
{
    const char* sql = static_cast<const char*>(text);
    // Statements inside triggers come as comments; they are not the caller's.
    if (sql && qstrncmp(sql, "--", 2) != 0)
        static_cast<QStringList*>(context)->append(QString::fromUtf8(sql));
    return 0;
}
}  // namespace

StatementCounter::StatementCounter(const QString& connectionName)
{
    // The false keeps the lookup from opening a closed connection.
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if ((m_sqlite = NativeSqliteHandle(db))) {
        sqlite3_trace_v2(m_sqlite, SQLITE_TRACE_STMT, onSqliteStatement, &m_statements);
    } else if ((m_postgres = NativePostgresHandle(db))) {
        m_trace = std::tmpfile();
        PQtrace(m_postgres, m_trace);
        PQsetTraceFlags(m_postgres, PQTRACE_SUPPRESS_TIMESTAMPS);
    }
}

StatementCounter::~StatementCounter()
{
    if (m_sqlite)
        sqlite3_trace_v2(m_sqlite, 0, nullptr, nullptr);
    // libpq writes to the stream as long as tracing is on, so tracing ends before the file is
    // closed.
    if (m_postgres)
        PQuntrace(m_postgres);
    if (m_trace)
        std::fclose(m_trace);
}

QStringList StatementCounter::exchanges()
{
    if (!m_trace)
        return m_statements;
    // Lines as "F  <length>  Query  "text"" or "F  <length>  Parse  "" "text" ..."; a sync ends an
    // exchange of the extended protocol.
    std::fflush(m_trace);
    // Reading from the start makes each call return everything since construction, not just what
    // is new.
    std::rewind(m_trace);
    QByteArray trace;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_trace)) > 0;)
        trace.append(buffer, static_cast<qsizetype>(n));
    // Back to the end, so that libpq's next lines follow those already read.
    std::fseek(m_trace, 0, SEEK_END);
    QStringList exchanges;
    QString pending;
    for (const QByteArray& line : trace.split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() < 3 || parts[0] != "F")
            continue;
        // The fields before the text are direction, length and kind. The text itself may hold
        // tabs, which is why the rest is joined again.
        const QByteArray& kind = parts[2];
        if (kind == "Query")
            exchanges.append(QString::fromUtf8(parts.mid(3).join('\t').trimmed()));
        else if (kind == "Parse")
            pending = QString::fromUtf8(parts.mid(3).join('\t').trimmed());
        else if (kind == "Sync") {
            // No Parse since the last Sync means that a statement prepared earlier was run, so
            // there is no text to show.
            exchanges.append(pending.isEmpty() ? QString("(prepared statement)") : pending);
            pending.clear();
        }
    }
    return exchanges;
}
