#pragma once
// The field descriptions of the user window's grids: the user list (also the fields its find
// dialog offers; the password column is not among them, the list never reads it) and the users of
// a project.

#include "framework/KXQueryTypes.h"

// The columns the user list selects, in the order of the descriptions.
inline constexpr const char* kUserListColumns =
    "USE_ID, USE_NAME, SYS_USER, STOP_RIGHT, NOTE, CREATE_NAME, CREATE_DATE, EDIT_NAME, EDIT_DATE";

TFieldsDataArray UserListFields();

// The columns of the project users' select, in order.
TFieldsDataArray ProjectRightFields();
