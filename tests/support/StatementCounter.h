#pragma once
// Listens on a connection's engine handle while it lives and lists what went to the engine: on
// PostgreSQL every round trip libpq makes (a simple query, or an extended-protocol exchange up to
// its sync), on SQLite every statement run.

#include <QString>
#include <QStringList>
#include <cstdio>

struct sqlite3;
typedef struct pg_conn PGconn;

class StatementCounter {
public:
    explicit StatementCounter(const QString& connectionName);
    ~StatementCounter();
    StatementCounter(const StatementCounter&) = delete;
    StatementCounter& operator=(const StatementCounter&) = delete;

    // The round trips or statements so far, each as its statement's text where one was sent.
    QStringList exchanges();

private:
    sqlite3* m_sqlite = nullptr;
    PGconn* m_postgres = nullptr;
    std::FILE* m_trace = nullptr;
    QStringList m_statements;
};
