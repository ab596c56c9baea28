#include "rooms/RoomWindows.h"

#include "rooms/EditRoomStatusForm.h"
#include "shell/ModuleTable.h"

void InstallRoomWindows()
{
    RegisterModuleWindow(kEditRoomStatusFormKey, [](QWidget* owner) { return new TEditRoomStatusForm(owner); });
}
