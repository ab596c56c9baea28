/*
 * Holds the session's shared variables and puts them into their starting state. InitSessionGlobals
 * assigns each variable defined here, so a second call wipes what an earlier session left; values
 * loaded from elsewhere must therefore be set after it. Titles built from other titles are filled
 * by DeriveModuleTitleNames, which InitSessionGlobals calls once the base titles stand.
 */
#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionStart.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"

QString GCurrentUserId;
QString GCurrentUserName;
bool GIsSystemUser = false;
bool GUserFromTable = false;
QString GImeName;

QString GServerDate;
QString GServerTime;

TSqlType GSqlType = urSql_Server;
QString GServerName;
QString GDbUserName;
QString GDbPassword;
QString GServerAddress;
bool GConnectFailed = false;

// InitSessionGlobals repeats these four numbers; change both places together, or the colours
// differ before and after it runs.
TColor GBrowseColor = 0xF1FAFE;
TColor GFocusColor = 0xF8F7C7;
TColor GEditColor = 0xFDFDEE;
TColor GLabelColor = 0xB7FDBE;
QString GLanguage;
int GChildWindowParam = 90;
int GMainClientWidth = 0;
int GMainClientHeight = 0;
QString GStatusBarText;
QString GHelpFilePath;

QString GCompanyName;
QString GCompanyPhone;
QString GCompanyFax;
QString GCompanyAddress;
QString GComputerId;
QString GDataDrive;
QString GReportFileFolder;
QString GTempPath;

QString GChargeTypeCaption;
QString GChargeItemCaption;
QString GRoomWord;
QString GRoomTypeCaption;
QString GChargeTypeProgramName;
QString GChargeItemProgramName;
QString GRoomProgramName;
QString GRoomIdCaption;
QString GClientNameCaption;
QString GEmployeeIdCaption;
QString GEmployeeNameCaption;

QStringList GRoomTextFieldCaptions;

QString GDemandTitle, GDemandManageTitle, GDemandStatTitle;
QString GTruckTitle, GTruckManageTitle, GTruckStatTitle;
QString GFamilyTitle, GFamilyQueryTitle;
QString GSecurityTitle, GSecurityManageTitle;
QString GParkingSpaceTitle, GParkingSpaceManageTitle;
QString GProjectTitle, GProjectManageTitle;

bool GFinancialFormat = false;
int GMoneyNumberingMode = 0;
int GAccountDay = 0;
bool GAutoLateFee = false;
double GLateFeeRate = 0.0;
bool GCarryJiao = false;
bool GCarryFen = false;
int GChargeItemPickMode = 0;
QString GRoomRemindField;
QString GEdificeWord;

QString GRoomInitialStatus;

// The results are copies, not live links: whoever changes a base title must call this again, or
// the old words stay in the longer ones. "物业报修" gives "物业报修管理" and "物业报修统计".
void DeriveModuleTitleNames()
{
    GDemandManageTitle = GDemandTitle + "管理";
    GDemandStatTitle = GDemandTitle + "统计";
    GTruckManageTitle = GTruckTitle + "管理";
    GTruckStatTitle = GTruckTitle + "统计";
    GFamilyQueryTitle = GFamilyTitle + "查询";
    GSecurityManageTitle = GSecurityTitle + "管理";
    GParkingSpaceManageTitle = GParkingSpaceTitle + "管理";
    GProjectManageTitle = GProjectTitle + "管理";
}

// A variable added above needs a line here too, or it keeps its old value when the session state
// is reset.
void InitSessionGlobals()
{
    GCurrentUserId.clear();
    // The id is empty while the name is a placeholder, so a filled name does not show that a user
    // has signed in.
    GCurrentUserName = kPlaceholderUserName;
    GIsSystemUser = false;
    GUserFromTable = false;
    GImeName.clear();

    GServerDate.clear();
    GServerTime.clear();

    GSqlType = urSql_Server;
    GServerName.clear();
    GDbUserName.clear();
    GDbPassword.clear();
    GServerAddress.clear();
    GConnectFailed = false;

    GBrowseColor = 0xF1FAFE;
    GFocusColor = 0xF8F7C7;
    GEditColor = 0xFDFDEE;
    GLabelColor = 0xB7FDBE;
    GLanguage = "GB";
    GChildWindowParam = 90;
    GMainClientWidth = 0;
    GMainClientHeight = 0;
    GStatusBarText = kDefaultStatusBarText;
    GHelpFilePath = kHelpFileName;

    GCompanyName = kPlaceholderCompanyName;
    GCompanyPhone.clear();
    GCompanyFax.clear();
    GCompanyAddress.clear();
    GComputerId.clear();
    GDataDrive.clear();
    GReportFileFolder.clear();
    GTempPath.clear();

    GChargeTypeCaption = "收费类别";
    GChargeItemCaption = "收费项目";
    GRoomWord = "物业";
    GRoomTypeCaption = "物业项目";
    GChargeTypeProgramName = "收费类别资料录入编辑";
    GChargeItemProgramName = "收费项目资料录入编辑";
    GRoomProgramName = "物业资料录入编辑";
    GRoomIdCaption.clear();
    GClientNameCaption.clear();
    GEmployeeIdCaption.clear();
    GEmployeeNameCaption.clear();

    // Left without entries, so code that reads captions by position must fill the list or check
    // its size first.
    GRoomTextFieldCaptions.clear();

    GDemandTitle = "物业报修";
    GTruckTitle = "物业投诉";
    GFamilyTitle.clear();
    GSecurityTitle.clear();
    GParkingSpaceTitle.clear();
    GProjectTitle.clear();
    // Must follow the six base titles. The four just cleared leave bare suffixes:
    // GFamilyQueryTitle becomes "查询" and GSecurityManageTitle "管理" until real titles are set and
    // derived again.
    DeriveModuleTitleNames();

    GFinancialFormat = false;
    GMoneyNumberingMode = 0;
    GAccountDay = 0;
    GAutoLateFee = false;
    GLateFeeRate = 0.0;
    GCarryJiao = false;
    GCarryFen = false;
    GChargeItemPickMode = 0;
    GRoomRemindField.clear();
    GEdificeWord = "物业";

    GRoomInitialStatus = "未审核";
}
