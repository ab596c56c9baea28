#include "charges/ChargeWindows.h"

#include "charges/ChargeTypeForm.h"
#include "shell/ModuleTable.h"

void InstallChargeWindows()
{
    RegisterModuleWindow(kChargeTypeFormKey, [](QWidget* owner) { return new TChargeTypeForm(owner); });
}
