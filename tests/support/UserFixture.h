#pragma once
// Inserts users into SYS_USER_TABLE of the main connection, their passwords stored as verifiers
// (made at the lowest cost, so that tests stay fast).

#include <QString>

struct TestUser {
    QString id;
    QString name;
    QString password;
    bool systemUser = false;
    bool stopped = false;  // STOP_RIGHT '停用'
};

// Fails the running test when the insert fails.
void InsertTestUser(const TestUser& user);

// The stored USE_PASSWORD of the user; empty when there is no such user.
QString StoredPassword(const QString& userId);

// Makes the user the logged-on one, as the log-on dialog does: id, name and the system-user flag.
void LogOnAs(const QString& userId, const QString& userName, bool systemUser = false);
