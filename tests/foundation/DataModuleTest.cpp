/*
 * Starts the data module against a scratch database of each engine and checks what it does with
 * the state it finds: create, build in place, rebuild, upgrade, refuse or just connect. A test
 * typically creates the database by a first start, alters it over a separate direct connection
 * while the program is closed, then starts again and compares messages, rows and indexes. Engine,
 * server address and the GConnectFailed flag are globals shared with the program, so SetUp sets
 * them and the tests reset the flag after a start that failed.
 */
#include "foundation/BackupManifest.h"
#include "foundation/ConnectionSettings.h"
#include "foundation/DataModule.h"
#include "foundation/DatabaseUpgrade.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/Settings.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/UniqueKeys.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/schema/SchemaInspection.h"
#include "foundation/schema/SchemaScript.h"
#include "foundation/BackupEngine.h"
#include "foundation/ConnectionState.h"
#include "support/FakePostgresServer.h"
#include "support/SchemaUpgradeFixture.h"
#include "support/ScriptedPresenter.h"
#include "support/StoppableServer.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The creation question names the database of the engine under test: its file, or its name.
QString CreateQuestion(const QString& database)
{
    return "不存在《" + database + "》数据库，如果是安装后第一次运行，按[是]按钮就建立数据库，如果不是按[否]按钮 ?";
}
constexpr const char* kFailure = "不能连接数据库，程序不能运行，请检查数据库连接参数设置是否正确";
constexpr const char* kNewer = "该数据库由更新版本的本软件建立，请使用新版本的程序";
// Names the connection that plays a second workstation. TearDown closes it too, for a test that
// stopped before doing so itself.
constexpr const char* kOtherConnection = "dm_other_workstation";

// Starts the data module against a scratch server location of the engine under test.
class DataModuleTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        // This has to come before WriteRegString, so that the backup folder is written to the
        // temporary settings and not to the user's own.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        m_backups = m_folder.path() + "/backups/";
        QDir().mkpath(m_backups);
        WriteRegString(kBackupFolderValue, m_backups);
        GConnectFailed = false;
        // Ten characters of a fresh UUID keep the name unique on a PostgreSQL server that outlives
        // the test, so leftovers of another run cannot be mistaken for this test's database.
        m_name = "tenemo_dm_" + QUuid::createUuid().toString(QUuid::Id128).left(10);
        if (GetParam() == Engine::SQLite) {
            GDatabaseEngine = DatabaseEngine::SQLite;
            GServerName = m_folder.path();
        } else {
            GDatabaseEngine = DatabaseEngine::PostgreSQL;
            GServerName = qEnvironmentVariable("TENEMO_TEST_PGHOST");
            GDbUserName = qEnvironmentVariable("TENEMO_TEST_PGUSER", "postgres");
        }
    }
    void TearDown() override
    {
        // The second workstation goes first, because PostgreSQL refuses to drop a database while a
        // session is still connected to it.
        closeOtherWorkstation();
        GConnectFailed = false;
        TDM cleanup(m_name);
        cleanup.DataModuleDestroy();
        if (GetParam() == Engine::PostgreSQL)
            onServer("DROP DATABASE IF EXISTS \"" + m_name + "\"");
        qunsetenv("XDG_CONFIG_HOME");
    }
    QString createQuestion() const
    {
        // SQLite is asked about by the full file path with the platform's separators, PostgreSQL
        // by the bare database name.
        return CreateQuestion(GetParam() == Engine::SQLite
                                  ? QDir::toNativeSeparators(QDir(m_folder.path()).filePath(m_name + ".db"))
                                  : m_name);
    }
    int tableCount()
    {
        // Counts the rows of the version table, not tables. A finished creation leaves exactly one
        // row there.
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_SCHEMA_VERSION_TABLE").toInt();
    }

    // Runs a statement on the PostgreSQL server's maintenance database.
    bool onServer(const QString& sql)
    {
        bool ok;
        {
            // The inner block ends the life of the connection handle before removeDatabase is
            // called. Qt warns that the connection is still in use when a handle outlives that
            // call, and queries on it stop working. The other helpers that open a connection are
            // built the same way.
            QSqlDatabase admin = OpenTestConnection(Engine::PostgreSQL, "postgres", "dm_admin");
            ok = QSqlQuery(admin).exec(sql);
            admin.close();
        }
        QSqlDatabase::removeDatabase("dm_admin");
        return ok;
    }

    // The program's first run, answered with yes, and three rooms; the connection is closed again.
    void createWithRooms()
    {
        // A failed ASSERT in here leaves only this helper: the failure is recorded, but the
        // calling test goes on. The presenter and the data module are local, so the program counts
        // as closed once this returns.
        ScopedPresenter boxes;
        boxes->answer(true);
        TDM dm(m_name);
        dm.DataModuleCreate();
        ASSERT_FALSE(GConnectFailed);
        // One name holds an apostrophe next to a Chinese character, so the later comparisons also
        // show that quoting and encoding survive an upgrade.
        for (const auto& [id, name] : {std::pair{"R001", "张三"}, {"R002", "O'Neil 李"}, {"R003", "王五"}})
            ASSERT_TRUE(ExecSqlText(kMainDatabaseName,
                                    "INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, CLIENT_NAME) VALUES (?, ?, ?)",
                                    {id, "G001", name}));
        // Remembered as the expected state; tests compare rooms() with it after an upgrade, a
        // refusal or a failure.
        m_rooms = rooms();
        ASSERT_EQ(m_rooms.size(), 3);
    }

    // A start of the program that upgrades to this build's version; `check` is given what it said.
    void startUpgraded(const std::function<void(ScriptedPresenter&)>& check)
    {
        // A new presenter for each start means that `check` sees the messages of this start alone.
        // It runs while dm is still alive, so it can query kMainDatabaseName. If the start fails,
        // the ASSERT returns first and `check` is not called.
        ScopedPresenter boxes;
        TDM dm(m_name);
        dm.DataModuleCreate();
        ASSERT_FALSE(GConnectFailed);
        EXPECT_EQ(StoredSchemaVersion(kMainDatabaseName), schema::kSchemaVersion);
        check(*boxes);
    }

    // The test steps lead on from version 1.
    void markVersionOne() { execDirect("UPDATE SYS_SCHEMA_VERSION_TABLE SET SCHEMA_VERSION = 1"); }

    // Runs a statement on the program database while the program is not running.
    void execDirect(const QString& sql)
    {
        {
            // Uses a connection name of its own, so it does not touch the program's connection. A
            // statement that fails is recorded with its text and the test continues.
            QSqlDatabase db = OpenTestConnection(GetParam(), location(), "dm_direct");
            EXPECT_TRUE(QSqlQuery(db).exec(sql)) << sql.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase("dm_direct");
    }

    int countDirect(const QString& sql)
    {
        int count = -1;
        {
            // The query is declared after the connection and so destroyed before it, and both are
            // gone before the name is removed. next() runs only when exec succeeded.
            QSqlDatabase db = OpenTestConnection(GetParam(), location(), "dm_direct");
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(sql) && query.next()) << sql.toStdString();
            count = query.value(0).toInt();
            db.close();
        }
        QSqlDatabase::removeDatabase("dm_direct");
        return count;
    }

    QString location() const
    {
        // The form that OpenTestConnection is given for the engine: a file path for SQLite, a
        // database name for PostgreSQL. On SQLite the tests also use it to remove, hash or damage
        // the file.
        return GetParam() == Engine::SQLite ? QDir(m_folder.path()).filePath(m_name + ".db") : m_name;
    }

    QStringList rooms() const
    {
        QStringList rows;
        // The false keeps Qt from opening a closed connection here, so the caller must have
        // kMainDatabaseName open. A row reads like "R001|张三", in the order of the ids.
        QSqlQuery query(QSqlDatabase::database(kMainDatabaseName, false));
        // A failed query returns a marker row instead of an empty list, so a lost table can never
        // equal m_rooms and shows up clearly in the failure text.
        if (!query.exec("SELECT ROOM_RECORD_ID, CLIENT_NAME FROM KX_ROOM_TABLE ORDER BY ROOM_RECORD_ID"))
            return {"<no rooms table>"};
        while (query.next())
            rows << query.value(0).toString() + "|" + query.value(1).toString();
        return rows;
    }

    QStringList backups() const { return QDir(m_backups).entryList(QDir::Files); }

    void openOtherWorkstation() { OpenTestConnection(Engine::PostgreSQL, m_name, kOtherConnection); }
    void closeOtherWorkstation()
    {
        // Makes a second call harmless: TearDown calls this also after tests that have closed the
        // workstation themselves or never opened it.
        if (!QSqlDatabase::contains(kOtherConnection))
            return;
        QSqlDatabase::database(kOtherConnection, false).close();
        QSqlDatabase::removeDatabase(kOtherConnection);
    }

    QTemporaryDir m_config;
    QTemporaryDir m_folder;
    // The scratch database's name on PostgreSQL, and the base name of its file on SQLite, as in
    // m_name + ".db".
    QString m_name;
    QString m_backups;
    QStringList m_rooms;
};

