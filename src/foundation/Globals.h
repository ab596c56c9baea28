#pragma once
// Process-wide session state: who is logged on, the working date, the connection, colours,
// renamable titles and captions, and cached option values. Only the main thread touches them.

#include <QString>
#include <QStringList>
#include <cstdint>

enum TSqlType { urStandard, urSql_Server, urAccess };

using TColor = std::uint32_t;  // 0x00BBGGRR

// Session and user
extern QString GCurrentUserId;
extern QString GCurrentUserName;
extern bool GIsSystemUser;
extern QString GImeName;

// Working date and time
extern QString GServerDate;  // "YYYY-MM-DD"
extern QString GServerTime;  // "HH:MM"

// Connection
extern TSqlType GSqlType;
extern QString GServerName;
extern QString GDbUserName;
extern QString GDbPassword;
extern QString GServerAddress;
extern bool GConnectFailed;

// Windows and appearance
extern TColor GBrowseColor;
extern TColor GFocusColor;
extern TColor GEditColor;
extern TColor GLabelColor;
extern QString GLanguage;
extern int GChildWindowParam;
extern int GMainClientWidth;
extern int GMainClientHeight;
extern QString GStatusBarText;
extern QString GHelpFilePath;

// Company, workstation and folders
extern QString GCompanyName;
// The company record's phone, fax and address, as the departments window last saved or read them.
extern QString GCompanyPhone;
extern QString GCompanyFax;
extern QString GCompanyAddress;
extern QString GComputerId;
extern QString GDataDrive;
extern QString GReportFileFolder;
extern QString GTempPath;

// Words, captions and program names
extern QString GChargeTypeCaption;
extern QString GChargeItemCaption;
extern QString GRoomWord;
extern QString GRoomTypeCaption;
extern QString GChargeTypeProgramName;
extern QString GChargeItemProgramName;
extern QString GRoomProgramName;
extern QString GRoomIdCaption;
extern QString GClientNameCaption;
extern QString GEmployeeIdCaption;
extern QString GEmployeeNameCaption;

// Display names of the user-defined fields, kept by each module's field designer.
extern QStringList GRoomTextFieldCaptions;
extern QStringList GEmployeeFieldCaptions;
extern QStringList GFamilyFieldCaptions;
extern QStringList GMoneyFieldCaptions;
extern QStringList GDemandFieldCaptions;
extern QStringList GTruckFieldCaptions;
extern QStringList GSecurityFieldCaptions;
extern QStringList GParkingSpaceFieldCaptions;
extern QStringList GEdificeFieldCaptions;
extern QStringList GProjectFieldCaptions;
extern QStringList GLedgerColumnCaptions;  // SUM_DATA1 .. SUM_DATA35

// Renamable module titles and the names derived from them
extern QString GDemandTitle, GDemandManageTitle, GDemandStatTitle;
extern QString GTruckTitle, GTruckManageTitle, GTruckStatTitle;
extern QString GFamilyTitle, GFamilyQueryTitle;
extern QString GSecurityTitle, GSecurityManageTitle;
extern QString GParkingSpaceTitle, GParkingSpaceManageTitle;
extern QString GProjectTitle, GProjectManageTitle;

// Cached options
extern bool GFinancialFormat;
extern int GMoneyNumberingMode;
extern int GAccountDay;
extern bool GBillNumberByYear;
extern bool GBillDateNumberLocked;
extern bool GBillAllowArrears;
extern bool GAutoLateFee;
extern double GLateFeeRate;
extern bool GCarryJiao;
extern bool GCarryFen;
extern int GChargeItemPickMode;
extern bool GLedgerShowMeterReadings;
extern bool GLedgerShowMeterUsage;
extern bool GLedgerPrintMeterReadings;
extern bool GLedgerPrintMeterUsage;
extern bool GLedgerPrintMeterAmount;
extern QString GRoomRemindField;
extern QString GEdificeWord;

// Kept by the modules themselves
extern QString GRoomInitialStatus;
extern bool GFieldDesignChanged;

// Placeholders used before log-on and before the company row is read.
inline constexpr const char* kPlaceholderUserName = "未登录用户";
inline constexpr const char* kPlaceholderCompanyName = "物业管理公司";
inline constexpr const char* kHelpFileName = "tenemo-help.html";
inline constexpr const char* kDefaultStatusBarText = "欢迎使用物业管理系统";

// Sets every global to its start value. Runs once at start-up; tests call it to start clean.
void InitSessionGlobals();

// Builds the derived module names ("...管理", "...统计", "...查询") from the current titles.
void DeriveModuleTitleNames();
