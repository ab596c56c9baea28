// The rights lookup of TKXChild: all rights of one program, and one right column read or written.
#include "framework/KXChild.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"

namespace {
// Only the exact text 是 grants a right; NULL converts to an empty string and so denies it.
bool granted(const QVariant& value) { return value.toString() == "是"; }

// The first value of a select, or an invalid QVariant when it gives no row.
QVariant firstValue(const QString& databaseName, const QString& sql, const SqlParams& params)
{
    auto query = OpenSelectQuery(databaseName, sql, params);
    // A row holding NULL still gives a valid QVariant, though a null one. Callers can thus tell
    // "no row" from "no value", and GetRightValue() tests for both.
    return query->isActive() && query->isValid() ? query->value(0) : QVariant();
}

// Guards the access to kRightColumns, from which the column name in the SQL text is taken.
bool validRightIndex(int index) { return index >= 0 && index < kRightColumnCount; }
}  // namespace

void TKXChild::GetRights(const QString& groupName, const QString& programName, TRightsRecord& rights,
                         const QString& userId) const
{
    // Reset first, so that each early return hands back a fresh record instead of the caller's
    // earlier rights.
    rights = TRightsRecord{};
    // Before log-on there is no user, and no right.
    if (userId.isEmpty())
        return;
    const QVariant group = firstValue(DataBaseName, "SELECT COMPOSE_ID FROM SYS_COMPOSE_TABLE WHERE COMPOSE_NAME = ?",
                                      {groupName});
    if (!group.isValid()) {
        ShowInfoBox(groupName + "程序组找不到");
        return;
    }
    // The program is looked up within the group found above, so the same program name may occur in
    // several groups.
    const QVariant program = firstValue(
        DataBaseName, "SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE PROGRAM_NAME = ? AND COMPOSE_ID = ?",
        {programName, group.toInt()});
    if (!program.isValid()) {
        ShowInfoBox(programName + "程序找不到");
        return;
    }
    auto query = OpenSelectQuery(DataBaseName,
                                 "SELECT ADD_RIGHT, EDIT_RIGHT, DELETE_RIGHT, BROWSE_RIGHT, PRINT_RIGHT, VERIFY_RIGHT, "
                                 "CURRENCY_RIGHT FROM SYS_RIGHT_TABLE WHERE COMPOSE_ID = ? AND PROGRAM_ID = ? AND USE_ID = ?",
                                 {group.toInt(), program.toInt(), userId});
    // Unlike an unknown group or program, a user without a rights row is an ordinary case and
    // brings no message; Found is not set.
    if (!query->isActive() || !query->isValid())
        return;
    // The indexes follow the column order of the select above, so the two must be changed
    // together.
    rights.Add = granted(query->value(0));
    rights.Edit = granted(query->value(1));
    rights.Delete = granted(query->value(2));
    rights.Browse = granted(query->value(3));
    rights.Print = granted(query->value(4));
    rights.Verify = granted(query->value(5));
    rights.Currency = granted(query->value(6));
    rights.Found = true;
}

void TKXChild::GetRightValue(const QString& userId, const QString& groupIdText, const QString& programIdText,
                             int rightIndex, QString& value) const
{
    // The answer for a bad index, a missing row and a NULL column alike.
    value = "否";
    if (!validRightIndex(rightIndex))
        return;
    // A column name cannot be a bound parameter, so it is put into the text from the fixed table,
    // after the index check. Text that is no number becomes id 0.
    const QVariant stored = firstValue(DataBaseName,
                                       QString("SELECT %1 FROM SYS_RIGHT_TABLE WHERE USE_ID = ? AND COMPOSE_ID = ? "
                                               "AND PROGRAM_ID = ?")
                                           .arg(kRightColumns[rightIndex]),
                                       {userId, groupIdText.toInt(), programIdText.toInt()});
    if (stored.isValid() && !stored.isNull())
        value = stored.toString();
}

bool TKXChild::SetRightValue(const QString& userId, const QString& groupIdText, const QString& programIdText,
                             int rightIndex, const QString& value) const
{
    if (DataBaseName.isEmpty()) {
        ShowInfoBox("DataBaseName必须有一个值");
        return false;
    }
    if (!validRightIndex(rightIndex))
        return false;
    const QString column = kRightColumns[rightIndex];
    // The order matches the three conditions in the statements below: user, group, program.
    const SqlParams key{userId, groupIdText.toInt(), programIdText.toInt()};
    try {
        // The user's row is held while its right is written: a user deleted meanwhile keeps none;
        // so is the row of the clerk who writes it.
        UserWriteTransaction transaction(DataBaseName);
        HoldDeclaredOwner(DataBaseName, "SYS_RIGHT_TABLE", "SYS_USER_TABLE", {userId}, "该用户已被其它用户删除，不能保存权限");
        const bool stored = SelectRowExists(
            DataBaseName, "SELECT USE_ID FROM SYS_RIGHT_TABLE WHERE USE_ID = ? AND COMPOSE_ID = ? AND PROGRAM_ID = ?", key);
        // The value goes first for the update and last for the insert, following the placeholders.
        // For index 2 and 是, the update sets DELETE_RIGHT with (是, user, group, program), and the
        // insert passes (user, group, program, 是). An insert names just this one right column; the
        // others take the database's defaults.
        const bool written =
            stored ? ExecSqlText(DataBaseName,
                                 QString("UPDATE SYS_RIGHT_TABLE SET %1 = ? WHERE USE_ID = ? AND COMPOSE_ID = ? AND "
                                         "PROGRAM_ID = ?")
                                     .arg(column),
                                 SqlParams{value} + key)
                   : ExecSqlText(DataBaseName,
                                 QString("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, %1) VALUES (?, ?, ?, ?)")
                                     .arg(column),
                                 key + SqlParams{value});
        // The commit depends on the write's result; a failed write returns false without one.
        if (written)
            transaction.commit();
        return written;
    } catch (const ERefused& refused) {
        // A refusal becomes a message and false; exceptions of other types go on to the caller.
        ShowInfoBox(refused.engineText());
        return false;
    }
}
