#pragma once
// A PostgreSQL server of the test's own, made with initdb in a temporary folder and reached by its
// Unix socket there, so that a test can stop it as an operator would (pg_ctl stop -m immediate)
// without disturbing the server the other tests share. Run as root, the server runs as the
// postgres user, as the test script runs the shared one.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PrivatePostgresServer {
public:
    // Starts the server; started() tells whether it runs, why() why not.
    PrivatePostgresServer();
    ~PrivatePostgresServer();  // stops the server (when still running) and removes its folder
    PrivatePostgresServer(const PrivatePostgresServer&) = delete;
    PrivatePostgresServer& operator=(const PrivatePostgresServer&) = delete;

    bool started() const { return m_started; }
    const QString& why() const { return m_why; }
    // The socket folder, the host name a connection uses.
    QString host() const { return m_folder.path(); }
    static QString user() { return "postgres"; }

    // Creates a database on the server; empty when done, else the server's words.
    QString createDatabase(const QString& name);
    // pg_ctl stop with the mode ("immediate", "fast"), waiting until the server has ended.
    bool stop(const QString& mode);

private:
    // Runs one of the server's programs (as the postgres user when run as root); its exit code,
    // -1 when it did not run, its output in `output`.
    int run(const QString& program, const QStringList& arguments, QString* output = nullptr) const;

    QTemporaryDir m_folder;
    QString m_bin;
    QString m_why;
    bool m_started = false;
};