TEST_P(DataModuleTest, FirstRunCreatesTheDatabaseAndTheSecondStartJustConnects)
{
    // Shared by both starts, which is why its boxes are cleared before the second one.
    ScopedPresenter boxes;
    {
        ScopedProgressRecorder progress;
        TDM dm(m_name);
        // The answer is queued before the start, because DataModuleCreate asks its question while
        // it runs.
        boxes->answer(true);
        dm.DataModuleCreate();
        EXPECT_FALSE(GConnectFailed);
        EXPECT_EQ(boxes->texts().value(0), createQuestion());
        EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Complete);
        EXPECT_EQ(tableCount(), 1);
        EXPECT_FALSE(GServerDate.isEmpty());
        // The progress window names each table while it is created.
        ASSERT_EQ(progress.shown().size(), 1);
        const QStringList& notes = progress.shown().first().notes;
        EXPECT_TRUE(notes.contains("正在建立数据表：KX_ROOM_TABLE"));
        // The version table is the last one made, so its presence tells that the creation got
        // through the list of tables.
        EXPECT_EQ(notes.value(notes.size() - 1), "正在建立数据表：SYS_SCHEMA_VERSION_TABLE");
        if (GetParam() == Engine::SQLite) {  // only its owner may read the file
            EXPECT_EQ(QFile::permissions(dm.sqliteFile()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                                            QFile::WriteOther),
                      0);
        }
    }
    // Without this the creation question of the first start would still be the first text and the
    // check on the second start would fail.
    boxes->boxes.clear();
    TDM again(m_name);
    again.DataModuleCreate();
    EXPECT_FALSE(GConnectFailed);
    // The second start may show the notice with the server's date or nothing at all. A creation
    // question would fail here.
    EXPECT_TRUE(boxes->boxes.empty() || boxes->texts().value(0).startsWith("服务器系统日期是："));
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Complete);
}

TEST_P(DataModuleTest, BackslashesAreStoredAsTypedWhateverTheServersDefault)
{
    ScopedPresenter boxes;
    {
        TDM dm(m_name);
        boxes->answer(true);
        dm.DataModuleCreate();
        ASSERT_FALSE(GConnectFailed);
    }
    if (GetParam() == Engine::PostgreSQL) {
        QSqlDatabase admin = OpenTestConnection(Engine::PostgreSQL, "postgres", "dm_admin");
        // With this setting off, PostgreSQL reads a backslash in an ordinary literal as an escape.
        // A database default applies to sessions that begin later, so it is changed between the
        // two starts and the next one meets it.
        ASSERT_TRUE(QSqlQuery(admin).exec("ALTER DATABASE \"" + m_name + "\" SET standard_conforming_strings = off"));
        admin.close();
        // The variable is still in scope, so assigning an empty handle is what releases the
        // connection before its name is removed.
        admin = QSqlDatabase();
        QSqlDatabase::removeDatabase("dm_admin");
    }
    TDM dm(m_name);
    dm.DataModuleCreate();
    ASSERT_FALSE(GConnectFailed);
    // The text ends in a backslash and has quotes right beside others. If backslashes acted as
    // escapes, \' would hide a quote and the final backslash would swallow the closing one.
    const QString path = "C:\\物业\\backup\\'new'\\";
    ASSERT_TRUE(ExecSqlText(kMainDatabaseName, "INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"路径", path}));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT AUTO_ID FROM SYS_ID_TABLE WHERE NAME_ID = ?", {"路径"}).toString().toStdString(),
              path.toStdString());
    // The first query shows that the text comes back unchanged, this one that comparing with the
    // same text as a bound value finds the row.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_ID_TABLE WHERE AUTO_ID = ?", {path}).toInt(),
              1);
}

TEST_P(DataModuleTest, AMissingDatabaseIsKnownByItsSqlStateNotByTheServersWords)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "a PostgreSQL server's answer";
    struct Case {
        const char* state;
        const char* message;
        bool offered;
    };
    // The two cases set code and wording against each other. 3D000 is the SQLSTATE for an unknown
    // database, here with a Chinese message, and must lead to the offer. 28000 is a refused login
    // whose English text says "does not exist", and must not.
    const Case cases[] = {
        {"3D000", "数据库 \"TenemoDataBase\" 不存在", true},
        {"28000", "role \"clerk\" does not exist", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        FakePostgresServer server(c.state, QString::fromUtf8(c.message), GServerName);
        ASSERT_TRUE(server.listening());
        const QString realServer = GServerName;
        GServerName = server.folder();
        // The first case ends with the flag set, so the second has to start from a cleared one.
        GConnectFailed = false;
        ScopedPresenter boxes;
        ScopedModalScript dialogs;  // the server-link dialog that follows is cancelled
        boxes->answer(false);
        {
            TDM dm(m_name);
            dm.DataModuleCreate();
        }
        // Put back before the checks, since the next case hands GServerName to its own fake server
        // and saves it again as the real address.
        GServerName = realServer;
        EXPECT_TRUE(GConnectFailed);
        EXPECT_GE(server.refused(), 1);
        // When creation is offered, the queued no leads from the question to the failure message.
        // Otherwise the failure message stands alone and the no is not used.
        EXPECT_EQ(boxes->texts(), c.offered ? QStringList({createQuestion(), kFailure}) : QStringList({kFailure}));
    }
    GConnectFailed = false;
}

TEST_P(DataModuleTest, DecliningTheCreationFailsTheConnection)
{
    ScopedPresenter boxes;
    ScopedModalScript dialogs;  // the server-link dialog that follows is cancelled
    boxes->answer(false);
    TDM dm(m_name);
    dm.DataModuleCreate();
    EXPECT_TRUE(GConnectFailed);
    EXPECT_EQ(boxes->texts(), (QStringList{createQuestion(), kFailure}));
    // A refused creation ends in the dialog for the server link, unlike the refusals further down,
    // which expect no dialog.
    EXPECT_EQ(dialogs.opened(), 1);
    if (GetParam() == Engine::SQLite) {
        // Opening a missing SQLite file creates it, so declining must not leave an empty file that
        // the next start would find.
        EXPECT_FALSE(QFile::exists(dm.sqliteFile()));
    }
}

// A database that holds nothing but what a creation writes may be rebuilt after the question.
TEST_P(DataModuleTest, AnIncompleteEmptyDatabaseIsRebuiltAfterTheQuestion)
{
    struct Case {
        const char* name;
        bool fromScratch;   // a database without any table, else one without its version row
        bool answer;
    };
    // The two cases build on each other: the first declines the rebuild and leaves the database
    // without its version row, and the second begins with that database.
    for (const Case& c : {Case{"no version row, declined", false, false}, Case{"no version row", false, true}}) {
        SCOPED_TRACE(c.name);
        GConnectFailed = false;
        if (c.fromScratch) {
            QFile::remove(location());
            if (GetParam() == Engine::SQLite) {
                execDirect("SELECT 1");  // opening creates an empty file
            } else {
                onServer("DROP DATABASE IF EXISTS \"" + m_name + "\"");
                ASSERT_TRUE(onServer("CREATE DATABASE \"" + m_name + "\""));
            }
        } else {
            {
                ScopedPresenter first;
                // In the first case this yes answers the creation question. In the second the
                // declined database is still there, so it answers the rebuild question, and the
                // setup itself goes through a rebuild.
                first->answer(true);
                TDM dm(m_name);
                dm.DataModuleCreate();
                ASSERT_FALSE(GConnectFailed);
            }
            execDirect("DELETE FROM SYS_SCHEMA_VERSION_TABLE");
        }
        ScopedPresenter boxes;
        ScopedModalScript dialogs;
        boxes->answer(c.answer);
        TDM dm(m_name);
        dm.DataModuleCreate();
        const QString question = boxes->texts().value(0);
        // The number of records stands between this beginning and the ending checked next, so the
        // wording is tested without fixing how many rows a creation writes.
        EXPECT_TRUE(question.startsWith("数据库结构不完整或不是本软件的版本，清除后重新建立数据库将丢失其中的"))
            << question.toStdString();
        EXPECT_TRUE(question.endsWith("条记录，是否清除后重新建立数据库 ?")) << question.toStdString();
        // An empty database loses nothing; the seed rows of a schema are counted.
        EXPECT_EQ(question.contains("其中的0条记录"), c.fromScratch);
        EXPECT_EQ(GConnectFailed, !c.answer);
        if (c.answer) {
            EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Complete);
        }
    }
}

