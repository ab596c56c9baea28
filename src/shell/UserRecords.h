#pragma once
// What the user administration does beside its record list: the verifier of a new user's initial
// password, deleting a user with his rights, and the clean-up of grid layouts of users that no
// longer exist.

#include <QString>
#include <QStringList>

inline constexpr const char* kUserActive = "有效";
inline constexpr const char* kUserStopped = "停用";
// One rule for every box that sets or checks a log-on password (first-run setup, the user window,
// the password change, the log-on): blanks at either end are no part of it, and what is left has at
// most kPasswordMaxLength characters. The verifier holds a password of any length, so the limit is
// not a column's; it is the same wherever a password is typed, and a longer one is refused where it
// is typed, never cut.
inline constexpr int kPasswordMaxLength = 64;

// The password as it is hashed and compared.
QString TypedPassword(const QString& typed);
// The refusal of a password longer than the rule allows, naming the box; empty when it is within.
QString PasswordLengthRefusal(const QString& typed, const QString& caption);

// The verifier of a new user's initial password, typed twice and trimmed. Shows the refusal and
// returns an empty text when the password is empty, too long or the two differ.
QString InitialPasswordVerifier(const QString& password, const QString& confirmation);

bool IsSystemUser(const QString& userId);

// Refuses a system user; otherwise asks "请确认是否删除" and deletes the user's rights, project
// rights, status map settings and the user row in one transaction. True when the user was deleted.
bool DeleteUser(const QString& userId);

// The grid-layout tables cleaned of rows of users that no longer exist, in cleaning order.
const QStringList& UserLayoutTables();
// Deletes those rows, one statement per table; a failing statement is skipped quietly.
void DeleteStaleLayoutRows();
