/*
 * Enters the cash book in the program's registries: a factory for each window key, then the
 * columns of the default print templates. Installing the windows installs the columns as well,
 * while the columns can also be installed alone, without registering any window.
 */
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

namespace {

// The ledger's months without the audit and edit stamps, so that their dates and amounts have room
// on one page.
TPrintFieldsArray ledgerTemplateFields()
{
    // Names are matched exactly, and the fields that remain keep their order from the ledger's own
    // print list. A further stamp column would be printed until its name is added here.
    static const QStringList stamps{"VERIFY_NAME", "VERIFY_DATE", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"};
    TPrintFieldsArray fields;
    for (const TPrintFields& field : IntoOutMoneyAccountPrintFields())
        if (!stamps.contains(field.FieldName))
            fields.push_back(field);
    return fields;
}

}  // namespace

void InstallCashBookTemplateColumns()
{
    // Only the ledger's columns are trimmed; the query window's print fields are passed on whole.
    RegisterDefaultTemplateColumns(kIntoOutMoneyAccountFormKey, ledgerTemplateFields());
    RegisterDefaultTemplateColumns(kMoneyIntoOutQueryFormKey, MoneyIntoOutQueryPrintFields());
    RegisterKindTemplateColumns(MoneyKind(), {0});
    RegisterKindIndexTemplateColumns(MoneyKind(), kEditIntoOutMoneyFormPrintIndex);
}
