#include "foundation/PostgresTool.h"

#include "foundation/ConnectionSettings.h"
#include "foundation/SystemHelpers.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

namespace {

constexpr int kToolTimeoutMs = 30 * 60 * 1000;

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

bool TPostgresTool::run(const QString& tool, const QStringList& arguments, const QString& database,
                        QString* errors) const
{
    const PostgresToolRun how = invocation(tool, arguments, database);
    if (how.program.isEmpty()) {
        if (errors)
            *errors = tool + " not found";
        return false;
    }
    QProcess process;
    process.setProcessEnvironment(how.environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(how.program, how.arguments);
    const bool finished = process.waitForStarted() && process.waitForFinished(kToolTimeoutMs);
    if (!finished)
        process.kill();
    if (errors)
        *errors = QString::fromLocal8Bit(process.readAllStandardError());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
