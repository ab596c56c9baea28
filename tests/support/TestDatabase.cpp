/*
 * Gives each test a database of its own, copied from a template: a file copy on SQLite, CREATE
 * DATABASE with TEMPLATE on PostgreSQL. Templates are built when their key is first asked for and
 * stay in one static store until ReleaseTestDatabases. A TestDatabase owns its copy and the
 * connections it opened, and removes both when it goes. DatabaseTest holds one from SetUp to
 * TearDown and can add triggers that make chosen writes fail.
 */
#include "support/TestDatabase.h"

#include "foundation/Dialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdlib>

namespace {

QString pgHost() { return qEnvironmentVariable("TENEMO_TEST_PGHOST"); }
QString pgUser() { return qEnvironmentVariable("TENEMO_TEST_PGUSER", "postgres"); }

// Gives names like test_4711_3f2a9c01b7de. The process id keeps programs running side by side
// apart, the random digits the names within one. Lower-case letters, digits and underscores need
// no quoting in SQL.
QString uniqueName(const char* prefix)
{
    return QString("%1_%2_%3")
        .arg(prefix)
        .arg(QCoreApplication::applicationPid())
        .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
}

void execOrThrow(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw std::runtime_error((sql + ": " + query.lastError().text()).toStdString());
}

// Runs maintenance statements (CREATE/DROP DATABASE) on the server's maintenance database.
void onMaintenance(const QString& sql)
{
    // A connection apart from the tests' own, because PostgreSQL does not drop the database a
    // session is connected to. It stays open for the next call.
    const QString name = "tenemo_test_maintenance";
    {
        QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                       : QSqlDatabase::addDatabase("QPSQL", name);
        db.setHostName(pgHost());
        db.setUserName(pgUser());
        db.setDatabaseName("postgres");
        if (!db.isOpen() && !db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        execOrThrow(db, sql);
    }
}

struct TemplateStore {
    QTemporaryDir folder;
    QHash<QString, QString> sqliteFiles;  // key -> template file
    QHash<QString, QString> pgDatabases;  // key -> template database
};

// Released explicitly by ReleaseTestDatabases while the application object still lives.
std::unique_ptr<TemplateStore>& templateStore()
{
    static std::unique_ptr<TemplateStore> store;
    return store;
}

TemplateStore& templates()
{
    auto& store = templateStore();
    if (!store)
        store = std::make_unique<TemplateStore>();
    return *store;
}

void buildTemplate(Engine engine, const QString& location, const TemplateBuilder& builder)
{
    const QString name = "tenemo_test_template_builder";
    {
        QSqlDatabase db = OpenTestConnection(engine, location, name);
        if (builder)
            builder(name);
        // PostgreSQL refuses to copy a template that still has a session. The block then ends
        // `db`, since removeDatabase wants no QSqlDatabase left that uses the connection.
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Only the key decides: once it is known, the builder passed in is not run, so different builders
// need different keys.
QString sqliteTemplate(const QString& key, const TemplateBuilder& builder)
{
    auto& store = templates();
    auto it = store.sqliteFiles.find(key);
    if (it != store.sqliteFiles.end())
        return *it;
    const QString file = store.folder.filePath(uniqueName("template") + ".db");
    buildTemplate(Engine::SQLite, file, builder);
    // Stored after the build, so a builder that throws leaves no half-filled template behind the
    // key; the next test builds again under a new name.
    store.sqliteFiles.insert(key, file);
    return file;
}

QString pgTemplate(const QString& key, const TemplateBuilder& builder)
{
    auto& store = templates();
    auto it = store.pgDatabases.find(key);
    if (it != store.pgDatabases.end())
        return *it;
    const QString name = uniqueName("tpl");
    // template0 accepts an encoding other than its own, which template1 does not.
    onMaintenance(QString("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(name));
    buildTemplate(Engine::PostgreSQL, name, builder);
    store.pgDatabases.insert(key, name);
    return name;
}

}  // namespace

std::vector<Engine> EnginesUnderTest()
{
    std::vector<Engine> engines{Engine::SQLite};
    if (!pgHost().isEmpty())
        engines.push_back(Engine::PostgreSQL);
    return engines;
}

std::string EngineName(const ::testing::TestParamInfo<Engine>& info)
{
    return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL";
}

void ReleaseTestDatabases()
{
    auto& store = templateStore();
    if (!store)
        return;
    for (const QString& name : std::as_const(store->pgDatabases)) {
        // One template that cannot be dropped must not keep the others from their turn.
        try {
            onMaintenance(QString("DROP DATABASE IF EXISTS %1").arg(name));
        } catch (...) {
        }
    }
    // The connections are closed after the drops, as onMaintenance needs one of them. Resetting
    // the store deletes its folder and with it the SQLite templates and scratch files.
    store.reset();
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

// Makes the store when there is none yet; the folder lasts until ReleaseTestDatabases.
QString TestScratchFolder() { return templates().folder.path(); }

QSqlDatabase OpenTestConnection(Engine engine, const QString& location, const QString& connectionName)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(engine == Engine::SQLite ? "QSQLITE" : "QPSQL", connectionName);
    db.setDatabaseName(location);
    if (engine == Engine::PostgreSQL) {
        db.setHostName(pgHost());
        db.setUserName(pgUser());
    }
    // Options count only when the connection opens, so they come before open(), while
    // PrepareConnection gets the session once it is open.
    SetConnectionOptions(db);
    if (!db.open())
        throw std::runtime_error(("cannot open test database: " + db.lastError().text()).toStdString());
    PrepareConnection(db);
    return db;
}

TestDatabase::TestDatabase(Engine engine, const QString& templateKey, const TemplateBuilder& builder,
                           const QString& connectionName)
    : m_engine(engine), m_connectionName(connectionName)
{
    if (engine == Engine::SQLite) {
        const QString source = sqliteTemplate(templateKey, builder);
        m_location = templates().folder.filePath(uniqueName("test") + ".db");
        if (!QFile::copy(source, m_location))
            throw std::runtime_error("cannot copy the template database");
        // A copied file takes over its source's permissions; the test must be able to write to it.
        QFile::setPermissions(m_location, QFile::ReadOwner | QFile::WriteOwner);
    } else {
        const QString source = pgTemplate(templateKey, builder);
        m_location = uniqueName("test");
        // Database names cannot be bound as parameters, so they go into the text; both come from
        // uniqueName.
        onMaintenance(QString("CREATE DATABASE %1 TEMPLATE %2").arg(m_location, source));
    }
    // The returned handle is not kept: the connection stays registered under its name, and db()
    // looks it up there.
    OpenTestConnection(engine, m_location, m_connectionName);
}

TestDatabase::~TestDatabase()
{
    // All connections go first, because PostgreSQL does not drop a database that still has
    // sessions.
    for (const QString& name : m_extraConnections) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
    if (m_engine == Engine::SQLite) {
        QFile::remove(m_location);
    } else {
        // An exception leaving a destructor would end the whole test program, so a failed drop is
        // passed over.
        try {
            onMaintenance(QString("DROP DATABASE IF EXISTS %1").arg(m_location));
        } catch (...) {
        }
    }
}

QSqlDatabase TestDatabase::db() const { return QSqlDatabase::database(m_connectionName, false); }

QSqlDatabase TestDatabase::openSecondConnection(const QString& connectionName)
{
    // Noted before the opening, which registers the name and may then throw; the destructor
    // removes it either way.
    m_extraConnections.append(connectionName);
    return OpenTestConnection(m_engine, m_location, connectionName);
}

void DatabaseTest::SetUp() { m_database = std::make_unique<TestDatabase>(GetParam(), templateKey(), templateBuilder()); }

void DatabaseTest::TearDown() { m_database.reset(); }

void DatabaseTest::exec(const QString& sql, const SqlParams& params)
{
    // A failed ASSERT leaves only this helper. The test that called it runs on, though it is
    // marked as failed.
    ASSERT_TRUE(ExecSqlText(kMainDatabaseName, sql, params)) << sql.toStdString();
}

void DatabaseTest::refuseInserts(const QString& table, const QString& condition)
{
    refuseWrites(table, "INSERT", condition);
}

void DatabaseTest::refuseDeletes(const QString& table, const QString& condition)
{
    refuseWrites(table, "DELETE", condition);
}

void DatabaseTest::refuseUpdates(const QString& table, const QString& condition)
{
    refuseWrites(table, "UPDATE", condition);
}

// The name comes from event and table, such as refuse_insert_orders, so one test can refuse each
// pair once; a second trigger of that name is an error.
void DatabaseTest::refuseWrites(const QString& table, const QString& event, const QString& condition)
{
    const QString name = "refuse_" + event.toLower() + "_" + table.toLower();
    if (engine() == Engine::SQLite) {
        // SQLite triggers run for each row without saying so. ABORT undoes the failing statement
        // but leaves the transaction open, whereas on PostgreSQL the exception spoils the
        // transaction until it is rolled back. Both arg calls with several values replace them in
        // one pass, so a % in the condition stays as written.
        exec(QString("CREATE TRIGGER %1 BEFORE %2 ON %3 %4 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .arg(name, event, table, condition.isEmpty() ? QString() : "WHEN " + condition));
        return;
    }
    // A row trigger that returns nothing would skip the row silently; this one raises.
    exec(QString("CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ LANGUAGE plpgsql")
             .arg(name));
    // PostgreSQL wants the condition in parentheses and the function created beforehand. Function
    // and trigger may share a name.
    exec(QString("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %4 EXECUTE FUNCTION %1()")
             .arg(name, event, table, condition.isEmpty() ? QString() : "WHEN (" + condition + ")"));
}
