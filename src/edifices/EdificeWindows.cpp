#include "edifices/EdificeWindows.h"

#include "edifices/RoomProjectForm.h"
#include "shell/ModuleTable.h"

void InstallEdificeWindows()
{
    RegisterModuleWindow(kRoomProjectFormKey, [](QWidget* owner) { return new TRoomProjectForm(owner); });
}
