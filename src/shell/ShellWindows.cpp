#include "shell/ShellWindows.h"

#include "shell/ModuleTable.h"
#include "shell/PasswordChangeForm.h"

void InstallShellWindows()
{
    RegisterModuleWindow(kPasswordChangeFormKey, [](QWidget* owner) { return new TPasswordChangeForm(owner); });
}
