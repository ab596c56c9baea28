#include "foundation/ConnectionState.h"
#include "foundation/Dialect.h"
#include "foundation/ProgramTermination.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaScript.h"
#include "framework/ErrorReport.h"
#include "shell/MainForm.h"
#include "shell/ShellWindows.h"
#include "support/PrivatePostgresServer.h"
#include "support/ScriptedPresenter.h"
#include "support/UserFixture.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlError>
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

}  // namespace
