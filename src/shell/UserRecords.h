#pragma once
// What the user administration does beside its record list: the verifier of a new user's initial
// password, deleting a user with his rights, and the clean-up of grid layouts of users that no
// longer exist.

#include <QString>
#include <QStringList>

inline constexpr const char* kUserActive = "有效";
inline constexpr const char* kUserStopped = "停用";
// The longest password the boxes take, the initial one and the changed one alike, so that every
// password that logs on can also be changed.
inline constexpr int kPasswordMaxLength = 10;

// The verifier of a new user's initial password, typed twice and trimmed. Shows the refusal and
// returns an empty text when the password is empty or the two differ.
QString InitialPasswordVerifier(const QString& password, const QString& confirmation);

bool IsSystemUser(const QString& userId);

// Refuses a system user; otherwise asks "请确认是否删除" and deletes the user's rights, project
// rights, status map settings and the user row in one transaction. True when the user was deleted.
bool DeleteUser(const QString& userId);

// The grid-layout tables cleaned of rows of users that no longer exist, in cleaning order.
const QStringList& UserLayoutTables();
// Deletes those rows, one statement per table; a failing statement is skipped quietly.
void DeleteStaleLayoutRows();
