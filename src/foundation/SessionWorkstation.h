#pragma once
// This workstation and its connection: the dialect, the server, the company row, the workstation
// number and the program's folders. Set at start-up and by the connection settings.

#include "foundation/SessionTypes.h"

#include <QString>

extern TSqlType GSqlType;
extern QString GServerName;
extern QString GDbUserName;
extern QString GDbPassword;
extern QString GServerAddress;
extern bool GConnectFailed;

extern QString GCompanyName;
extern QString GCompanyPhone;
extern QString GCompanyFax;
extern QString GCompanyAddress;
extern QString GComputerId;
extern QString GDataDrive;
extern QString GReportFileFolder;
extern QString GTempPath;
extern QString GHelpFilePath;

inline constexpr const char* kPlaceholderCompanyName = "物业管理公司";
inline constexpr const char* kHelpFileName = "tenemo-help.html";
