/*
 * Writes user rows straight into the table and sets the session globals, with no log-on check in
 * between.
 */
#include "support/UserFixture.h"

#include "foundation/PasswordVerifier.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"

#include <gtest/gtest.h>

void InsertTestUser(const TestUser& user)
{
    // Must come before MakePasswordVerifier to affect it; the setting is not put back here.
    SetPasswordHashCostForTests(true);
    const QString verifier = MakePasswordVerifier(user.password);
    ASSERT_FALSE(verifier.isEmpty());
    ASSERT_TRUE(ExecSqlText(kMainDatabaseName,
                            "INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER, STOP_RIGHT) "
                            "VALUES (?, ?, ?, ?, ?)",
                            {user.id, user.name, verifier, user.systemUser ? "是" : "否",
                             user.stopped ? "停用" : "有效"}))
        << user.id.toStdString();
}

QString StoredPassword(const QString& userId)
{
    return SelectFirstValue(kMainDatabaseName, "SELECT USE_PASSWORD FROM SYS_USER_TABLE WHERE USE_ID = ?", {userId})
        .toString();
}

void LogOnAs(const QString& userId, const QString& userName, bool systemUser)
{
    // These globals outlive the test until overwritten; GUserFromTable stays as it was, see
    // ScopedCheckedUser.
    GCurrentUserId = userId;
    GCurrentUserName = userName;
    GIsSystemUser = systemUser;
}