// A database without any table, as an administrator makes one beforehand for its owner, is built
// where it stands, without a question and without being dropped and made again.
TEST_P(DataModuleTest, ADatabaseMadeBeforehandWithoutTablesIsBuiltInPlace)
{
    // Holds PostgreSQL's internal id of the database as made beforehand. A database that is
    // dropped and made again under the same name gets another id.
    QString made;
    if (GetParam() == Engine::SQLite) {
        execDirect("SELECT 1");  // opening creates an empty file
    } else {
        // Naming template0 lets the encoding be chosen freely. PostgreSQL rejects an encoding that
        // differs from the template's for other templates.
        ASSERT_TRUE(onServer("CREATE DATABASE \"" + m_name + "\" ENCODING 'UTF8' TEMPLATE template0"));
        // This connection goes to the maintenance database, so it does not count as a user of the
        // scratch one. It stays open during the start and is fetched again by name for the second
        // look.
        QSqlDatabase admin = OpenTestConnection(Engine::PostgreSQL, "postgres", "dm_oid");
        QSqlQuery oid(admin);
        ASSERT_TRUE(oid.exec("SELECT oid FROM pg_database WHERE datname = '" + m_name + "'") && oid.next());
        made = oid.value(0).toString();
    }
    ScopedPresenter boxes;
    TDM dm(m_name);
    dm.DataModuleCreate();
    EXPECT_FALSE(GConnectFailed);
    // No answer was queued and no text may appear: an empty database is not a reason to ask.
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Complete);
    if (GetParam() == Engine::PostgreSQL) {
        QSqlQuery oid(QSqlDatabase::database("dm_oid", false));
        ASSERT_TRUE(oid.exec("SELECT oid FROM pg_database WHERE datname = '" + m_name + "'") && oid.next());
        EXPECT_EQ(oid.value(0).toString(), made) << "the database was dropped and made again";
        QSqlDatabase::database("dm_oid", false).close();
        QSqlDatabase::removeDatabase("dm_oid");
    }
}

// Whatever the answer, a database with data is never dropped.
TEST_P(DataModuleTest, ADatabaseWithDataIsNeverDropped)
{
    struct Case {
        const char* name;
        const char* damage;
        const char* shown;  // part of the message
    };
    // Both kinds of damage make the structure incomplete but leave the three rooms in place. The
    // message must count 3, so the rows that a creation writes by itself are not part of that
    // number.
    const Case cases[] = {
        {"a missing table", "DROP TABLE KX_ROOM_NOTE_TABLE", "缺少数据表KX_ROOM_NOTE_TABLE"},
        {"no version row", "DELETE FROM SYS_SCHEMA_VERSION_TABLE", "没有版本记录"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GConnectFailed = false;
        createWithRooms();
        execDirect(c.damage);
        ScopedPresenter boxes;
        ScopedModalScript dialogs;
        // Yes is queued twice although a single error box is expected. Even a user who agrees to
        // everything must not get the database dropped.
        boxes->answer(true);
        boxes->answer(true);
        {
            TDM dm(m_name);
            dm.DataModuleCreate();
            EXPECT_TRUE(GConnectFailed);
        }
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->last().kind, BoxKind::Error);
        EXPECT_TRUE(boxes->last().text.contains(c.shown)) << boxes->last().text.toStdString();
        EXPECT_TRUE(boxes->last().text.contains("其中有3条数据记录，本软件不会清除它"));
        EXPECT_EQ(dialogs.opened(), 0);
        {
            // Opened under the program's own connection name because rooms() reads from that name.
            // The data module above is already gone, so the name is free.
            QSqlDatabase db = OpenTestConnection(GetParam(), location(), kMainDatabaseName);
            EXPECT_EQ(rooms(), m_rooms);
            db.close();
        }
        QSqlDatabase::removeDatabase(kMainDatabaseName);
        // The next case calls createWithRooms, which expects the question for a missing database,
        // so this one has to be removed first.
        TDM cleanup(m_name);
        cleanup.DataModuleDestroy();
        if (GetParam() == Engine::PostgreSQL) {
            onServer("DROP DATABASE IF EXISTS \"" + m_name + "\"");
        } else {
            QFile::remove(location());
        }
    }

    // Another program's tables with rows: nothing of this program's, and still not dropped.
    GConnectFailed = false;
    // PostgreSQL needs the database to exist before execDirect can connect. On SQLite, opening the
    // connection makes the file.
    if (GetParam() == Engine::PostgreSQL) {
        ASSERT_TRUE(onServer("CREATE DATABASE \"" + m_name + "\""));
    }
    execDirect("CREATE TABLE OTHER_PROGRAM_TABLE (X INTEGER)");
    execDirect("INSERT INTO OTHER_PROGRAM_TABLE (X) VALUES (1)");
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    boxes->answer(true);
    {
        TDM dm(m_name);
        dm.DataModuleCreate();
    }
    EXPECT_TRUE(GConnectFailed);
    // This message counts the rows of foreign tables, here the single row inserted above, and
    // differs from the one for a damaged database of this program.
    EXPECT_TRUE(boxes->last().text.startsWith("该数据库中没有本软件的数据表，却有1条其他数据记录")) << boxes->last().text.toStdString();
    QSqlDatabase db = OpenTestConnection(GetParam(), location(), "dm_direct");
    EXPECT_EQ(SelectFirstValue("dm_direct", "SELECT COUNT(*) FROM OTHER_PROGRAM_TABLE").toInt(), 1);
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("dm_direct");
}

TEST_P(DataModuleTest, AnOlderDatabaseIsBackedUpAndUpgradedKeepingEveryRow)
{
    createWithRooms();
    markVersionOne();
    // Replaces the upgrade steps for the life of this object with one test step. That is why the
    // version ends at 2 and not at schema::kSchemaVersion.
    ScopedUpgradeSteps steps({PassingUpgradeStep()});
    ScopedPresenter boxes;
    ScopedProgressRecorder progress;
    TDM dm(m_name);
    dm.DataModuleCreate();
    ASSERT_FALSE(GConnectFailed);
    EXPECT_EQ(StoredSchemaVersion(kMainDatabaseName), 2);
    EXPECT_EQ(rooms(), m_rooms);
    // The step's mark is on all three rows, so the upgrade worked on the existing rows and did not
    // just raise the version number.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TABLE WHERE UPGRADE_MARK = 'v2'").toInt(), 3);

    // The backup was taken first, of version 1 with its rooms, and is named for the upgrade.
    const QStringList files = backups();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith("物业管理网络版")) << files[0].toStdString();
    EXPECT_TRUE(files[0].endsWith("升级前备份文件(第1版)")) << files[0].toStdString();
    const QString copy = m_folder.path() + "/checked";
    // The check is given a copy, so the backup in the folder stays as the program wrote it.
    ASSERT_TRUE(QFile::copy(m_backups + files[0], copy));
    TBackupManifest manifest;
    ASSERT_EQ(CheckAndStripManifest(copy, manifest), BackupCheck::Intact);
    EXPECT_EQ(manifest.schemaVersion, 1);
    EXPECT_EQ(manifest.rowCounts.value("KX_ROOM_TABLE"), 3);
    // The manifest knows nothing of the table that belongs to the upgrade step, which shows that
    // the backup was finished before the step ran.
    EXPECT_FALSE(manifest.rowCounts.contains("UPGRADE_TEST_TABLE"));

    ASSERT_EQ(progress.shown().size(), 1);
    EXPECT_EQ(progress.shown()[0].caption, "正在升级数据库.....");
    EXPECT_TRUE(progress.shown()[0].withBar);
    // One pair for one step: the bar went to 1 of 1.
    EXPECT_EQ(progress.shown()[0].steps, (QList<QPair<int, int>>{{1, 1}}));
    EXPECT_TRUE(boxes->last().text.startsWith("数据库已从第1版升级到第2版，升级前的备份保存在：\r\n" + m_backups + files[0]))
        << boxes->last().text.toStdString();
}

