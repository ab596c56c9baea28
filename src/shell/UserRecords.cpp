#include "shell/UserRecords.h"

#include "foundation/Dialect.h"
#include "foundation/Globals.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PasswordVerifier.h"
#include "foundation/SqlHelpers.h"
#include "foundation/TextHelpers.h"

namespace {
// The first missing or over-long value of a user record, as the user is told it.
QString valueRefusal(const TUserRecord& user)
{
    struct Value {
        const QString& text;
        const char* caption;
        int width;
        bool required;
    };
    for (const Value& v : {Value{user.id, "用户编号", 6, true}, Value{user.name, "用户姓名", 20, true},
                           Value{user.state, "用户状态", 4, true}, Value{user.note, "备注", 30, false}}) {
        if (v.required && v.text.isEmpty())
            return QString(v.caption) + "必须有一个值";
        if (GbkByteLength(v.text) > v.width)
            return "数据太大,不能保存数据";
    }
    if (user.state != kUserActive && user.state != kUserStopped)
        return "用户状态是错误的数据";
    return {};
}

bool refused(const QString& text)
{
    if (text.isEmpty())
        return false;
    ShowInfoBox(text);
    return true;
}
}  // namespace

QString UserDuplicateText(const QString& id, const QString& name, const QString& ownId)
{
    if (id != ownId && SelectRowExists(kMainDatabaseName, "SELECT USE_ID FROM SYS_USER_TABLE WHERE USE_ID = ?", {id}))
        return "用户编号重复";
    // A null text would bind as NULL and make the comparison never true.
    const QString own = ownId.isNull() ? QString("") : ownId;
    if (SelectRowExists(kMainDatabaseName, "SELECT USE_ID FROM SYS_USER_TABLE WHERE USE_NAME = ? AND USE_ID <> ?",
                        {name, own}))
        return "用户名称重复";
    return {};
}

TUserRecord NormalisedUser(const TUserRecord& user)
{
    return {TrimBlanks(user.id).toUpper(), TrimBlanks(user.name), user.state, user.note};
}

