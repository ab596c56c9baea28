/*
 * Makes the receivable windows reachable: one button in the rooms window, three module windows,
 * and default print columns for two lists. InstallReceivableWindows does all of it, while
 * InstallReceivableTemplateColumns can also be called alone for the print columns. What is
 * registered are callbacks, so no window is built until its entry is opened.
 */
#include "receivables/ReceivableWindows.h"

#include "charges/RoomChargeWindows.h"
#include "charges/SelectChargeTypeForm.h"
#include "foundation/FormDecimals.h"
#include "receivables/ClientMoneyAccountForm.h"
#include "receivables/ClientOughtMoneyForm.h"
#include "receivables/ReceivableColumns.h"
#include "receivables/SelectClientOughtChargeItemEditForm.h"
#include "receivables/SumClientOughtMoneyForm.h"
#include "report/DefaultTemplates.h"
#include "rooms/RoomSubWindows.h"
#include "shell/ModuleTable.h"

namespace {

// The rooms window's "物业应收费用录入编辑": the receivables of its current room.
void registerRoomReceivablesButton()
{
    RoomSubWindow entry;
    entry.Button = 7;
    entry.Caption = [] { return QString("物业应收费用录入编辑"); };
    entry.Hint = "该收未收的各项费用在此录入,供收费时做收费的依据";
    entry.Group = "物业应收费用管理";
    entry.Program = [] { return QString("物业应收费用录入编辑"); };
    // The window lives on the stack and is gone when ShowModal returns, so everything it needs is
    // set before that call.
    entry.Open = [](RoomSubWindowContext& context) {
        TSelectClientOughtChargeItemEditForm window(&context.Owner);
        window.RoomQuery = &context.RoomQuery;
        window.Rights = context.Rights;
        GetFormDecimals(kChargeDecimalsName, window.DecimalNumber, window.SetAbandon);
        // The pickers belong to context.Kept rather than to this window, so they outlive it; the
        // factory supplies the form for the key "ChargeTypePicker".
        window.ChargeTypePicker = &context.Kept.Get<TSelectChargeTypeForm>(
            "ChargeTypePicker", [] { return std::make_unique<TSelectChargeTypeForm>(); });
        window.ChargeItemPicker = &KeptChargeItemPicker(context.Kept);
        window.ShowModal();
    };
    RegisterRoomSubWindow(std::move(entry));
}

// Of the thirty-odd print fields, those a page across can hold: who owes, for what, how much; the
// list of every room's receivables adds the room.
TPrintFieldsArray templateColumns(bool roomColumns)
{
    static const QStringList listed{"ROOM_ADD",        "ROOM_ID",      "CLIENT_NAME",      "CHARGE_MONTH",
                                    "CHARGE_ITEM_NAME", "CHARGE_SUM_DATA", "CHARGE_PRICE", "CHARGE_MONEY",
                                    "CHARGE_PAY_MONEY", "CHARGE_OWE_MONEY", "STATUS"};
    TPrintFieldsArray columns;
    // The result keeps the order of ReceivablePrintFields, not that of the names above; a listed
    // name that the source does not supply is simply left out.
    for (const TPrintFields& field : ReceivablePrintFields(roomColumns))
        if (listed.contains(field.FieldName))
            columns.push_back(field);
    return columns;
}

}  // namespace

void InstallReceivableWindows()
{
    registerRoomReceivablesButton();
    RegisterModuleWindow(kClientOughtMoneyFormKey, [](QWidget* owner) { return new TClientOughtMoneyForm(owner); });
    RegisterModuleWindow(kSumClientOughtMoneyFormKey, [](QWidget* owner) { return new TSumClientOughtMoneyForm(owner); });
    RegisterModuleWindow(kClientMoneyAccountFormKey, [](QWidget* owner) { return new TClientMoneyAccountForm(owner); });
    InstallReceivableTemplateColumns();
}

void InstallReceivableTemplateColumns()
{
    RegisterDefaultTemplateColumns(kClientOughtMoneyFormKey, templateColumns(true));
    // This key is also the printIndex in the one-room window's Button_PrintClick; the two must
    // stay equal for the template columns to be found.
    RegisterDefaultTemplateColumns(kSelectClientOughtChargeItemPrintIndex, templateColumns(false));
}