TEST_P(DataModuleTest, DuplicateReceivablesKeepTheirRowsAndHoldTheKeyBackUntilResolved)
{
    createWithRooms();
    // Written before the key: the same room, period and item twice (once with a blank before the
    // period), and another period once.
    execDirect(QString("DROP INDEX ") + schema::kReceivableKey);
    // Lowering the version after the index is dropped makes the next start run the real upgrade
    // steps, as this test does not replace them.
    markVersionOne();
    // O1 and O2 become equal once the blank before the period is trimmed. O3 has a period of its
    // own and must not be listed.
    const struct {
        const char* id;
        const char* month;
        const char* money;
    } receivables[] = {{"O1", "2024年05月", "30"}, {"O2", " 2024年05月", "45.5"}, {"O3", "2024年06月", "12"}};
    // %3 appears twice and QString replaces both, so the open amount equals the charged one: 45.5
    // for O2, which the message shows as 45.50 in both places.
    for (const auto& r : receivables)
        execDirect(QString("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, "
                           "CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_MONEY, CHARGE_OWE_MONEY, STATUS) "
                           "VALUES ('%1', 'R001', '%2', '01', '物业费', %3, %3, '未审核')")
                       .arg(r.id, r.month, r.money));
    const auto start = [this](const std::function<void(ScriptedPresenter&)>& check) {
        ScopedPresenter boxes;
        ScopedProgressRecorder progress;
        TDM dm(m_name);
        dm.DataModuleCreate();
        ASSERT_FALSE(GConnectFailed);
        EXPECT_EQ(StoredSchemaVersion(kMainDatabaseName), schema::kSchemaVersion);
        check(*boxes);
    };
    const auto stored = [] {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_OUGHT_MONEY_TABLE").toInt();
    };
    const QString first = "R001  2024年05月  物业费  序号 O1  收费金额 30.00  未交金额 30.00  未审核";
    // Three blanks follow the room: the two that separate fields and the one stored in front of
    // the period. The stored text is shown as it is, so the user can see how the rows differ.
    const QString second = "R001   2024年05月  物业费  序号 O2  收费金额 45.50  未交金额 45.50  未审核";

    start([&](ScriptedPresenter& boxes) {
        ASSERT_FALSE(boxes.boxes.empty());
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.startsWith(QString("数据库已从第1版升级到第%1版").arg(schema::kSchemaVersion)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(first)) << text.toStdString();
        EXPECT_TRUE(text.contains(second)) << text.toStdString();
        EXPECT_FALSE(text.contains("O3")) << "a receivable of its own is no duplicate";
        EXPECT_EQ(stored(), 3) << "nothing lost";
        EXPECT_FALSE(HasIndex(kMainDatabaseName, schema::kReceivableKey));
    });
    // Unresolved at the next start: said again, the key still off.
    start([&](ScriptedPresenter& boxes) {
        // The version is already current, so there is no upgrade message this time, just the one
        // box that lists the pair again.
        EXPECT_EQ(boxes.texts().size(), 1);
        EXPECT_TRUE(boxes.texts().value(0).contains(second));
        EXPECT_FALSE(HasIndex(kMainDatabaseName, schema::kReceivableKey));
    });
    execDirect("DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = 'O2'");
    // Nothing is left to upgrade. This start finds the pair resolved and adds the missing key
    // without a word.
    start([&](ScriptedPresenter& boxes) {
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
        EXPECT_TRUE(HasIndex(kMainDatabaseName, schema::kReceivableKey));
        // O4 has the same room, period, type and item as O1, spelled exactly alike. O5 below
        // differs from O1 by outer blanks alone. Both are refused, so O1 and O3 remain and the
        // count is 2.
        EXPECT_FALSE(ExecSqlText(kMainDatabaseName,
                                 "INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, "
                                 "CHARGE_TYPE_ID, CHARGE_ITEM_NAME, STATUS) "
                                 "VALUES ('O4', 'R001', '2024年05月', '01', '物业费', '未审核')"))
            << "the key holds";
        EXPECT_FALSE(ExecSqlText(kMainDatabaseName,
                                 "INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, "
                                 "CHARGE_TYPE_ID, CHARGE_ITEM_NAME, STATUS) "
                                 "VALUES ('O5', 'R001', ' 2024年05月 ', '01', ' 物业费', '未审核')"))
            << "also under another spelling";
        EXPECT_EQ(stored(), 2);
    });
}

// A key on typed columns as versions before 5 had it, trimmed of the space alone, under the name
// it then had.
QString earlierKey(const schema::UniqueKey& key)
{
    // Works on the SQL text: wherever the present trimming expression of a typed column occurs,
    // TRIM(column) takes its place. Columns that are not typed stay as they are.
    const auto earlier = [&key](QString sql) {
        for (const QString& column : key.typedColumns)
            sql.replace(TrimmedKeySql(column), "TRIM(" + column + ")");
        return sql;
    };
    // The key must name at least one index that it replaces, as the first of them gives the old
    // name. The condition is turned back in the same way as the columns, and left out when the key
    // has none.
    return QString("CREATE UNIQUE INDEX %1 ON %2 (%3)%4")
        .arg(key.replaces.first(), key.table, earlier(key.index.columns.join(", ")),
             key.index.where.isEmpty() ? QString() : " WHERE " + earlier(key.index.where));
}

// Rows written before the keys of version 3, each key broken by a pair whose second row differs
// from the first only where the key does not look (outer blanks of a typed number, the wider key).
struct BrokenKey {
    const char* key;
    const char* table;
    // Goes into the INSERT as written, so the value lists of both rows must follow this order and
    // bring their own quotes.
    const char* columns;
    const char* first;
    const char* second;
    const char* secondWhere;  // the second row, which the user deletes to resolve the pair
    const char* listed;       // a text of the second row in the list of duplicates
};

QString insertRow(const BrokenKey& b, const char* values)
{
    // The three texts are passed in one arg call, so a percent sign with a digit inside a value
    // would not be filled in again.
    return QString("INSERT INTO %1 (%2) VALUES (%3)").arg(b.table, b.columns, QString::fromUtf8(values));
}

// Each table's rows are as many as were written.
void expectRowsKept(const QHash<QString, int>& written)
{
    // The expected numbers include the rows that were there before the test wrote its own, so a
    // lost seed row would be noticed too.
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM " + it.key()).toInt(), it.value())
            << it.key().toStdString() << ": nothing lost";
}

