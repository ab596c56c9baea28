#pragma once
// User rows of the user administration: adding with an initial password, changing, deleting with
// the user's rights, and the clean-up of grid layouts of users that no longer exist. USE_PASSWORD
// is written only here and only as a verifier, by one bound statement; nothing else reads it.

#include <QString>
#include <QStringList>

inline constexpr const char* kUserActive = "有效";
inline constexpr const char* kUserStopped = "停用";

struct TUserRecord {
    QString id;
    QString name;
    QString state = kUserActive;
    QString note;
};

// The refusal of an id or name that another stored user already has ("用户编号重复",
// "用户名称重复"); empty when both are free. `ownId` is the stored id of the user being changed.
QString UserDuplicateText(const QString& id, const QString& name, const QString& ownId = {});

// The user as it is stored: number trimmed and upper case, name trimmed.
TUserRecord NormalisedUser(const TUserRecord& user);

// Adds a user who is not a system user, with the verifier of the trimmed initial password typed
// twice. Shows the refusal and returns false when a value is missing, too long or taken, or the
// two passwords differ.
bool AddUser(const TUserRecord& user, const QString& password, const QString& confirmation);

// Changes name, state and note of the stored user `user.id`. A system user set to "停用" is told so
// and stays "有效"; the change goes on.
bool ChangeUser(TUserRecord& user);

bool IsSystemUser(const QString& userId);

// Refuses a system user; otherwise asks "请确认是否删除" and deletes the user's rights, project
// rights and the user row in one transaction. True when the user was deleted.
bool DeleteUser(const QString& userId);

// The grid-layout tables cleaned of rows of users that no longer exist, in cleaning order.
const QStringList& UserLayoutTables();
// Deletes those rows, one statement per table; a failing statement is skipped quietly.
void DeleteStaleLayoutRows();
