#include "foundation/BackupEngine.h"
#include "foundation/ConnectionState.h"
#include "foundation/Dialect.h"
#include "foundation/ProgramTermination.h"
#include "foundation/Settings.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaScript.h"
#include "framework/ErrorReport.h"
#include "shell/MainForm.h"
#include "shell/ShellWindows.h"
#include "support/PrivatePostgresServer.h"
#include "support/RightsFixture.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedPresenter.h"
#include "support/UserFixture.h"

#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The program's connection to a server of the test's own, which the test may stop.
class LostServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server.started())
            GTEST_SKIP() << server.why().toStdString();
        ASSERT_EQ(server.createDatabase("tenemo_lost_server"), QString());
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", kMainDatabaseName);
        db.setHostName(server.host());
        db.setUserName(PrivatePostgresServer::user());
        db.setDatabaseName("tenemo_lost_server");
        SetConnectionOptions(db);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        PrepareConnection(db);
        CreateSchema(kMainDatabaseName);
    }
    void TearDown() override
    {
        form.reset();
        SetTerminationHook({});
        if (QSqlDatabase::contains(kMainDatabaseName)) {
            QSqlDatabase::database(kMainDatabaseName, false).close();
            QSqlDatabase::removeDatabase(kMainDatabaseName);
        }
    }

    PrivatePostgresServer server;
    std::unique_ptr<TMainForm> form;
};

// Logged on and idle while the server stops at once (pg_ctl stop -m immediate): the server's
// notice waits unread on the idle connection, and the first thing the clerk does (the user window
// of the system menu) is told the lost-connection sentence, alone, and the program ends.
TEST_F(LostServerTest, AnIdleProgramWhoseServerStopsAtOnceSaysSoAtTheFirstActionAndEnds)
{
    InstallShellWindows();
    InsertTestUser({"A01", "管理员", "pw", true});
    LogOnAs("A01", "管理员", true);
    form = std::make_unique<TMainForm>();
    form->show();
    QApplication::processEvents();
    ASSERT_TRUE(server.stop("immediate"));

    ScopedPresenter boxes;
    int ended = 0;
    SetTerminationHook([&] { ++ended; });
    try {
        form->ClickMenuItem("USERMENU");
    } catch (...) {
        ReportException(form.get(), std::current_exception());
    }
    EXPECT_EQ(boxes->texts(), QStringList{kConnectionLostText});
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(TerminationRequested());
}

// The menu's backup while the server stops at once (pg_ctl stop -m immediate): the dump fails,
// and the clerk hears that the connection to the server is lost, as at the backup before an
// upgrade, not that a backup failed; the program ends and no backup is left.
TEST_F(LostServerTest, AServerThatStopsUnderTheMenusBackupIsSaidAsLostAndTheProgramEnds)
{
    QTemporaryDir config;
    QTemporaryDir folder;
    ScopedEnv settings("XDG_CONFIG_HOME", config.path().toUtf8());
    WriteRegString(kBackupFolderValue, folder.path() + "/");
    InstallShellWindows();
    InsertTestUser({"A01", "管理员", "pw", true});
    LogOnAs("A01", "管理员", true);
    GrantRights("A01", "系统管理", "数据备份管理", {"BROWSE_RIGHT"});
    form = std::make_unique<TMainForm>();
    form->show();
    QApplication::processEvents();

    ScopedPresenter boxes;
    boxes->answer(true);  // the backup's question
    boxes->answer(true);  // the stored folder
    int ended = 0;
    SetTerminationHook([&] { ++ended; });
    // The backup starts by naming its partial file: the server stops right then.
    bool stopped = false;
    const PartialBackupFileRule previous = SetPartialBackupFileRule([&](const QString& file) {
        if (!stopped)
            stopped = server.stop("immediate");
        return file + ".part";
    });
    try {
        form->ClickMenuItem("N3");
    } catch (...) {
        ReportException(form.get(), std::current_exception());
    }
    SetPartialBackupFileRule(previous);
    ASSERT_TRUE(stopped) << boxes->texts().join("|").toStdString();
    ASSERT_GE(boxes->texts().size(), 1);
    EXPECT_EQ(boxes->texts().last(), kConnectionLostText) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(boxes->texts().count(kConnectionLostText), 1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(TerminationRequested());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

}  // namespace
