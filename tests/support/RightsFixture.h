#pragma once
// Users and rights rows for tests, on the main connection. Names of program groups and programs
// are looked up like the rights lookup does.

#include <QString>
#include <QStringList>

// A user who can log on with no password (the verifier matches none); the id is also the name
// when no name is given.
void InsertTestUser(const QString& userId, const QString& userName = {}, bool systemUser = false);

// One rights row: the listed right columns ("ADD_RIGHT", "EDIT_RIGHT", ...) hold '是', the others '否'.
void GrantRights(const QString& userId, const QString& groupName, const QString& programName,
                 const QStringList& grantedColumns);
