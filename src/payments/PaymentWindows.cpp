#include "payments/PaymentWindows.h"

#include "payments/ClientPayMoneyForm.h"
#include "shell/ModuleTable.h"

void InstallPaymentWindows()
{
    RegisterModuleWindow(kClientPayMoneyFormKey, [](QWidget* owner) { return new TClientPayMoneyForm(owner); });
}