bool AddUser(const TUserRecord& typed, const QString& password, const QString& confirmation)
{
    const TUserRecord user = NormalisedUser(typed);
    if (refused(valueRefusal(user)) || refused(UserDuplicateText(user.id, user.name)))
        return false;
    const QString trimmedPassword = TrimBlanks(password);
    if (trimmedPassword.isEmpty())
        return refused("初始口令必须有一个值"), false;
    if (trimmedPassword != TrimBlanks(confirmation))
        return refused("两次输入的初始口令不一致"), false;
    const QString verifier = MakePasswordVerifier(trimmedPassword);
    if (verifier.isEmpty())
        return refused("数据库操作错误"), false;
    const bool written = ExecSqlText(
        kMainDatabaseName,
        "INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER, STOP_RIGHT, NOTE, CREATE_NAME, "
        "CREATE_DATE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {user.id, user.name, verifier, QString("否"), user.state, user.note, GCurrentUserName, GServerDate});
    if (!written)
        ShowErrorBox("数据库操作错误");
    return written;
}

bool ChangeUser(TUserRecord& typed)
{
    TUserRecord user = NormalisedUser(typed);
    if (IsSystemUser(user.id) && user.state == kUserStopped) {
        ShowInfoBox("该用户是系统管理员,不能被停用");
        user.state = kUserActive;
    }
    typed = user;
    if (refused(valueRefusal(user)) || refused(UserDuplicateText(user.id, user.name, user.id)))
        return false;
    const bool written = ExecSqlText(
        kMainDatabaseName,
        "UPDATE SYS_USER_TABLE SET USE_NAME = ?, STOP_RIGHT = ?, NOTE = ?, EDIT_NAME = ?, EDIT_DATE = ? WHERE USE_ID = ?",
        {user.name, user.state, user.note, GCurrentUserName, GServerDate, user.id});
    if (!written)
        ShowErrorBox("数据库操作错误");
    return written;
}

bool IsSystemUser(const QString& userId)
{
    return SelectRowExists(kMainDatabaseName, "SELECT USE_ID FROM SYS_USER_TABLE WHERE USE_ID = ? AND SYS_USER = ?",
                           {userId, QString("是")});
}

bool DeleteUser(const QString& userId)
{
    if (userId.isEmpty())
        return false;
    if (IsSystemUser(userId)) {
        ShowInfoBox("该用户是系统管理员，不能被删除");
        return false;
    }
    if (!AskYesNo("请确认是否删除"))
        return false;
    // The rights rows go before the user row, which they reference.
    SqlTransaction transaction(kMainDatabaseName);
    for (const char* table : {"SYS_RIGHT_TABLE", "SYS_USER_REGION_RIGHT_TABLE", "SYS_USER_TABLE"}) {
        if (!ExecSqlText(kMainDatabaseName, QString("DELETE FROM %1 WHERE USE_ID = ?").arg(table), {userId})) {
            transaction.rollback();
            ShowErrorBox("删除用户失败,数据没有改变");
            return false;
        }
    }
    transaction.commit();
    return true;
}

const QStringList& UserLayoutTables()
{
    static const QStringList tables{
        "SYS_QUERY_FAMILY_TABLE",           "SYS_CLIENT_FAMILY_TABLE",
        "SYS_SELECT_FAMILY_PICTURE_TABLE",  "SYS_SELECT_CLIENT_DEMAND_TABLE",
        "SYS_SELECT_CLIENT_DEMAND_FILE_TABLE", "SYS_CLIENT_DEMAND_QUERY_TABLE",
        "SYS_CLIENT_DEMAND_TABLE",          "SYS_CLIENT_TRUCK_QUERY_TABLE",
        "SYS_SELECT_CLIENT_TRUCK_FILE_TABLE", "SYS_SELECT_CLIENT_TRUCK_TABLE",
        "SYS_QUERY_TRUCK_TABLE",            "SYS_CLIENT_TRUCK_TABLE",
        "SYS_SHOW_INTO_OUT_MONEY_TABLE",    "SYS_EMPLOYEE_DBGRID_TABLE",
        "SYS_MONEY_INTO_OUT_QUERY_TABLE",   "SYS_INTO_OUT_ACCOUNT_TABLE",
        "SYS_MONEY_INTO_OUT_TABLE",         "SYS_CHARGE_ITEM_DBGRID_TABLE",
        "SYS_CLIENT_OUGHT_TABLE",           "SYS_CLIENT_PAY_DETAIL_TABLE",
        "SYS_CLIENT_PAY_TABLE",             "SYS_ROOM_CHARGE_ITEM_TABLE",
        "SYS_ROOM_DBGRID_TABLE",            "SYS_SELECT_CHARGE_ITEM_FILE_TABLE",
        "SYS_SELECT_CHARGE_ITEM_NAME_TABLE", "SYS_SELECT_CHARGE_ITEM_PICTURE_TABLE",
        "SYS_SELECT_EMPLOYEE_FILE_TABLE",   "SYS_SELECT_EMPLOYEE_PICTURE_TABLE",
        "SYS_SELECT_ROOM_CHARGE_ITEM_TABLE", "SYS_SELECT_ROOM_FILE_TABLE",
        "SYS_SELECT_ROOM_PICTURE_TABLE",    "SYS_SHOW_CLIENT_PAY_TABLE",
        "SYS_SUM_CLIENT_PAY_BILL_TABLE",
    };
    return tables;
}

void DeleteStaleLayoutRows()
{
    for (const QString& table : UserLayoutTables())
        ExecSqlText(kMainDatabaseName,
                    QString("DELETE FROM %1 WHERE USE_ID NOT IN (SELECT USE_ID FROM SYS_USER_TABLE)").arg(table));
}
