#pragma once
// Runs the PostgreSQL client programs (pg_dump, pg_restore) for a connection. Server, port and user
// go into the child's environment and a password into a password file that lives only in memory
// (an anonymous file the child inherits, named by PGPASSFILE), so that no argument carries a login
// and no secret reaches a disk, not even when the program is killed; the child starts without a
// shell.

#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct PostgresToolRun {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
};

// How a run ended: done, the program is not installed, the server could not be reached or ended
// the session, or the program failed otherwise (it refused its input).
enum class ToolOutcome { Done, Missing, ServerFailed, Failed };

class TPostgresTool {
public:
    explicit TPostgresTool(const QSqlDatabase& db);
    ~TPostgresTool();
    TPostgresTool(const TPostgresTool&) = delete;
    TPostgresTool& operator=(const TPostgresTool&) = delete;

    // What run() starts: `tool` found on the path, the arguments as given, PGDATABASE = `database`.
    PostgresToolRun invocation(const QString& tool, const QStringList& arguments, const QString& database) const;

    // Done when the program ran and exited with 0 within half an hour.
    ToolOutcome run(const QString& tool, const QStringList& arguments, const QString& database) const;

private:
    QString m_host;
    int m_port;
    QString m_user;
    int m_passwordFd = -1;   // the in-memory password file; -1: libpq's own password file serves
};
