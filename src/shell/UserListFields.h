#pragma once
// The field descriptions of the user list: captions and hiding for its grid, and the fields its
// find dialog offers. The password column is not among them: the list never reads it.

#include "framework/KXQueryTypes.h"

// The columns the user list selects, in the order of the descriptions.
inline constexpr const char* kUserListColumns =
    "USE_ID, USE_NAME, SYS_USER, STOP_RIGHT, NOTE, CREATE_NAME, CREATE_DATE, EDIT_NAME, EDIT_DATE";

TFieldsDataArray UserListFields();
