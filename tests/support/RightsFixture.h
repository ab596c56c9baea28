#pragma once
// Users and rights rows for tests, on the main connection. Names of program groups and programs
// are looked up like the rights lookup does.

#include <QString>
#include <QStringList>

// A user (through the user fixture) whose name and password are its id.
void InsertRightsUser(const QString& userId);

// One rights row: the listed right columns ("ADD_RIGHT", "EDIT_RIGHT", ...) hold '是', the others '否'.
void GrantRights(const QString& userId, const QString& groupName, const QString& programName,
                 const QStringList& grantedColumns);
