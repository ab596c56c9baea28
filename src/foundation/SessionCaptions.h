#pragma once
// The words, captions and module titles the office may rename, and the display names of the
// user-defined fields. Read at the main window's creation and kept by the windows that rename them.

#include <QString>
#include <QStringList>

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

// Renamable module titles and the names derived from them
extern QString GDemandTitle, GDemandManageTitle, GDemandStatTitle;
extern QString GTruckTitle, GTruckManageTitle, GTruckStatTitle;
extern QString GFamilyTitle, GFamilyQueryTitle;
extern QString GSecurityTitle, GSecurityManageTitle;
extern QString GParkingSpaceTitle, GParkingSpaceManageTitle;
extern QString GProjectTitle, GProjectManageTitle;
extern QString GEdificeWord;

// Builds the derived module names ("...管理", "...统计", "...查询") from the current titles.
void DeriveModuleTitleNames();
