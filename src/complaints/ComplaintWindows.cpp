/*
 * Makes the complaint windows reachable: two module windows by their keys, and the button that
 * opens one room's complaints. The install function also registers the template columns, so a
 * caller of it need not do so separately.
 */
#include "complaints/ComplaintWindows.h"

#include "complaints/ClientTruckForm.h"
#include "complaints/ClientTruckQueryForm.h"
#include "complaints/ComplaintKind.h"
#include "complaints/SelectClientTruckForm.h"
#include "foundation/SessionCaptions.h"
#include "report/DefaultTemplates.h"
#include "rooms/RoomOwnerList.h"
#include "shell/ModuleTable.h"

void InstallComplaintWindows()
{
    RegisterModuleWindow(kClientTruckFormKey, [](QWidget* owner) { return new TClientTruckForm(owner); });
    RegisterModuleWindow(kClientTruckQueryFormKey, [](QWidget* owner) { return new TClientTruckQueryForm(owner); });
    // The captions are passed as functions, so GTruckTitle and GTruckManageTitle are read when a
    // caption is asked for, not at registration.
    RegisterRoomSubWindow({kComplaintRoomButton,
                           [] { return GTruckTitle + "录入编辑"; },
                           {},
                           [] { return "没有物业记录,不能有" + GTruckTitle; },
                           "物业日常管理",
                           [] { return GTruckManageTitle; },
                           OpenRoomOwnerList<TSelectClientTruckForm>()});
    InstallComplaintTemplateColumns();
}

// The module list and one room's list print the design; the statistics their own columns.
void InstallComplaintTemplateColumns()
{
    // The windows are given as plain positions in the kind, so a change in the order of its
    // windows must be followed here.
    RegisterKindTemplateColumns(ComplaintKind(), {0, 1});
    RegisterKindStatisticsTemplateColumns(ComplaintKind(), 2);
}
