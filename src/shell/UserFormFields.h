#pragma once
// The field descriptions and statements of the user window's two record lists: the users (also
// the fields its find dialog offers) and the users who may see a project. The user list never
// reads the password column; a new user's verifier travels in a column of its own that the list
// selects empty and only the insert writes.

#include "framework/KXQueryTypes.h"
#include "framework/dataset/UpdateSql.h"

#include <QString>

// The column of the user list that carries a new user's password verifier to the insert.
inline constexpr const char* kVerifierField = "PASSWORD_VERIFIER";

// The user list's select without a condition or order.
QString UserListSelect();
TUpdateSql UserListStatements();
TFieldsDataArray UserListFields();
TCheckDataArray UserListChecks();

// The project rights of one project, with each user's name; one positional parameter, the project.
QString ProjectRightsSelect();
TUpdateSql ProjectRightStatements();
// `userBox` is the control whose text judges the required user name.
TFieldsDataArray ProjectRightFields(QWidget* userBox);
TCheckDataArray ProjectRightChecks(QWidget* userBox);
