#pragma once
// Runs the PostgreSQL client programs (pg_dump, pg_restore) for a connection. Server, port and user
// go into the child's environment and a password into a private password file named by
// PGPASSFILE, so that no argument carries a login; the child starts without a shell.

#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct PostgresToolRun {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
};

class TPostgresTool {
public:
    explicit TPostgresTool(const QSqlDatabase& db);
    ~TPostgresTool();
    TPostgresTool(const TPostgresTool&) = delete;
    TPostgresTool& operator=(const TPostgresTool&) = delete;

    // What run() starts: `tool` found on the path, the arguments as given, PGDATABASE = `database`.
    PostgresToolRun invocation(const QString& tool, const QStringList& arguments, const QString& database) const;

    // True when the program ran and exited with 0 within half an hour.
    bool run(const QString& tool, const QStringList& arguments, const QString& database) const;

private:
    QString m_host;
    int m_port;
    QString m_user;
    QString m_passwordFile;  // empty: libpq's own password file serves
};
