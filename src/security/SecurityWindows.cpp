/*
 * Registers a factory under the window's key; each call creates a new window.
 */
#include "security/SecurityWindows.h"

#include "security/ClientSecurityForm.h"
#include "shell/ModuleTable.h"

void InstallSecurityWindows()
{
    RegisterModuleWindow(kClientSecurityFormKey, [](QWidget* owner) { return new TClientSecurityForm(owner); });
}