// Each pair is meant to break the key it names and no other, or the wrong key would be held back.
// The two rows with record id B5 therefore have different bill numbers, 0005 and 0006, and the two
// O7 rows belong to different rooms, so the receivable key does not object. When adding a pair,
// compare it with the other pairs of the same table as well, since they are all in the database
// together.
const BrokenKey kBrokenKeys[] = {
    {"SYS_USER_TABLE_USE_NAME_KEY", "SYS_USER_TABLE", "USE_ID, USE_NAME, USE_PASSWORD", "'U1', '王工', 'x'",
     "'U2', ' 王工 ', 'x'", "USE_ID = 'U2'", "用户编号 U2"},
    {"KX_CLIENT_PAY_MASTER_TABLE_TRIMMED_PAY_ID_KEY", "KX_CLIENT_PAY_MASTER_TABLE",
     "PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID", "'B1', 'R001', '0001'", "'B2', 'R002', '  0001'",
     "PAY_RECORD_ID = 'B2'", "纪录编号 B2"},
    {"KX_CLIENT_PAY_MASTER_TABLE_PAY_RECORD_ID_INDEX", "KX_CLIENT_PAY_MASTER_TABLE",
     "PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID", "'B5', 'R001', '0005'", "'B5', 'R002', '0006'",
     "PAY_RECORD_ID = 'B5' AND ROOM_RECORD_ID = 'R002'", "单据编号 0006"},
    {"KX_CLIENT_OUGHT_MONEY_TABLE_CHARGE_OUGHT_ID_INDEX", "KX_CLIENT_OUGHT_MONEY_TABLE",
     "CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, CHARGE_ITEM_NAME",
     "'O7', 'R001', '2024年07月', '01', '物业费'", "'O7', 'R002', '2024年07月', '01', '物业费'",
     "CHARGE_OUGHT_ID = 'O7' AND ROOM_RECORD_ID = 'R002'", "纪录编号 O7  R002"},
    {"KX_MONTH_TOTAL_METER_TABLE_TRIMMED_MONTH_KEY", "KX_MONTH_TOTAL_METER_TABLE",
     "ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_MONTH, STATUS", "'G001001', '水费', '01', '2024年05月', '已审核'",
     "'G001001', '水费', '01', ' 2024年05月', '未审核'", "CHARGE_MONTH = ' 2024年05月'", "费用年月  2024年05月"},
    {"KX_CLIENT_TRUCK_TABLE_TRUCK_ID_KEY", "KX_CLIENT_TRUCK_TABLE", "ROOM_RECORD_ID, TRUCK_RECORD_ID, TRUCK_ID",
     "'R001', 'T1', 'TS1'", "'R002', 'T2', 'TS1 '", "TRUCK_RECORD_ID = 'T2'", "纪录编号 T2"},
    {"KX_CLIENT_DEMAND_TABLE_DEMAND_ID_KEY", "KX_CLIENT_DEMAND_TABLE", "ROOM_RECORD_ID, DEMAND_RECORD_ID, DEMAND_ID",
     "'R001', 'D1', 'BX1'", "'R001', 'D2', ' BX1'", "DEMAND_RECORD_ID = 'D2'", "纪录编号 D2"},
    {"KX_CLIENT_SECURITY_TABLE_SECURITY_ID_KEY", "KX_CLIENT_SECURITY_TABLE",
     "ROOM_TYPE_ID, SECURITY_RECORD_ID, SECURITY_ID", "'G001001', 'A1', 'SJ1'", "'G001002', 'A2', 'SJ1'",
     "SECURITY_RECORD_ID = 'A2'", "纪录编号 A2"},
    {"KX_CLIENT_PARKING_SPACE_TABLE_PARKING_SPACE_ID_KEY", "KX_CLIENT_PARKING_SPACE_TABLE",
     "ROOM_TYPE_ID, PARKING_SPACE_RECORD_ID, PARKING_SPACE_ID", "'G001001', 'P1', 'CW1'", "'G001001', 'P2', 'CW1'",
     "PARKING_SPACE_RECORD_ID = 'P2'", "纪录编号 P2"},
    {"KX_EMPLOYEE_TABLE_EMPLOYEE_ID_KEY", "KX_EMPLOYEE_TABLE", "COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME",
     "'C1', 'E1', '001', '甲'", "'C2', 'E2', '001', '乙'", "EMPLOYEE_RECORD_ID = 'E2'", "姓名 乙"},
    {"KX_EMPLOYEE_TABLE_EMPLOYEE_RECORD_ID_INDEX", "KX_EMPLOYEE_TABLE",
     "COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME", "'C1', 'E3', '003', '丙'", "'C2', 'E3', '004', '丁'",
     "EMPLOYEE_ID = '004'", "姓名 丁"},
    {"KX_CLIENT_FAMILY_TABLE_FAMILY_RECORD_ID_INDEX", "KX_CLIENT_FAMILY_TABLE", "ROOM_RECORD_ID, FAMILY_RECORD_ID, FAMILY_NAME",
     "'R001', 'F1', '甲'", "'R002', 'F1', '乙'", "ROOM_RECORD_ID = 'R002'", "姓名 乙"},
    {"KX_EDIFICE_TABLE_EDIFICE_NAME_KEY", "KX_EDIFICE_TABLE", "EDIFICE_RECORD_ID, ROOM_TYPE_ID, EDIFICE_NAME",
     "'L1', 'G001001', '一号楼'", "'L2', 'G001001', '一号楼 '", "EDIFICE_RECORD_ID = 'L2'", "纪录编号 L2"},
    {"KX_CHARGE_ITEM_TABLE_CHARGE_ITEM_NAME_KEY", "KX_CHARGE_ITEM_TABLE",
     "CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME", "'I1', '01', '水费'", "'I2', '02', '水费'",
     "CHARGE_ITEM_RECORD_ID = 'I2'", "纪录编号 I2"},
    {"KX_ROOM_STATUS_TABLE_ROOM_STATUS_KEY", "KX_ROOM_STATUS_TABLE", "ROOM_STATUS_ID, ROOM_STATUS",
     "'SX1', '测试状态'", "'SX2', '测试状态'", "ROOM_STATUS_ID = 'SX2'", "纪录编号 SX2"},
    {"KX_INTO_OUT_MONEY_TABLE_MONEY_ID_KEY", "KX_INTO_OUT_MONEY_TABLE", "MONEY_RECORD_ID, MONEY_TYPE_ID, MONEY_ID",
     "'M1', 'G001001', '202401000001'", "'M2', 'G001002', '202401000001'", "MONEY_RECORD_ID = 'M2'", "内部编号 M2"},
    {"KX_INTO_OUT_MONEY_TABLE_MONEY_RECORD_ID_INDEX", "KX_INTO_OUT_MONEY_TABLE", "MONEY_RECORD_ID, MONEY_TYPE_ID, MONEY_ID",
     "'M3', 'G001001', '202401000003'", "'M3', 'G001001', '202401000004'", "MONEY_ID = '202401000004'",
     "纪录编号 202401000004"},
};

TEST_P(DataModuleTest, RowsThatBreakTheNewKeysAreKeptListedAndHoldTheirKeysBackUntilResolved)
{
    createWithRooms();
    // A database of version 2: none of the keys of version 3, the receivable key as it then was,
    // the bill numbers' plain key.
    for (const schema::UniqueKey& key : schema::UniqueKeys())
        if (key.inNewDatabase)
            execDirect("DROP INDEX " + key.index.name);
    execDirect(earlierKey(*schema::FindUniqueKey(schema::kReceivableKey)));
    execDirect("CREATE UNIQUE INDEX KX_CLIENT_PAY_MASTER_TABLE_PAY_ID_INDEX ON KX_CLIENT_PAY_MASTER_TABLE "
               "(CLIENT_PAY_ID) WHERE TRIM(CLIENT_PAY_ID) <> ''");
    // With version 2 stored, the next start takes this for an older database and runs the steps
    // from there.
    execDirect("UPDATE SYS_SCHEMA_VERSION_TABLE SET SCHEMA_VERSION = 2");
    // Rows per table: first what the creation left, then 2 for each pair. A table with two pairs
    // gets 4 more, and the bill table gets another 2 for the bills without a number, 6 in all.
    QHash<QString, int> written;
    for (const BrokenKey& b : kBrokenKeys)
        written[b.table] = countDirect(QString("SELECT COUNT(*) FROM %1").arg(b.table));
    for (const BrokenKey& b : kBrokenKeys) {
        execDirect(insertRow(b, b.first));
        execDirect(insertRow(b, b.second));
        written[b.table] += 2;
    }
    // Bills without a typed number are no duplicates.
    execDirect("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID) "
               "VALUES ('B8', 'R001', '  ')");
    // An empty number next to one made of blanks: both are the same after trimming, yet the key
    // must pass over them.
    execDirect("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID) "
               "VALUES ('B9', 'R002', '')");
    written["KX_CLIENT_PAY_MASTER_TABLE"] += 2;
    const auto start = [this](const std::function<void(ScriptedPresenter&)>& check) { startUpgraded(check); };

    start([&](ScriptedPresenter& boxes) {
        ASSERT_FALSE(boxes.boxes.empty());
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.startsWith(QString("数据库已从第2版升级到第%1版").arg(schema::kSchemaVersion)))
            << text.toStdString();
        for (const BrokenKey& b : kBrokenKeys) {
            const schema::UniqueKey* key = schema::FindUniqueKey(b.key);
            // Stops at a name that the catalogue does not know, because the next line reads the
            // rule through this pointer.
            ASSERT_TRUE(key) << b.key;
            // The list is headed by the rule of the broken key in Chinese quotation marks,
            // followed by the rows. Both the rule and a text of the second row are looked for.
            EXPECT_TRUE(text.contains("“" + key->rule + "”")) << b.key;
            EXPECT_TRUE(text.contains(b.listed)) << b.key << " " << text.toStdString();
            EXPECT_FALSE(HasIndex(kMainDatabaseName, b.key)) << b.key;
        }
        EXPECT_FALSE(text.contains("B8")) << "a bill without a number is no duplicate";
        EXPECT_TRUE(HasIndex(kMainDatabaseName, "KX_CLIENT_PAY_MASTER_TABLE_PAY_ID_INDEX"))
            << "the plain bill-number key stays until the trimmed one takes its place";
        expectRowsKept(written);
    });
    for (const BrokenKey& b : kBrokenKeys)
        execDirect(QString("DELETE FROM %1 WHERE %2").arg(b.table, b.secondWhere));
    // The version is current by now, so what this start has to do is build the keys held back
    // before, and it says nothing when they all fit.
    start([&](ScriptedPresenter& boxes) {
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
        for (const BrokenKey& b : kBrokenKeys) {
            EXPECT_TRUE(HasIndex(kMainDatabaseName, b.key)) << b.key;
            // The same statement went through before the keys existed and its row has been deleted
            // since, so its refusal now comes from the key that the first row of the pair sets
            // off.
            EXPECT_FALSE(ExecSqlText(kMainDatabaseName, insertRow(b, b.second))) << b.key << ": the key holds";
        }
        // The plain key on the bill number goes once the trimmed one is in place.
        EXPECT_FALSE(HasIndex(kMainDatabaseName, "KX_CLIENT_PAY_MASTER_TABLE_PAY_ID_INDEX"));
    });
}

