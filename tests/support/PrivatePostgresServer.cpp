/*
 * Finds the PostgreSQL programs, builds a cluster with initdb in a temporary folder and starts it
 * on a Unix socket there. The constructor stops at the first step that fails and leaves the reason
 * in m_why; m_started is set only at its end and tells the destructor whether there is a server to
 * stop. The server programs go through run(), which changes to the postgres user under root, while
 * createDatabase connects as a client through Qt.
 */
#include "support/PrivatePostgresServer.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <algorithm>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr int kToolTimeoutMs = 120000;

// The newest installed server's programs, as the test script finds them; else those on PATH.
QString serverPrograms()
{
    QDir versions("/usr/lib/postgresql");
    QStringList names = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    numeric.setNumericMode(true);
    // Numeric mode compares digits as numbers, so 9 sorts before 16; the walk below starts at the
    // highest.
    std::sort(names.begin(), names.end(), numeric);
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        const QString bin = versions.filePath(*name + "/bin");
        // A version folder without both programs is passed over, such as one that holds only
        // client tools.
        if (QFileInfo(bin + "/pg_ctl").isExecutable() && QFileInfo(bin + "/initdb").isExecutable())
            return bin;
    }
    const QString onPath = QStandardPaths::findExecutable("pg_ctl");
    if (!onPath.isEmpty() && QFileInfo(QFileInfo(onPath).path() + "/initdb").isExecutable())
        return QFileInfo(onPath).path();
    return {};
}

}  // namespace

PrivatePostgresServer::PrivatePostgresServer()
{
    m_bin = serverPrograms();
    if (m_bin.isEmpty()) {
        m_why = "the PostgreSQL server programs (initdb, pg_ctl) are not installed";
        return;
    }
    if (!m_folder.isValid()) {
        m_why = "no temporary folder";
        return;
    }
    // The server refuses to run as root; its folder then belongs to the postgres user.
    if (::geteuid() == 0) {
        const passwd* postgres = ::getpwnam("postgres");
        if (!postgres || ::chown(QFile::encodeName(host()).constData(), postgres->pw_uid, postgres->pw_gid) != 0) {
            m_why = "no postgres user to run the server as";
            return;
        }
    }
    // QTemporaryDir opens the folder to its owner alone; these bits (0755) let other users in to
    // reach the socket.
    QFile::setPermissions(host(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    QString output;
    if (run("initdb", {"-D", host() + "/data", "-U", user(), "--auth=trust", "-E", "UTF8", "--locale=C.UTF-8"},
            &output) != 0) {
        m_why = "initdb failed: " + output;
        return;
    }
    // -w waits until the server takes connections, so createDatabase can follow at once. The empty
    // listen_addresses turns TCP off and leaves the socket that -k puts in the folder. Without
    // fsync and full page writes the data may not survive a crash of the machine, which a
    // throwaway cluster can afford.
    if (run("pg_ctl", {"-D", host() + "/data", "-l", host() + "/server.log", "-w", "-o",
                       "-k " + host() + " -c listen_addresses='' -c fsync=off -c full_page_writes=off",
                       "start"},
            &output) != 0) {
        m_why = "the server did not start: " + output;
        return;
    }
    m_started = true;
}

PrivatePostgresServer::~PrivatePostgresServer()
{
    // The server has to end before m_folder, destroyed after this body, deletes the data under it.
    if (m_started)
        stop("immediate");
}

int PrivatePostgresServer::run(const QString& program, const QStringList& arguments, QString* output) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString path = m_bin + "/" + program;
    if (::geteuid() == 0)
        process.start("runuser", QStringList{"-u", user(), "--", path} + arguments);
    else
        process.start(path, arguments);
    // The second wait lets the killed program end before `process` is destroyed; `output` stays
    // untouched here.
    if (!process.waitForStarted() || !process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString PrivatePostgresServer::createDatabase(const QString& name)
{
    const QString connection = "tenemo_private_server_maintenance";
    QString failure;
    {
        // The block ends the query and the database handle before removeDatabase, which needs the
        // connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", connection);
        db.setHostName(host());
        db.setUserName(user());
        db.setDatabaseName("postgres");
        if (!db.open()) {
            // The added space keeps the result from being empty when the driver gives no text,
            // since empty means done.
            failure = db.lastError().text() + " ";
        } else {
            QSqlQuery query(db);
            // The name stands unquoted, so PostgreSQL folds it to lower case: "Test" creates test.
            if (!query.exec("CREATE DATABASE " + name + " ENCODING 'UTF8' TEMPLATE template0"))
                failure = query.lastError().text() + " ";
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return failure;
}

bool PrivatePostgresServer::stop(const QString& mode)
{
    const bool stopped = run("pg_ctl", {"-D", host() + "/data", "-m", mode, "-w", "stop"}) == 0;
    // Cleared only on success, so the destructor tries again after a failed stop.
    if (stopped)
        m_started = false;
    return stopped;
}
