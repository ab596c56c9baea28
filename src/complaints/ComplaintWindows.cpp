#include "complaints/ComplaintWindows.h"

#include "complaints/ClientTruckForm.h"
#include "complaints/ClientTruckQueryForm.h"
#include "complaints/SelectClientTruckForm.h"
#include "foundation/SessionCaptions.h"
#include "rooms/RoomOwnerList.h"
#include "shell/ModuleTable.h"

void InstallComplaintWindows()
{
    RegisterModuleWindow(kClientTruckFormKey, [](QWidget* owner) { return new TClientTruckForm(owner); });
    RegisterModuleWindow(kClientTruckQueryFormKey, [](QWidget* owner) { return new TClientTruckQueryForm(owner); });
    RegisterRoomSubWindow({kComplaintRoomButton,
                           [] { return GTruckTitle + "录入编辑"; },
                           {},
                           [] { return "没有物业记录,不能有" + GTruckTitle; },
                           "物业日常管理",
                           [] { return GTruckManageTitle; },
                           OpenRoomOwnerList<TSelectClientTruckForm>()});
}
