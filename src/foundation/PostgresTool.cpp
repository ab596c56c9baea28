#include "foundation/PostgresTool.h"

#include "foundation/ConnectionSettings.h"
#include "foundation/SystemHelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

namespace {

constexpr int kToolTimeoutMs = 30 * 60 * 1000;
constexpr int kPollMs = 100;

// A password file only this process can read, for one child program.
QString writePasswordFile(const QString& user, const QString& password)
{
    const QString folder = PrivateTempFolder();
    if (folder.isEmpty())
        return {};
    const QString path = folder + "/pgpass-" + QUuid::createUuid().toString(QUuid::Id128);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return {};
    file.write((PostgresPasswordEntry("*", "*", user, password) + '\n').toUtf8());
    file.close();
    return file.error() == QFile::NoError ? path : QString();
}

}  // namespace

TPostgresTool::TPostgresTool(const QSqlDatabase& db)
    : m_host(db.hostName()), m_port(db.port() > 0 ? db.port() : kDefaultPostgresPort), m_user(db.userName())
{
    if (!db.password().isEmpty())
        m_passwordFile = writePasswordFile(m_user, db.password());
}

TPostgresTool::~TPostgresTool()
{
    if (!m_passwordFile.isEmpty())
        QFile::remove(m_passwordFile);
}

PostgresToolRun TPostgresTool::invocation(const QString& tool, const QStringList& arguments,
                                          const QString& database) const
{
    PostgresToolRun run;
    run.program = QStandardPaths::findExecutable(tool);
    run.arguments = arguments;
    run.environment = QProcessEnvironment::systemEnvironment();
    run.environment.remove("PGPASSWORD");
    if (!m_host.isEmpty())
        run.environment.insert("PGHOST", m_host);
    run.environment.insert("PGPORT", QString::number(m_port));
    if (!m_user.isEmpty())
        run.environment.insert("PGUSER", m_user);
    run.environment.insert("PGDATABASE", database);
    if (!m_passwordFile.isEmpty())
        run.environment.insert("PGPASSFILE", m_passwordFile);
    return run;
}

bool TPostgresTool::run(const QString& tool, const QStringList& arguments, const QString& database) const
{
    const PostgresToolRun how = invocation(tool, arguments, database);
    if (how.program.isEmpty())
        return false;
    QProcess process;
    process.setProcessEnvironment(how.environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(how.program, how.arguments);
    bool finished = false;
    if (process.waitForStarted()) {
        // The window stays painted while a large database is dumped or read back.
        QElapsedTimer clock;
        clock.start();
        while (process.state() != QProcess::NotRunning && clock.elapsed() < kToolTimeoutMs) {
            if (!process.waitForFinished(kPollMs))
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        finished = process.state() == QProcess::NotRunning;
    }
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
