#include "receivables/ReceivableWindows.h"

#include "receivables/ClientOughtMoneyForm.h"
#include "shell/ModuleTable.h"

void InstallReceivableWindows()
{
    RegisterModuleWindow(kClientOughtMoneyFormKey, [](QWidget* owner) { return new TClientOughtMoneyForm(owner); });
}
