/*
 * Starts a PostgreSQL client program with the login in its environment, waits for it while the
 * application goes on handling events, and sorts the result into an outcome. The constructor puts
 * the password into an in-memory file whose descriptor the object owns, so the object must outlive
 * the programs that read it. A failed run is classified by the words the program wrote to its
 * error output, which is why the environment fixes their language.
 */
#include "foundation/PostgresTool.h"

#include "foundation/ConnectionSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kToolTimeoutMs = 30 * 60 * 1000;
constexpr int kPollMs = 100;

// A password file in memory only, readable by its owner alone, inherited by the child programs.
int passwordMemoryFile(const QString& user, const QString& password)
{
    // Without the close-on-exec flag the descriptor survives into the child program, which can
    // then open it under the same number.
    const int fd = memfd_create("tenemo-pgpass", 0);
    if (fd < 0)
        return -1;
    const QByteArray entry = (PostgresPasswordEntry("*", "*", user, password) + '\n').toUtf8();
    // libpq ignores a password file that its group or others may access, so the mode is set before
    // the entry is written.
    if (fchmod(fd, S_IRUSR | S_IWUSR) != 0 || write(fd, entry.constData(), static_cast<size_t>(entry.size())) != entry.size()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// libpq's words (asked for in English) when the server cannot be reached or the session ends.
bool serverFailure(const QByteArray& errors)
{
    for (const char* words : {"connection to server", "could not connect", "server closed the connection",
                              "terminating connection", "no connection to the server", "connection not open",
                              "the database system is shutting down", "the database system is starting up"})
        if (errors.contains(words))
            return true;
    return false;
}

}  // namespace

TPostgresTool::TPostgresTool(const QSqlDatabase& db)
    : m_host(db.hostName()), m_port(db.port() > 0 ? db.port() : kDefaultPostgresPort), m_user(db.userName())
{
    if (!db.password().isEmpty())
        m_passwordFd = passwordMemoryFile(m_user, db.password());
}

TPostgresTool::~TPostgresTool()
{
    if (m_passwordFd >= 0)
        ::close(m_passwordFd);
}

PostgresToolRun TPostgresTool::invocation(const QString& tool, const QStringList& arguments,
                                          const QString& database) const
{
    PostgresToolRun run;
    run.program = QStandardPaths::findExecutable(tool);
    run.arguments = arguments;
    run.environment = QProcessEnvironment::systemEnvironment();
    // An inherited PGPASSWORD would take precedence over the password file.
    run.environment.remove("PGPASSWORD");
    if (!m_host.isEmpty())
        run.environment.insert("PGHOST", m_host);
    run.environment.insert("PGPORT", QString::number(m_port));
    if (!m_user.isEmpty())
        run.environment.insert("PGUSER", m_user);
    run.environment.insert("PGDATABASE", database);
    // The path is resolved in the child, where "self" is the child and the number its inherited
    // descriptor. Opening it there starts reading at the beginning, although the write here left
    // its own position at the end.
    if (m_passwordFd >= 0)
        run.environment.insert("PGPASSFILE", "/proc/self/fd/" + QString::number(m_passwordFd));
    // Its messages in English, so that a lost server is told from a refused file.
    run.environment.insert("LC_MESSAGES", "C");
    // Both of these would override LC_MESSAGES if they were inherited.
    run.environment.remove("LANGUAGE");
    run.environment.remove("LC_ALL");
    return run;
}

ToolOutcome TPostgresTool::run(const QString& tool, const QStringList& arguments, const QString& database) const
{
    const PostgresToolRun how = invocation(tool, arguments, database);
    if (how.program.isEmpty())
        return ToolOutcome::Missing;
    QProcess process;
    process.setProcessEnvironment(how.environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(how.program, how.arguments);
    bool finished = false;
    QByteArray errors;
    if (process.waitForStarted()) {
        // The window stays painted while a large database is dumped or read back.
        QElapsedTimer clock;
        clock.start();
        while (process.state() != QProcess::NotRunning && clock.elapsed() < kToolTimeoutMs) {
            // Waits at most 100 ms, then lets events through; user input stays queued, so a click
            // cannot start something else in the middle of the run.
            if (!process.waitForFinished(kPollMs))
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // Keeps the first 64 KiB and drops the rest, but still reads everything. With 65,000
            // bytes kept, the next read adds at most 536.
            errors += process.readAllStandardError().left(64 * 1024 - errors.size());
        }
        // The state decides, not the clock: a program that ended during the last wait still counts
        // as finished.
        finished = process.state() == QProcess::NotRunning;
    } else if (process.error() == QProcess::FailedToStart) {
        return ToolOutcome::Missing;
    }
    // Waiting after the kill lets the process be collected before the QProcess object is
    // destroyed.
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    // A program ended by a signal is no success, so the kind of exit is tested along with the
    // code.
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return ToolOutcome::Done;
    return serverFailure(errors) ? ToolOutcome::ServerFailed : ToolOutcome::Failed;
}