// Type ids as the tree stores them: a first-level type "001", its child "001001" and so on.
TEST_P(DataModuleTest, TheCashBookKeyFollowsTheNumberingMode)
{
    createWithRooms();
    const auto record = [](const QString& id, const QString& type, const QString& number) {
        return ExecSqlText(kMainDatabaseName,
                           "INSERT INTO KX_INTO_OUT_MONEY_TABLE (MONEY_RECORD_ID, MONEY_TYPE_ID, MONEY_ID) VALUES (?, ?, ?)",
                           {id, type, number});
    };
    // Sets the numbering mode while the program is closed, then starts it, since the key is chosen
    // at the start. The caller must have let go of the data module of the block before.
    const auto startInMode = [this](const QString& mode) {
        execDirect("DELETE FROM SYS_ID_TABLE WHERE NAME_ID = '分类编号'");
        execDirect("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('分类编号', '" + mode + "')");
        ScopedPresenter boxes;
        // Returned to the caller to keep the program's connection open after the lambda ends;
        // record and HasIndex need it.
        auto dm = std::make_unique<TDM>(m_name);
        dm->DataModuleCreate();
        EXPECT_FALSE(GConnectFailed);
        return dm;
    };
    const QString firstLevel = "KX_INTO_OUT_MONEY_TABLE_FIRST_LEVEL_MONEY_ID_KEY";
    {
        // By type: one number in two types, not twice in one.
        auto dm = startInMode("2");
        EXPECT_TRUE(record("M1", "001001001", "0001"));
        EXPECT_TRUE(record("M2", "002001", "0001"));
        // Same type as M1, and " 0001" is trimmed to 0001, so it is refused. M4 below has the type
        // 001001, which is another type than 001001001, and is accepted.
        EXPECT_FALSE(record("M3", "001001001", " 0001"));
        EXPECT_TRUE(record("M4", "001001", "0001"));
    }
    {
        // By first-level type: M1 and M4 lie under 001 and number alike.
        auto dm = startInMode("0");
        EXPECT_FALSE(HasIndex(kMainDatabaseName, firstLevel)) << "M1 and M4 number alike in one first-level type";
        // The key of the previous mode is gone even though the new one could not be made, so it
        // does not go on enforcing a rule that no longer applies.
        EXPECT_FALSE(HasIndex(kMainDatabaseName, "KX_INTO_OUT_MONEY_TABLE_TYPE_MONEY_ID_KEY"));
    }
    execDirect("DELETE FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = 'M4'");
    {
        auto dm = startInMode("0");
        EXPECT_TRUE(HasIndex(kMainDatabaseName, firstLevel));
        // The first three characters count: 001 and M1's 001001001 both give 001 with number 0001.
        // The insert fails, so the id M5 is still free for the next try.
        EXPECT_FALSE(record("M5", "001", "0001")) << "the first-level type itself shares its children's numbers";
        EXPECT_FALSE(record("M5", "001002", "0001"));
        EXPECT_TRUE(record("M6", "003", "0001"));
    }
    {
        // Unchecked: any number twice.
        auto dm = startInMode("3");
        EXPECT_FALSE(HasIndex(kMainDatabaseName, firstLevel));
        EXPECT_TRUE(record("M7", "001001", "0001"));
        // M1, M2, M6 and M7. M3 and both tries of M5 were refused, and M4 was deleted.
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_INTO_OUT_MONEY_TABLE").toInt(), 4);
    }
}

// A database of version 3 numbering by first-level type has the key that took seven characters:
// a first-level type and its child could share a number under it.
TEST_P(DataModuleTest, TheFirstLevelCashBookKeyReplacesTheEarlierOneWithoutLosingARow)
{
    createWithRooms();
    const QString earlier = "KX_INTO_OUT_MONEY_TABLE_TOP_TYPE_MONEY_ID_INDEX";
    const QString firstLevel = "KX_INTO_OUT_MONEY_TABLE_FIRST_LEVEL_MONEY_ID_KEY";
    // The key of a new database covers the whole cash book and would refuse the three rows below,
    // which all have the number 0001.
    execDirect("DROP INDEX KX_INTO_OUT_MONEY_TABLE_MONEY_ID_KEY");
    execDirect("CREATE UNIQUE INDEX " + earlier +
               " ON KX_INTO_OUT_MONEY_TABLE (SUBSTR(MONEY_TYPE_ID, 1, 7), TRIM(MONEY_ID))");
    // Mode 0 numbers by first-level type, so the start goes for the first-level key and not for
    // the one just dropped.
    execDirect("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('分类编号', '0')");
    execDirect("UPDATE SYS_SCHEMA_VERSION_TABLE SET SCHEMA_VERSION = 3");
    // Cut to seven characters, 001 and 001001 are still different, so the earlier key accepts M1
    // and M2. Cut to the first level both are 001, and the new key cannot take them. M3 lies under
    // 002 and is in nobody's way.
    for (const char* values : {"'M1', '001', '0001'", "'M2', '001001', '0001'", "'M3', '002', '0001'"})
        execDirect(QString("INSERT INTO KX_INTO_OUT_MONEY_TABLE (MONEY_RECORD_ID, MONEY_TYPE_ID, MONEY_ID) VALUES (%1)")
                       .arg(values));
    const auto start = [this](const std::function<void(ScriptedPresenter&)>& check) { startUpgraded(check); };
    const auto stored = [] {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_INTO_OUT_MONEY_TABLE").toInt();
    };
    start([&](ScriptedPresenter& boxes) {
        ASSERT_FALSE(boxes.boxes.empty());
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.startsWith(QString("数据库已从第3版升级到第%1版").arg(schema::kSchemaVersion)))
            << text.toStdString();
        EXPECT_TRUE(text.contains("“每个一级帐款类别每个纪录编号只有一条单位收支记录”")) << text.toStdString();
        EXPECT_TRUE(text.contains("内部编号 M1")) << text.toStdString();
        EXPECT_TRUE(text.contains("内部编号 M2")) << text.toStdString();
        EXPECT_FALSE(text.contains("内部编号 M3")) << "another first-level type";
        EXPECT_EQ(stored(), 3) << "nothing lost";
        EXPECT_FALSE(HasIndex(kMainDatabaseName, firstLevel));
        EXPECT_TRUE(HasIndex(kMainDatabaseName, earlier)) << "the earlier key holds until the new one is in";
    });
    execDirect("DELETE FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = 'M2'");
    start([&](ScriptedPresenter& boxes) {
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
        EXPECT_TRUE(HasIndex(kMainDatabaseName, firstLevel));
        EXPECT_FALSE(HasIndex(kMainDatabaseName, earlier));
        // 001002 belongs to 001 and " 0001" is trimmed to 0001, which M1 already has. M1 and M3
        // remain, hence the count of 2.
        EXPECT_FALSE(ExecSqlText(kMainDatabaseName,
                                 "INSERT INTO KX_INTO_OUT_MONEY_TABLE (MONEY_RECORD_ID, MONEY_TYPE_ID, MONEY_ID) "
                                 "VALUES ('M4', '001002', ' 0001')"))
            << "a child of 001 takes no number of 001";
        EXPECT_EQ(stored(), 2);
    });
}

