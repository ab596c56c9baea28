#pragma once
// Who is logged on and the working date. Set at log-on and by the base windows; only the main
// thread touches them. Tests log a user on with LogOnAs (tests/support/UserFixture.h).

#include <QString>

extern QString GCurrentUserId;
extern QString GCurrentUserName;
extern bool GIsSystemUser;
extern QString GImeName;

// Working date and time
extern QString GServerDate;  // "YYYY-MM-DD"
extern QString GServerTime;  // "HH:MM"

inline constexpr const char* kPlaceholderUserName = "未登录用户";
