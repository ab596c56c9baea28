#include "repairs/RepairWindows.h"

#include "foundation/MessageBoxes.h"
#include "foundation/SessionCaptions.h"
#include "framework/KXQuery.h"
#include "repairs/ClientDemandForm.h"
#include "repairs/ClientDemandQueryForm.h"
#include "repairs/SelectClientDemandForm.h"
#include "rooms/RoomSubWindows.h"
#include "shell/ModuleTable.h"

namespace {

void openRoomRequests(RoomSubWindowContext& context)
{
    TSelectClientDemandForm window;
    window.OwnerDataSet = &context.RoomQuery;
    window.Rights = context.Rights;
    ForceFocus(&window);
    window.ShowModal();
}

}  // namespace

void InstallRepairWindows()
{
    RegisterModuleWindow(kClientDemandFormKey, [](QWidget* owner) { return new TClientDemandForm(owner); });
    RegisterModuleWindow(kClientDemandQueryFormKey, [](QWidget* owner) { return new TClientDemandQueryForm(owner); });
    RegisterRoomSubWindow({kRepairRoomButton,
                           [] { return GDemandTitle + "录入编辑"; },
                           {},
                           [] { return "没有物业记录,不能有" + GDemandTitle; },
                           "物业日常管理",
                           [] { return GDemandManageTitle; },
                           openRoomRequests});
}