// A database of version 4 has the keys on typed texts that trimmed the space alone: rows that
// differ from another only by a full-width blank, a tab, a line end or a no-break space at an end
// stood beside it. Each key is replaced by one that trims them all, once no such pair stands in
// its way; until then the earlier key holds and the pair is listed, every row kept.
TEST_P(DataModuleTest, TheKeysOnTypedTextsAreReplacedByOnesThatTrimEveryBlank)
{
    createWithRooms();
    QList<const schema::UniqueKey*> replaced;
    for (const schema::UniqueKey& key : schema::UniqueKeys())
        if (key.since == 5 && key.inNewDatabase) {
            // Keeps a pointer into the catalogue for the checks after both starts, so the entry
            // has to stay where it is until the test ends.
            replaced << &key;
            execDirect("DROP INDEX " + key.index.name);
            // The new key is dropped and its earlier form created under the earlier name, which
            // gives the table the protection a version 4 database had.
            execDirect(earlierKey(key));
        }
    // If the catalogue had no such key, the loops below would check nothing and the test would
    // pass without meaning.
    ASSERT_FALSE(replaced.isEmpty());
    execDirect("UPDATE SYS_SCHEMA_VERSION_TABLE SET SCHEMA_VERSION = 4");
    // One pair for each kind of blank: a full-width one, a tab, a full-width one together with a
    // line end, and a no-break space. TRIM takes off the plain space alone, so both rows of a pair
    // fit under the earlier key, but they become equal under the new one.
    const BrokenKey broken[] = {
        {schema::kReceivableKey, "KX_CLIENT_OUGHT_MONEY_TABLE",
         "CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, STATUS",
         "'O1', 'R001', '2024年05月', '01', '物业费', '未审核'", "'O2', 'R001', '2024年05月　', '01', '物业费', '未审核'",
         "CHARGE_OUGHT_ID = 'O2'", "序号 O2"},
        {"SYS_USER_TABLE_USE_NAME_KEY", "SYS_USER_TABLE", "USE_ID, USE_NAME, USE_PASSWORD", "'U1', '王工', 'x'",
         "'U2', '\t王工', 'x'", "USE_ID = 'U2'", "用户编号 U2"},
        {"KX_CLIENT_PAY_MASTER_TABLE_TRIMMED_PAY_ID_KEY", "KX_CLIENT_PAY_MASTER_TABLE",
         "PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID", "'B1', 'R001', '0001'", "'B2', 'R002', '　0001\r\n'",
         "PAY_RECORD_ID = 'B2'", "纪录编号 B2"},
        {"KX_CHARGE_ITEM_TABLE_CHARGE_ITEM_NAME_KEY", "KX_CHARGE_ITEM_TABLE",
         "CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME", "'I1', '01', '水费'", "'I2', '02', '水费\u00A0'",
         "CHARGE_ITEM_RECORD_ID = 'I2'", "纪录编号 I2"},
    };
    QHash<QString, int> written;
    for (const BrokenKey& b : broken)
        written[b.table] = countDirect(QString("SELECT COUNT(*) FROM %1").arg(b.table));
    for (const BrokenKey& b : broken) {
        execDirect(insertRow(b, b.first));
        execDirect(insertRow(b, b.second));
        written[b.table] += 2;
    }
    // Tells whether a replaced key has a pair standing in its way. The other replaced keys must
    // change over at the first start already.
    const auto isBroken = [&broken](const schema::UniqueKey* key) {
        return std::any_of(std::begin(broken), std::end(broken),
                           [key](const BrokenKey& b) { return key->index.name == b.key; });
    };

    startUpgraded([&](ScriptedPresenter& boxes) {
        ASSERT_FALSE(boxes.boxes.empty());
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.startsWith(QString("数据库已从第4版升级到第%1版").arg(schema::kSchemaVersion)))
            << text.toStdString();
        for (const BrokenKey& b : broken) {
            EXPECT_TRUE(text.contains("“" + schema::FindUniqueKey(b.key)->rule + "”")) << b.key;
            EXPECT_TRUE(text.contains(b.listed)) << b.key << " " << text.toStdString();
        }
        for (const schema::UniqueKey* key : replaced) {
            const QString earlier = key->replaces.first();
            const bool held = isBroken(key);
            // Exactly one of the two indexes may be there: the earlier one where a pair is in the
            // way, the new one elsewhere. A table without either would accept further duplicates
            // in the meantime.
            EXPECT_EQ(HasIndex(kMainDatabaseName, key->index.name), !held) << key->index.name.toStdString();
            EXPECT_EQ(HasIndex(kMainDatabaseName, earlier), held)
                << earlier.toStdString() << ": the earlier key holds until the new one is in";
        }
        expectRowsKept(written);
    });
    for (const BrokenKey& b : broken)
        execDirect(QString("DELETE FROM %1 WHERE %2").arg(b.table, b.secondWhere));
    startUpgraded([&](ScriptedPresenter& boxes) {
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
        // Goes through all replaced keys again, so those that changed over at the first start must
        // also have lasted through the second.
        for (const schema::UniqueKey* key : replaced) {
            EXPECT_TRUE(HasIndex(kMainDatabaseName, key->index.name)) << key->index.name.toStdString();
            EXPECT_FALSE(HasIndex(kMainDatabaseName, key->replaces.first())) << key->index.name.toStdString();
        }
        for (const BrokenKey& b : broken)
            EXPECT_FALSE(ExecSqlText(kMainDatabaseName, insertRow(b, b.second))) << b.key << ": the key holds";
    });
}

TEST_P(DataModuleTest, AFailedUpgradeLeavesVersionOneAndKeepsTheBackup)
{
    createWithRooms();
    markVersionOne();
    // The first step succeeds and the second fails, so the test sees whether work that was already
    // done is taken back.
    ScopedUpgradeSteps steps({PassingUpgradeStep(), FailingUpgradeStep()});
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    {
        TDM dm(m_name);
        dm.DataModuleCreate();
        EXPECT_TRUE(GConnectFailed);
    }
    // The expectation differs from a failed connection, after which the dialog for the server link
    // opens.
    EXPECT_EQ(dialogs.opened(), 0);  // the settings are not at fault
    ASSERT_EQ(boxes->boxes.size(), 1u);
    const QString text = boxes->last().text;
    // The message names the failing step, from 2 to 3, while the database itself goes back to
    // version 1, as the next part of the text says.
    EXPECT_TRUE(text.startsWith(QString("数据库升级过程发生错误，从第2版到第3版（") + kFailingStepTitle + "）的升级没有完成"))
        << text.toStdString();
    ASSERT_EQ(backups().size(), 1);
    // Said in Chinese; the engine's own words follow only as the detail, after the backup's place.
    EXPECT_TRUE(text.contains("的升级没有完成：\r\n数据库保持第1版，没有改变。升级前的备份保存在：\r\n" + m_backups + backups()[0] +
                              "\r\n\r\n详细信息："))
        << text.toStdString();
    // section with 1 gives what follows the first heading of the details, so the engine's words
    // must stand there. Letter case is ignored because PostgreSQL folds unquoted names to lower
    // case.
    EXPECT_TRUE(text.section("详细信息：", 1).contains("NO_SUCH_UPGRADE_TABLE", Qt::CaseInsensitive)) << text.toStdString();

    QSqlDatabase db = OpenTestConnection(GetParam(), location(), kMainDatabaseName);
    EXPECT_EQ(StoredSchemaVersion(kMainDatabaseName), 1);
    EXPECT_EQ(rooms(), m_rooms);
    // The first step adds this column, so a query that still fails on it shows that the step was
    // undone together with the second one.
    EXPECT_FALSE(QSqlQuery(db).exec("SELECT UPGRADE_MARK FROM KX_ROOM_TABLE"));
}

QByteArray sha256Of(const QString& file)
{
    QFile in(file);
    // An unreadable or missing file gives an empty result, so a file deleted by the start compares
    // as changed.
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha256).toHex();
}

