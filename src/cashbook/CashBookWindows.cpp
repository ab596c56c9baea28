#include "cashbook/CashBookWindows.h"

#include "cashbook/EditIntoOutMoneyForm.h"
#include "cashbook/IntoOutMoneyAccountForm.h"
#include "cashbook/MoneyIntoOutForm.h"
#include "cashbook/MoneyIntoOutQueryForm.h"
#include "cashbook/MoneyIntoOutTypeForm.h"
#include "cashbook/MoneyKind.h"
#include "report/DefaultTemplates.h"
#include "shell/ModuleTable.h"

void InstallCashBookWindows()
{
    RegisterModuleWindow(kMoneyIntoOutTypeFormKey, [](QWidget* owner) { return new TMoneyIntoOutTypeForm(owner); });
    RegisterModuleWindow(kMoneyIntoOutFormKey, [](QWidget* owner) { return new TMoneyIntoOutForm(owner); });
    RegisterModuleWindow(kIntoOutMoneyAccountFormKey, [](QWidget* owner) { return new TIntoOutMoneyAccountForm(owner); });
    RegisterModuleWindow(kMoneyIntoOutQueryFormKey, [](QWidget* owner) { return new TMoneyIntoOutQueryForm(owner); });
    InstallCashBookTemplateColumns();
}

void InstallCashBookTemplateColumns()
{
    RegisterDefaultTemplateColumns(kIntoOutMoneyAccountFormKey, IntoOutMoneyAccountPrintFields());
    RegisterDefaultTemplateColumns(kMoneyIntoOutQueryFormKey, MoneyIntoOutQueryPrintFields());
    RegisterKindTemplateColumns(MoneyKind(), {0});
    RegisterKindIndexTemplateColumns(MoneyKind(), kEditIntoOutMoneyFormPrintIndex);
}
