#pragma once
// The logged-on user deleted or stopped by another workstation after his window opened: the
// statements the other workstation runs and the refusal his next write must meet.

#include "foundation/SessionUser.h"

#include <QString>
#include <QStringList>
#include <vector>

struct UserGoneCase {
    const char* what;
    QStringList elsewhere;
    QString refusal;
};

// The deleted case takes the user's rows along as the user window's delete does.
inline std::vector<UserGoneCase> UserGoneElsewhereCases(const QString& userId, const QString& userName)
{
    QStringList deletes;
    for (const char* table :
         {"SYS_RIGHT_TABLE", "SYS_USER_REGION_RIGHT_TABLE", "SYS_ROOM_PICTURE_TABLE", "SYS_USER_TABLE"})
        deletes << QString("DELETE FROM %1 WHERE USE_ID = '%2'").arg(table, userId);
    return {{"deleted", deletes, "用户 " + userName + " 已被其它用户删除，不能继续操作"},
            {"stopped",
             {"UPDATE SYS_USER_TABLE SET STOP_RIGHT = '停用' WHERE USE_ID = '" + userId + "'"},
             "用户 " + userName + " 已被停用，不能继续操作"}};
}

// Another workstation takes the user's `rights` (columns of SYS_RIGHT_TABLE) in every program.
inline UserGoneCase RightsTakenElsewhere(const QString& userId, const QString& userName, const QStringList& rights)
{
    QStringList sets;
    for (const QString& right : rights)
        sets << right + " = '否'";
    return {"right taken",
            {QString("UPDATE SYS_RIGHT_TABLE SET %1 WHERE USE_ID = '%2'").arg(sets.join(", "), userId)},
            "用户 " + userName + " 的使用权限已被取消，不能继续操作"};
}

// Writes check the logged-on user while it lives, as after a log-on from the user table.
class ScopedCheckedUser {
public:
    ScopedCheckedUser() { GUserFromTable = true; }
    ~ScopedCheckedUser() { GUserFromTable = false; }
    ScopedCheckedUser(const ScopedCheckedUser&) = delete;
    ScopedCheckedUser& operator=(const ScopedCheckedUser&) = delete;
};
