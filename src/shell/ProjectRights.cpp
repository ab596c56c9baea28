/*
 * Keeps the table that says which first-level projects a user may see. Adding checks the project,
 * the user, the note's length and the duplicate in that order, shows a message for the first that
 * fails and writes nothing; deleting asks first, and listing returns the bare ids.
 */
#include "shell/ProjectRights.h"

#include "foundation/Globals.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"
#include "foundation/TextHelpers.h"

// Id and parent are tested on the same row, so an unknown id fails, and so does a project filed
// under any parent but kProjectRootId.
bool IsFirstLevelProject(const QString& roomTypeId)
{
    return SelectRowExists(kMainDatabaseName,
                           "SELECT ROOM_TYPE_ID FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = ? AND PRIOR_ID = ?",
                           {roomTypeId, QString(kProjectRootId)});
}

bool AddProjectRight(const QString& userId, const QString& roomTypeId, const QString& typedNote)
{
    if (!IsFirstLevelProject(roomTypeId)) {
        ShowInfoBox("必须选择一个物业项目节点");
        return false;
    }
    if (!SelectRowExists(kMainDatabaseName, "SELECT USE_ID FROM SYS_USER_TABLE WHERE USE_ID = ?", {userId})) {
        ShowInfoBox("用户姓名必须有一个值");
        return false;
    }
    const QString note = TrimBlanks(typedNote);
    // The limit counts GBK bytes and not characters, after trimming: 20 Chinese characters take 40
    // bytes and pass, 21 take 42 and are refused.
    if (GbkByteLength(note) > 40) {
        ShowInfoBox("数据太大,不能保存数据");
        return false;
    }
    if (SelectRowExists(kMainDatabaseName,
                        "SELECT USE_ID FROM SYS_USER_REGION_RIGHT_TABLE WHERE USE_ID = ? AND ROOM_TYPE_ID = ?",
                        {userId, roomTypeId})) {
        ShowInfoBox("该物业项目已有该用户权限记录,记录重复");
        return false;
    }
    const bool written = ExecSqlText(kMainDatabaseName,
                                     "INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID, NOTE, CREATE_NAME, "
                                     "CREATE_DATE) VALUES (?, ?, ?, ?, ?)",
                                     {userId, roomTypeId, note, GCurrentUserName, GServerDate});
    if (!written)
        ShowErrorBox("数据库操作错误");
    return written;
}

// False stands for a declined question as well as for a delete that did not succeed, so a caller
// cannot tell the two apart.
bool DeleteProjectRight(const QString& userId, const QString& roomTypeId)
{
    if (!AskYesNo("请确认是否删除"))
        return false;
    return ExecSqlText(kMainDatabaseName, "DELETE FROM SYS_USER_REGION_RIGHT_TABLE WHERE USE_ID = ? AND ROOM_TYPE_ID = ?",
                       {userId, roomTypeId});
}

QStringList ProjectRightsOfUser(const QString& userId)
{
    QStringList ids;
    auto query = OpenSelectQuery(kMainDatabaseName,
                                 "SELECT ROOM_TYPE_ID FROM SYS_USER_REGION_RIGHT_TABLE WHERE USE_ID = ? ORDER BY ROOM_TYPE_ID",
                                 {userId});
    // The current row is read before next() is called; calling next() first would lose the first
    // project.
    while (query->isActive() && query->isValid()) {
        ids << query->value(0).toString();
        if (!query->next())
            break;
    }
    return ids;
}
