#include "receivables/ReceivableWindows.h"

#include "charges/RoomChargeWindows.h"
#include "charges/SelectChargeTypeForm.h"
#include "foundation/FormDecimals.h"
#include "receivables/ClientOughtMoneyForm.h"
#include "receivables/SelectClientOughtChargeItemEditForm.h"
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
    entry.Open = [](RoomSubWindowContext& context) {
        TSelectClientOughtChargeItemEditForm window(&context.Owner);
        window.RoomQuery = &context.RoomQuery;
        window.Rights = context.Rights;
        GetFormDecimals(kChargeDecimalsName, window.DecimalNumber, window.SetAbandon);
        window.ChargeTypePicker = &context.Kept.Get<TSelectChargeTypeForm>(
            "ChargeTypePicker", [] { return std::make_unique<TSelectChargeTypeForm>(); });
        window.ChargeItemPicker = &KeptChargeItemPicker(context.Kept);
        window.ShowModal();
    };
    RegisterRoomSubWindow(std::move(entry));
}

}  // namespace

void InstallReceivableWindows()
{
    registerRoomReceivablesButton();
    RegisterModuleWindow(kClientOughtMoneyFormKey, [](QWidget* owner) { return new TClientOughtMoneyForm(owner); });
}
