/*
 * Gives the module table a key and a factory for each of three windows; a window is made only when
 * its factory is called, with the owner passed then.
 */
#include "shell/ShellWindows.h"

#include "component/dialog/DecimalForm.h"
#include "shell/ModuleTable.h"
#include "shell/PasswordChangeForm.h"
#include "shell/UserForm.h"

void InstallShellWindows()
{
    RegisterModuleWindow(kPasswordChangeFormKey, [](QWidget* owner) { return new TPasswordChangeForm(owner); });
    RegisterModuleWindow(kUserFormKey, [](QWidget* owner) { return new TUserForm(owner); });
    RegisterModuleWindow(kDecimalFormKey, [](QWidget* owner) { return new TDecimalForm(owner); });
}
