/*
 * Registers, under the form's key, a factory that builds the window for its owner.
 */
#include "parking/ParkingWindows.h"

#include "parking/ClientParkingSpaceForm.h"
#include "shell/ModuleTable.h"

void InstallParkingWindows()
{
    RegisterModuleWindow(kClientParkingSpaceFormKey, [](QWidget* owner) { return new TClientParkingSpaceForm(owner); });
}
