/*
 * Ties each window's key to a function that creates it, so a window is built only when that
 * function runs.
 */
#include "roommap/RoomMapWindows.h"

#include "roommap/RoomPictureForm.h"
#include "roommap/RoomSumForm.h"
#include "shell/ModuleTable.h"

void InstallRoomMapWindows()
{
    RegisterModuleWindow(kRoomPictureFormKey, [](QWidget* owner) { return new TRoomPictureForm(owner); });
    RegisterModuleWindow(kRoomSumFormKey, [](QWidget* owner) { return new TRoomSumForm(owner); });
}
