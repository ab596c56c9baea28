#include "roommap/RoomMapWindows.h"

#include "roommap/RoomSumForm.h"
#include "shell/ModuleTable.h"

void InstallRoomMapWindows()
{
    RegisterModuleWindow(kRoomSumFormKey, [](QWidget* owner) { return new TRoomSumForm(owner); });
}
