#include "foundation/UserStanding.h"

#include "foundation/Dialect.h"
#include "foundation/Refusal.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <algorithm>

bool SessionUserIsChecked() { return GUserFromTable && !GCurrentUserId.isEmpty(); }

QString SessionUserRefusal(const QString& connection, const UserRight& needed)
{
    if (!SessionUserIsChecked())
        return {};
    QString select = "SELECT STOP_RIGHT FROM SYS_USER_TABLE WHERE USE_ID = ?";
    if (SqlTransaction::isActive(connection) && SqlDialect::of(connection).engine() == SqlEngine::PostgreSQL)
        select += " FOR SHARE";
    auto stored = OpenSelectQuery(connection, select, {GCurrentUserId});
    if (!stored->isValid())
        return "用户 " + GCurrentUserName + " 已被其它用户删除，不能继续操作";
    if (stored->value(0).toString() != "有效")
        return "用户 " + GCurrentUserName + " 已被停用，不能继续操作";
    QStringList rights;
    for (const QString& right : QStringList{needed.right} + needed.orRights)
        if (!right.isEmpty() && IsKnownColumn("SYS_RIGHT_TABLE", right))
            rights << "R." + right;
    if (rights.isEmpty())
        return {};
    const QVariantList row =
        SelectFirstRow(connection,
                       "SELECT " + rights.join(", ") +
                           " FROM SYS_RIGHT_TABLE R JOIN SYS_PROGRAM_TABLE P ON "
                           "P.COMPOSE_ID = R.COMPOSE_ID AND P.PROGRAM_ID = R.PROGRAM_ID JOIN SYS_COMPOSE_TABLE C ON "
                           "C.COMPOSE_ID = P.COMPOSE_ID WHERE R.USE_ID = ? AND C.COMPOSE_NAME = ? AND P.PROGRAM_NAME = ?",
                       {GCurrentUserId, needed.group, needed.program})
            .toList();
    const bool granted = std::any_of(row.begin(), row.end(), [](const QVariant& value) { return value.toString() == "是"; });
    return granted ? QString() : "用户 " + GCurrentUserName + " 的使用权限已被取消，不能继续操作";
}

void RequireSessionUserStands(const QString& connection, const UserRight& needed)
{
    if (const QString refusal = SessionUserRefusal(connection, needed); !refusal.isEmpty())
        Refuse(connection, refusal);
}

UserWriteTransaction::UserWriteTransaction(const QString& connection, const UserRight& needed)
    : SqlTransaction(connection)
{
    if (const QString refusal = SessionUserRefusal(connection, needed); !refusal.isEmpty())
        throw EUserRefused(refusal);
}
