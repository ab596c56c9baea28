#pragma once
// A fresh database for each test, on SQLite always and on PostgreSQL when the test script has
// started its server (TENEMO_TEST_PGHOST names the socket folder). The database is copied from a
// template built once per test program, so a schema is created only once per run.

#include "foundation/SqlHelpers.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

enum class Engine { SQLite, PostgreSQL };

std::vector<Engine> EnginesUnderTest();
std::string EngineName(const ::testing::TestParamInfo<Engine>& info);

// Fills a template database (given by its connection name). Each distinct builder gets its own
// template; a null builder gives an empty database.
using TemplateBuilder = std::function<void(const QString& connectionName)>;

class TestDatabase {
public:
    // Creates the database from the template of `templateKey` (built with `builder` on first use)
    // and opens it as `connectionName`.
    TestDatabase(Engine engine, const QString& templateKey = {}, const TemplateBuilder& builder = {},
                 const QString& connectionName = kMainDatabaseName);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    Engine engine() const { return m_engine; }
    QSqlDatabase db() const;
    const QString& connectionName() const { return m_connectionName; }

    // A second connection to the same database, as another workstation would open it.
    QSqlDatabase openSecondConnection(const QString& connectionName);

    // SQLite: the database file; PostgreSQL: the database name.
    const QString& location() const { return m_location; }

private:
    Engine m_engine;
    QString m_connectionName;
    QString m_location;
    QStringList m_extraConnections;
};

// Opens a connection to an existing database on the engine (the file on SQLite, the name on
// PostgreSQL), with the session settings the program uses.
QSqlDatabase OpenTestConnection(Engine engine, const QString& location, const QString& connectionName);

// Drops the templates and closes every connection; the test main calls it before it ends.
void ReleaseTestDatabases();

// The engine's folder for scratch files of this test program.
QString TestScratchFolder();

// Fixture for tests that run on every engine: a fresh empty database on the main connection.
class DatabaseTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual QString templateKey() const { return {}; }
    virtual TemplateBuilder templateBuilder() const { return {}; }

    Engine engine() const { return GetParam(); }
    QSqlDatabase db() const { return m_database->db(); }
    TestDatabase& database() { return *m_database; }

    // Runs a statement on the main connection and fails the test when it fails.
    void exec(const QString& sql, const SqlParams& params = {});
    // Makes the database refuse every insert into the table whose new row meets the condition
    // (written over NEW, e.g. "NEW.FIELD_NAME = 'X'"; empty: every insert), on either engine.
    void refuseInserts(const QString& table, const QString& condition = {});
    // Likewise for deletes, the condition written over OLD.
    void refuseDeletes(const QString& table, const QString& condition = {});
    void refuseUpdates(const QString& table, const QString& condition = {});

private:
    void refuseWrites(const QString& table, const QString& event, const QString& condition);
    std::unique_ptr<TestDatabase> m_database;
};

#define TENEMO_ON_EVERY_ENGINE(Suite) \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::ValuesIn(EnginesUnderTest()), EngineName)
