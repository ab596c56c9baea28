#include "payments/PaymentWindows.h"

#include "payments/ClientPayMoneyForm.h"
#include "payments/POSPayForm.h"
#include "shell/ModuleTable.h"

void InstallPaymentWindows()
{
    InstallCashDesk();
    RegisterModuleWindow(kClientPayMoneyFormKey, [](QWidget* owner) { return new TClientPayMoneyForm(owner); });
}
