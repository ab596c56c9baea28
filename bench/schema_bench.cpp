// Time of a full schema creation on SQLite (a temporary file) and, when the test server runs
// (TENEMO_TEST_PGHOST), on PostgreSQL (a scratch database). With --check: one creation per engine,
// the times printed, a non-zero exit only when a creation fails.
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/schema/SchemaScript.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

const QString kConnection = "schema_bench";

QString pgHost() { return qEnvironmentVariable("TENEMO_TEST_PGHOST"); }
QString pgUser() { return qEnvironmentVariable("TENEMO_TEST_PGUSER", "postgres"); }

// Opens `connection`, runs `body` on it and removes the connection again.
void withConnection(const QString& driver, const QString& database, const std::function<void()>& body)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, kConnection);
        db.setDatabaseName(database);
        if (driver == "QPSQL") {
            db.setHostName(pgHost());
            db.setUserName(pgUser());
        }
        if (!db.open())
            throw EDatabaseError(db.lastError());
        PrepareConnection(db);
        body();
        db.close();
    }
    QSqlDatabase::removeDatabase(kConnection);
}

void onMaintenanceDatabase(const QString& sql)
{
    withConnection("QPSQL", "postgres", [&] {
        QSqlQuery query(QSqlDatabase::database(kConnection, false));
        if (!query.exec(sql))
            throw EDatabaseError(query.lastError(), sql);
    });
}

// Milliseconds of CreateSchema alone, on a fresh database of the engine.
double timedCreation(SqlEngine engine)
{
    double ms = 0;
    const auto create = [&] {
        QElapsedTimer timer;
        timer.start();
        CreateSchema(kConnection);
        ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    };
    if (engine == SqlEngine::SQLite) {
        QTemporaryDir folder;
        withConnection("QSQLITE", folder.filePath("schema.db"), create);
        return ms;
    }
    const QString name = "schema_bench_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
    onMaintenanceDatabase(QString("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(name));
    try {
        withConnection("QPSQL", name, create);
    } catch (...) {
        onMaintenanceDatabase("DROP DATABASE IF EXISTS " + name);
        throw;
    }
    onMaintenanceDatabase("DROP DATABASE IF EXISTS " + name);
    return ms;
}

void BM_CreateSchema(benchmark::State& state, SqlEngine engine)
{
    for (auto _ : state)
        state.SetIterationTime(timedCreation(engine) / 1000.0);
}

QList<std::pair<const char*, SqlEngine>> enginesToMeasure()
{
    QList<std::pair<const char*, SqlEngine>> engines{{"SQLite", SqlEngine::SQLite}};
    if (!pgHost().isEmpty())
        engines.append({"PostgreSQL", SqlEngine::PostgreSQL});
    return engines;
}

int check()
{
    for (const auto& [name, engine] : enginesToMeasure()) {
        try {
            std::printf("schema creation on %s: %.1f ms\n", name, timedCreation(engine));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "schema creation on %s failed: %s\n", name, e.what());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--check")
            return check();
    }
    for (const auto& [name, engine] : enginesToMeasure()) {
        benchmark::RegisterBenchmark((std::string("CreateSchema/") + name).c_str(), BM_CreateSchema, engine)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
