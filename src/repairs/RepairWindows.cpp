/*
 * Registers the repair list, the repair statistics and the rooms window's button for one room's
 * requests, then the default print columns. The windows are built only when opened.
 */
#include "repairs/RepairWindows.h"

#include "foundation/SessionCaptions.h"
#include "repairs/ClientDemandForm.h"
#include "repairs/ClientDemandQueryForm.h"
#include "repairs/RepairKind.h"
#include "repairs/SelectClientDemandForm.h"
#include "report/DefaultTemplates.h"
#include "rooms/RoomOwnerList.h"
#include "shell/ModuleTable.h"

void InstallRepairWindows()
{
    RegisterModuleWindow(kClientDemandFormKey, [](QWidget* owner) { return new TClientDemandForm(owner); });
    RegisterModuleWindow(kClientDemandQueryFormKey, [](QWidget* owner) { return new TClientDemandQueryForm(owner); });
    // The fields are given by position, so their order matters. The captions are lambdas because
    // GDemandTitle is read when they are called, not at registration.
    RegisterRoomSubWindow({kRepairRoomButton,
                           [] { return GDemandTitle + "录入编辑"; },
                           {},
                           [] { return "没有物业记录,不能有" + GDemandTitle; },
                           "物业日常管理",
                           [] { return GDemandManageTitle; },
                           OpenRoomOwnerList<TSelectClientDemandForm>()});
    InstallRepairTemplateColumns();
}

// The module list and one room's list print the design; the statistics their own columns.
void InstallRepairTemplateColumns()
{
    // The numbers are indexes into the kind's windows: 0 and 1 are the module and one-room lists,
    // 2 the statistics.
    RegisterKindTemplateColumns(RepairKind(), {0, 1});
    RegisterKindStatisticsTemplateColumns(RepairKind(), 2);
}
