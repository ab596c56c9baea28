/*
 * Reads the logged-on user's stop state and his right in one select, which inside a PostgreSQL
 * transaction also holds his row and takes the named lock. SessionUserRefusal turns the row into a
 * sentence, or an empty string when the write may go on; the other entry points raise that
 * sentence as an error. The user comes from the session globals, not from the caller.
 */
#include "foundation/UserStanding.h"

#include "foundation/Dialect.h"
#include "foundation/OwnerHold.h"
#include "foundation/Refusal.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"

bool SessionUserIsChecked() { return GUserFromTable && !GCurrentUserId.isEmpty(); }

QString SessionUserRefusal(const QString& connection, const UserRight& needed, const QString& lockName)
{
    const bool held = SqlTransaction::isActive(connection) && SqlDialect::of(connection).engine() == SqlEngine::PostgreSQL;
    const bool locks = held && !lockName.isEmpty();
    if (!SessionUserIsChecked()) {
        // The select that would take the named lock is not run for an unchecked user, so the lock
        // is taken by a statement of its own.
        if (locks)
            ExecBound(connection, "SELECT pg_advisory_xact_lock(?)", {NamedLockKey(lockName)});
        return {};
    }
    // The right is no hold: it is read as it stands, as it would be by a statement of its own.
    QStringList granted;
    // Column names cannot be bound as parameters, so only names the catalogue knows are put into
    // the SQL text.
    for (const QString& right : QStringList{needed.right} + needed.orRights)
        if (!right.isEmpty() && IsKnownColumn("SYS_RIGHT_TABLE", right))
            granted << "R." + right + " = '是'";
    const bool checksRight = !granted.isEmpty();
    QString select = "SELECT U.STOP_RIGHT";
    SqlParams values;
    if (checksRight) {
        // When no row links the user to the program, the subselect is NULL, which reads as an
        // empty string and so counts as a right not granted.
        select += ", (SELECT CASE WHEN " + granted.join(" OR ") + " THEN '是' ELSE '否' END" +
                  " FROM SYS_RIGHT_TABLE R JOIN SYS_PROGRAM_TABLE P ON P.COMPOSE_ID = R.COMPOSE_ID AND "
                  "P.PROGRAM_ID = R.PROGRAM_ID JOIN SYS_COMPOSE_TABLE C ON C.COMPOSE_ID = P.COMPOSE_ID "
                  "WHERE R.USE_ID = U.USE_ID AND C.COMPOSE_NAME = ? AND P.PROGRAM_NAME = ? LIMIT 1)";
        values << needed.group << needed.program;
    }
    if (locks) {
        // Added last, so that columns 0 and 1 read below keep their places. The values follow the
        // order of the marks: group, program, lock key, user id.
        select += ", pg_advisory_xact_lock(?)";
        values << NamedLockKey(lockName);
    }
    select += " FROM SYS_USER_TABLE U WHERE U.USE_ID = ?";
    values << GCurrentUserId;
    if (held)
        select += " FOR SHARE OF U";
    auto stored = OpenSelectQuery(connection, select, values);
    if (!stored->isValid())
        return "用户 " + GCurrentUserName + " 已被其它用户删除，不能继续操作";
    if (stored->value(0).toString() != "有效")
        return "用户 " + GCurrentUserName + " 已被停用，不能继续操作";
    if (!checksRight)
        return {};
    return stored->value(1).toString() == "是" ? QString()
                                               : "用户 " + GCurrentUserName + " 的使用权限已被取消，不能继续操作";
}

void RequireSessionUserStands(const QString& connection, const UserRight& needed)
{
    if (const QString refusal = SessionUserRefusal(connection, needed); !refusal.isEmpty())
        Refuse(connection, refusal);
}

UserWriteTransaction::UserWriteTransaction(const QString& connection, const UserRight& needed)
    : SqlTransaction(connection)
{
    // The SqlTransaction base is complete by now, so a throw from this body still runs its
    // destructor.
    if (const QString refusal = SessionUserRefusal(connection, needed); !refusal.isEmpty())
        throw EUserRefused(refusal);
}