// A file the engine cannot read looks empty to Qt; it is refused and left byte for byte, whatever
// the answers.
TEST_P(DataModuleTest, AnUnreadableDatabaseFileIsRefusedAndLeftAsItWas)
{
    if (GetParam() != Engine::SQLite)
        GTEST_SKIP() << "a database file";
    // Three kinds of damage: a file that ends too early, one whose first 100 bytes, the length of
    // SQLite's header, are zero while the rest stays, and one that was never a database. ReadWrite
    // keeps the remaining bytes, whereas Truncate drops them.
    const std::function<void(QFile&)> damages[] = {
        [](QFile& file) { file.resize(file.size() / 2); },
        [](QFile& file) {
            file.open(QIODevice::ReadWrite);
            file.write(QByteArray(100, '\0'));
            file.close();
        },
        [](QFile& file) {
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write("房号,住户\n101,张三\n");
            file.close();
        },
    };
    const char* names[] = {"truncated to half", "header zeroed", "a text file"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        GConnectFailed = false;
        // The damaged file of the case before must go, or createWithRooms would meet it instead of
        // a missing database.
        QFile::remove(location());
        createWithRooms();
        QFile file(location());
        damages[i](file);
        const QByteArray before = sha256Of(location());
        ScopedPresenter boxes;
        ScopedModalScript dialogs;
        // More answers than there should be questions: whatever the program might ask would be
        // agreed to, and the file must still come out unchanged.
        for (int yes = 0; yes < 5; ++yes)
            boxes->answer(true);
        {
            TDM dm(m_name);
            dm.DataModuleCreate();
            EXPECT_TRUE(GConnectFailed);
        }
        EXPECT_EQ(sha256Of(location()), before);
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->texts().join("|").toStdString();
        const QString shown = boxes->last().text;
        EXPECT_EQ(boxes->last().kind, BoxKind::Error);
        EXPECT_TRUE(shown.startsWith("数据库文件“" + QDir::toNativeSeparators(location()) + "”已损坏或不是本软件的数据库"))
            << shown.toStdString();
        EXPECT_TRUE(shown.contains("备份文件夹“" + QDir::toNativeSeparators(m_backups) + "”")) << shown.toStdString();
        EXPECT_TRUE(shown.contains("数据恢复管理"));
        EXPECT_EQ(dialogs.opened(), 0);
        // SQLite keeps a rollback journal beside the file while it writes. None may be left behind
        // by a start that has no business writing.
        EXPECT_FALSE(QFile::exists(location() + "-journal"));
    }
}

TEST_P(DataModuleTest, ANewerDatabaseIsRefusedAndUnchanged)
{
    createWithRooms();
    // The number has to stay above schema::kSchemaVersion for the database to count as newer.
    execDirect("UPDATE SYS_SCHEMA_VERSION_TABLE SET SCHEMA_VERSION = 9");
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    boxes->answer(true);
    {
        TDM dm(m_name);
        dm.DataModuleCreate();
        EXPECT_TRUE(GConnectFailed);
    }
    EXPECT_EQ(boxes->texts(), QStringList{kNewer});
    EXPECT_EQ(dialogs.opened(), 0);
    // The refusal comes before any step towards an upgrade, so not even a backup is written.
    EXPECT_TRUE(backups().isEmpty());
    QSqlDatabase db = OpenTestConnection(GetParam(), location(), kMainDatabaseName);
    EXPECT_EQ(StoredSchemaVersion(kMainDatabaseName), 9);
    EXPECT_EQ(rooms(), m_rooms);
    EXPECT_EQ(MissingTables(kMainDatabaseName), QStringList());
}

// The server stops while the backup before an upgrade is being written: the clerk hears that the
// connection to the server is lost, not that a backup failed, and the database stays as it was.
TEST_P(DataModuleTest, AServerThatStopsUnderThePreUpgradeBackupIsSaidAsLost)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "a database server that stops";
    createWithRooms();
    markVersionOne();
    ScopedUpgradeSteps steps({PassingUpgradeStep(), FailingUpgradeStep()});
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    {
        StoppableServer server;
        GServerName = server.host();
        // The backup starts by naming its partial file: the server stops right then.
        const PartialBackupFileRule previous = SetPartialBackupFileRule([&server](const QString& file) {
            // The server goes down inside the call that asks for the name, so the backup has begun
            // but has no chance to finish. The returned name is still a usable one.
            server.stop(ServerStop::Immediate);
            return file + ".part";
        });
        TDM dm(m_name);
        dm.DataModuleCreate();
        // The rule is shared by the whole program and this one refers to the local server, so it
        // must be put back before that object ends.
        SetPartialBackupFileRule(previous);
        EXPECT_TRUE(GConnectFailed);
        // Called inside the block, while the server object that the connection was made through
        // still exists.
        dm.DataModuleDestroy();
    }
    EXPECT_EQ(boxes->texts(), QStringList{kConnectionLostText});
    EXPECT_EQ(dialogs.opened(), 0);
    // Back to the address that SetUp uses, for the look at the database and for the cleanup.
    GServerName = qEnvironmentVariable("TENEMO_TEST_PGHOST");
    QSqlDatabase db = OpenTestConnection(GetParam(), location(), kMainDatabaseName);
    EXPECT_EQ(StoredSchemaVersion(kMainDatabaseName), 1);
    EXPECT_EQ(rooms(), m_rooms);
}

TEST_P(DataModuleTest, UpgradeWaitsForOtherWorkstationsAndASecondUpgrade)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "only a shared server has other workstations";
    createWithRooms();
    markVersionOne();
    ScopedUpgradeSteps steps({PassingUpgradeStep()});
    ScopedModalScript dialogs;

    // Another workstation holds the upgrade's lock: it is upgrading now.
    openOtherWorkstation();
    {
        QSqlQuery lock(QSqlDatabase::database(kOtherConnection, false));
        lock.prepare("SELECT pg_advisory_lock(?)");
        // The key must be the one the upgrade itself locks. A lock of this kind belongs to the
        // session, so it lasts beyond the query and is released when the workstation's connection
        // is closed.
        lock.addBindValue(UpgradeLockKey());
        ASSERT_TRUE(lock.exec());
    }
    {
        ScopedPresenter boxes;
        TDM dm(m_name);
        dm.DataModuleCreate();
        EXPECT_TRUE(GConnectFailed);
        EXPECT_EQ(boxes->texts(), QStringList{"另一台工作站正在升级数据库，请等它完成后再运行本软件"});
    }
    closeOtherWorkstation();

    // Another workstation is connected: refused, and it is named.
    GConnectFailed = false;
    // Connected again but without the lock, so the second refusal is due to the open session
    // alone.
    openOtherWorkstation();
    {
        ScopedPresenter boxes;
        TDM dm(m_name);
        dm.DataModuleCreate();
        EXPECT_TRUE(GConnectFailed);
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_TRUE(boxes->last().text.contains("请以下工作站先关闭本软件，再重新运行：\r\n本机（数据库用户 postgres）"))
            << boxes->last().text.toStdString();
    }
    // Covers both refusals: neither of them got as far as writing a backup.
    EXPECT_TRUE(backups().isEmpty());
    // Read through the other workstation's connection, which is still open, so this has to come
    // before it is closed.
    EXPECT_EQ(SelectFirstValue(kOtherConnection, "SELECT MAX(SCHEMA_VERSION) FROM SYS_SCHEMA_VERSION_TABLE").toInt(), 1);
    closeOtherWorkstation();

    // Once it has gone the upgrade runs.
    GConnectFailed = false;
    ScopedPresenter boxes;
    TDM dm(m_name);
    dm.DataModuleCreate();
    EXPECT_FALSE(GConnectFailed);
    EXPECT_EQ(StoredSchemaVersion(kMainDatabaseName), 2);
    EXPECT_EQ(rooms(), m_rooms);
}

TEST_P(DataModuleTest, UnreachableServerFails)
{
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    if (GetParam() == Engine::SQLite) {
        // An ordinary file where the folder should be: no database file can be opened or created
        // beneath it.
        QFile blocker(m_folder.filePath("not-a-folder"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        GServerName = blocker.fileName();
    } else {
        // The server answers but refuses this role. SetUp assigns the user name anew, so the
        // change does not reach the next test.
        GDbUserName = "no_such_role";
    }
    TDM dm(m_name);
    dm.DataModuleCreate();
    EXPECT_TRUE(GConnectFailed);
    // There is no creation question, because a database that cannot be reached is not taken for a
    // missing one.
    EXPECT_EQ(boxes->texts(), QStringList{kFailure});
}

// Runs the tests once for each engine that EnginesUnderTest gives, and a test tells them apart by
// GetParam().
INSTANTIATE_TEST_SUITE_P(Engines, DataModuleTest, ::testing::ValuesIn(EnginesUnderTest()), EngineName);

}  // namespace
