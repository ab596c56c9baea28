#pragma once
// Who is logged on and the working date. Set at log-on and by the base windows; only the main
// thread touches them. Tests log a user on with LogOnAs (tests/support/UserFixture.h).

#include <QString>

extern QString GCurrentUserId;
extern QString GCurrentUserName;
extern bool GIsSystemUser;
// True once the logged-on user was found in the user table (log-on, first-run setup): from then on
// a write made for him requires him still stored and active (foundation/UserStanding.h).
extern bool GUserFromTable;
extern QString GImeName;

// Working date and time
extern QString GServerDate;  // "YYYY-MM-DD"
extern QString GServerTime;  // "HH:MM"

inline constexpr const char* kPlaceholderUserName = "未登录用户";
