// Another workstation in a process of its own: opens the test database as the program does, runs
// the statements given on its command line in one transaction, says "HELD" once they ran, keeps the
// transaction (and its locks) for --hold-ms milliseconds, commits and says "DONE <rows>" with the
// rows the last statement touched; "ERROR <code> <text>" and exit code 1 when a statement fails.
// SQLite lets no second writer into a file while a transaction of this process writes, so a race
// on SQLite is run against this process.

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QThread>
#include <cstdio>

namespace {

void say(const QString& line)
{
    std::fputs((line + "\n").toUtf8().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString engine, location;
    int holdMs = 0;
    QStringList statements;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == "--engine" && i + 1 < args.size())
            engine = args[++i];
        else if (args[i] == "--location" && i + 1 < args.size())
            location = args[++i];
        else if (args[i] == "--hold-ms" && i + 1 < args.size())
            holdMs = args[++i].toInt();
        else
            statements << args[i];
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(engine == "sqlite" ? "QSQLITE" : "QPSQL", kMainDatabaseName);
    db.setDatabaseName(location);
    if (engine != "sqlite") {
        db.setHostName(qEnvironmentVariable("TENEMO_TEST_PGHOST"));
        db.setUserName(qEnvironmentVariable("TENEMO_TEST_PGUSER", "postgres"));
    }
    SetConnectionOptions(db);
    if (!db.open()) {
        say("ERROR open " + db.lastError().text());
        return 1;
    }
    try {
        PrepareConnection(db);
        SqlTransaction transaction(kMainDatabaseName);
        int rows = 0;
        for (const QString& sql : statements)
            rows = ExecBound(kMainDatabaseName, sql).numRowsAffected();
        say("HELD");
        if (holdMs > 0)
            QThread::msleep(static_cast<unsigned long>(holdMs));
        transaction.commit();
        say(QString("DONE %1").arg(rows));
    } catch (const EDatabaseError& e) {
        say(QString("ERROR %1 %2").arg(e.nativeCode(), e.engineText().simplified()));
        return 1;
    }
    return 0;
}
