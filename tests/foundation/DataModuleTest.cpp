#include "foundation/ConnectionSettings.h"
#include "foundation/DataModule.h"
#include "foundation/Globals.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaScript.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

constexpr const char* kCreateQuestion =
    "不存在《DIvavuda》数据库，如果是安装后第一次运行，按[是]按钮就建立数据库，如果不是按[否]按钮 ?";
constexpr const char* kFailure = "不能连接数据库，程序不能运行，请检查数据库连接参数设置是否正确";

// Starts the data module against a scratch server location of the engine under test.
class DataModuleTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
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
        TDM cleanup(m_name);
        cleanup.DataModuleDestroy();
        if (GetParam() == Engine::PostgreSQL) {
            QSqlDatabase admin = OpenTestConnection(Engine::PostgreSQL, "postgres", "dm_admin");
            QSqlQuery(admin).exec("DROP DATABASE IF EXISTS \"" + m_name + "\"");
            admin.close();
            admin = QSqlDatabase();
            QSqlDatabase::removeDatabase("dm_admin");
        }
        qunsetenv("XDG_CONFIG_HOME");
    }
    int tableCount()
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_SCHEMA_VERSION_TABLE").toInt();
    }

    QTemporaryDir m_config;
    QTemporaryDir m_folder;
    QString m_name;
};

TEST_P(DataModuleTest, FirstRunCreatesTheDatabaseAndTheSecondStartJustConnects)
{
    ScopedPresenter boxes;
    {
        TDM dm(m_name);
        boxes->answer(true);
        dm.DataModuleCreate();
        EXPECT_FALSE(GConnectFailed);
        EXPECT_EQ(boxes->texts().value(0), kCreateQuestion);
        EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Complete);
        EXPECT_EQ(tableCount(), 1);
        EXPECT_FALSE(GServerDate.isEmpty());
    }
    boxes->boxes.clear();
    TDM again(m_name);
    again.DataModuleCreate();
    EXPECT_FALSE(GConnectFailed);
    EXPECT_TRUE(boxes->boxes.empty() || boxes->texts().value(0).startsWith("服务器系统日期是："));
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Complete);
}

TEST_P(DataModuleTest, DecliningTheCreationFailsTheConnection)
{
    ScopedPresenter boxes;
    ScopedModalScript dialogs;  // the server-link dialog that follows is cancelled
    boxes->answer(false);
    TDM dm(m_name);
    dm.DataModuleCreate();
    EXPECT_TRUE(GConnectFailed);
    EXPECT_EQ(boxes->texts(), (QStringList{kCreateQuestion, kFailure}));
    EXPECT_EQ(dialogs.opened(), 1);
    if (GetParam() == Engine::SQLite) {
        EXPECT_FALSE(QFile::exists(dm.sqliteFile()));
    }
}

TEST_P(DataModuleTest, HalfSchemaIsRebuiltCleanlyOrRefused)
{
    ScopedPresenter boxes;
    {
        TDM dm(m_name);
        boxes->answer(true);
        dm.DataModuleCreate();
        ASSERT_FALSE(GConnectFailed);
        ASSERT_TRUE(ExecSqlText(kMainDatabaseName, "DELETE FROM SYS_SCHEMA_VERSION_TABLE"));
        ASSERT_TRUE(ExecSqlText(kMainDatabaseName, "INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('old', 'x')"));
    }
    {
        ScopedModalScript dialogs;
        boxes->answer(false);
        TDM refused(m_name);
        refused.DataModuleCreate();
        EXPECT_TRUE(GConnectFailed);
    }
    GConnectFailed = false;
    boxes->answer(true);
    TDM rebuilt(m_name);
    rebuilt.DataModuleCreate();
    EXPECT_FALSE(GConnectFailed);
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Complete);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_ID_TABLE WHERE NAME_ID = 'old'").toInt(), 0);
}

TEST_P(DataModuleTest, UnreachableServerFails)
{
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    if (GetParam() == Engine::SQLite) {
        QFile blocker(m_folder.filePath("not-a-folder"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        GServerName = blocker.fileName();
    } else {
        GDbUserName = "no_such_role";
    }
    TDM dm(m_name);
    dm.DataModuleCreate();
    EXPECT_TRUE(GConnectFailed);
    EXPECT_EQ(boxes->texts(), QStringList{kFailure});
}

INSTANTIATE_TEST_SUITE_P(Engines, DataModuleTest, ::testing::ValuesIn(EnginesUnderTest()), EngineName);

}  // namespace
