/*
 * Turns a typed initial password into a verifier, deletes a user with the rows standing under him,
 * and clears grid layouts left by deleted users. These functions share no state with the window:
 * they take plain texts, work on the main database and tell the user of a refusal in a message
 * box. A caller therefore needs only the empty text or false to know that it must stop.
 */
#include "shell/UserRecords.h"

#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Errors.h"
#include "foundation/OwnerDelete.h"
#include "foundation/OwnerHold.h"
#include "foundation/PasswordVerifier.h"
#include "foundation/SqlHelpers.h"
#include "foundation/TextHelpers.h"
#include "foundation/UserStanding.h"

QString TypedPassword(const QString& typed) { return TrimBlanks(typed); }

QString PasswordLengthRefusal(const QString& typed, const QString& caption)
{
    // Blanks at the ends do not count: 64 characters between blanks pass, 65 are refused.
    if (TypedPassword(typed).size() <= kPasswordMaxLength)
        return {};
    return caption + QString("不能超过%1个字符").arg(kPasswordMaxLength);
}

QString InitialPasswordVerifier(const QString& password, const QString& confirmation)
{
    const QString trimmed = TypedPassword(password);
    QString refusal = PasswordLengthRefusal(trimmed, "初始口令");
    // The empty case comes first, and the comparison is made only when the length is within the
    // rule, so one refusal is shown at a time. The confirmation needs no length check, since it
    // must equal a text that has passed.
    if (trimmed.isEmpty())
        refusal = "初始口令必须有一个值";
    else if (refusal.isEmpty() && trimmed != TypedPassword(confirmation))
        refusal = "两次输入的初始口令不一致";
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return {};
    }
    const QString verifier = MakePasswordVerifier(trimmed);
    if (verifier.isEmpty())
        ShowErrorBox("数据库操作错误");
    return verifier;
}

bool IsSystemUser(const QString& userId)
{
    // False means either an ordinary user or a number that is not in the table.
    return SelectRowExists(kMainDatabaseName, "SELECT USE_ID FROM SYS_USER_TABLE WHERE USE_ID = ? AND SYS_USER = ?",
                           {userId, QString("是")});
}

bool DeleteUser(const QString& userId)
{
    if (userId.isEmpty())
        return false;
    // Checked before the question, so nobody is asked to confirm a deletion that would be refused.
    if (IsSystemUser(userId)) {
        ShowInfoBox("该用户是系统管理员，不能被删除");
        return false;
    }
    if (!AskYesNo("请确认是否删除"))
        return false;
    // What stands under the user (rights, the status map's settings) goes before the user row,
    // which it references. The user's row is locked first, so a row being written under it
    // meanwhile is waited for and goes too.
    UserWriteTransaction transaction(kMainDatabaseName);
    if (!LockOwnerRow(kMainDatabaseName, "SYS_USER_TABLE", "USE_ID", userId)) {
        // Rolled back before the box opens; otherwise the transaction would stay open until
        // someone closes the message.
        transaction.rollback();
        ShowInfoBox("该用户已被其它用户删除");
        return false;
    }
    // Asked again under the lock: another administrator may have made the user one meanwhile.
    if (IsSystemUser(userId)) {
        transaction.rollback();
        ShowInfoBox("该用户是系统管理员，不能被删除");
        return false;
    }
    try {
        // Both deletes stand in one try, so when the user row cannot be deleted his rights come
        // back with the rollback.
        DeleteDeclaredChildren(kMainDatabaseName, "SYS_USER_TABLE", {"USE_ID"}, {userId});
        ExecBound(kMainDatabaseName, "DELETE FROM SYS_USER_TABLE WHERE USE_ID = ?", {userId});
    } catch (const EDatabaseError&) {
        transaction.rollback();
        ShowErrorBox("删除用户失败,数据没有改变");
        return false;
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
    // A table name cannot be a bound parameter, so it is put into the text from the fixed list. If
    // SYS_USER_TABLE were empty, NOT IN would hold for each row and the layout tables would be
    // emptied.
    for (const QString& table : UserLayoutTables())
        ExecSqlText(kMainDatabaseName,
                    QString("DELETE FROM %1 WHERE USE_ID NOT IN (SELECT USE_ID FROM SYS_USER_TABLE)").arg(table));
}
