/*
 * Checks that a failed PostgreSQL login is reported by its SQLSTATE code, first against a fake
 * server that refuses with a chosen code and message, then against a real test server if one is
 * configured.
 */
#include "foundation/PostgresConnectState.h"
#include "support/FakePostgresServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The folder takes the host's place: the PostgreSQL client reads a host that is an absolute path
// as the directory of a Unix socket, so a fake server in its own folder can use the usual port
// number.
PostgresLogin loginTo(const QString& folder, const QString& database)
{
    return {folder, 5432, qEnvironmentVariable("TENEMO_TEST_PGUSER", "postgres"), QString(), database};
}

TEST(PostgresConnectState, GivesTheSqlStateOfTheRefusalWhateverItsLanguage)
{
    struct Case {
        const char* state;
        const char* message;
    };
    // 3D000 comes with a Chinese and an English message, so the result cannot be drawn from the
    // wording.
    const Case cases[] = {
        {"3D000", "数据库 \"TenemoDataBase\" 不存在"},
        {"3D000", "database \"TenemoDataBase\" does not exist"},
        {"28000", "role \"nobody\" does not exist"},
        {"28P01", "用户 \"nobody\" Password 认证失败"},
    };
    for (const Case& c : cases) {
        FakePostgresServer server(c.state, QString::fromUtf8(c.message), QString());
        ASSERT_TRUE(server.listening());
        EXPECT_EQ(PostgresConnectState(loginTo(server.folder(), "TenemoDataBase")), c.state) << c.message;
        // A single refusal shows that the state was obtained with one connection attempt.
        EXPECT_EQ(server.refused(), 1);
    }
    QTemporaryDir nobody;  // no server listens here
    EXPECT_EQ(PostgresConnectState(loginTo(nobody.path(), "TenemoDataBase")), "");
}

TEST(PostgresConnectState, OfTheTestServer)
{
    const QString folder = qEnvironmentVariable("TENEMO_TEST_PGHOST");
    if (folder.isEmpty())
        GTEST_SKIP() << "no PostgreSQL test server";
    EXPECT_EQ(PostgresConnectState(loginTo(folder, "tenemo_no_such_database")), kUndefinedDatabaseState);
    // An accepted login gives the empty text, just as the folder without a server does. An empty
    // result therefore means that no refusal was received, not that the connection works.
    EXPECT_EQ(PostgresConnectState(loginTo(folder, "postgres")), "");
}

}  // namespace
