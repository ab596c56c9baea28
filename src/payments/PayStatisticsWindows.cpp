#include "payments/PayStatisticsWindows.h"

#include "charges/RoomChargeWindows.h"
#include "charges/SelectChargeTypeForm.h"
#include "framework/KXQuery.h"
#include "payments/SelectClientPayMoneyForm.h"
#include "payments/SumClientPayChargeItemNameForm.h"
#include "payments/SumClientPayMoneyBillForm.h"
#include "rooms/RoomSubWindows.h"
#include "shell/ModuleTable.h"

namespace {

constexpr int kRoomBillLinesButton = 6;

void registerRoomBillLinesButton()
{
    RoomSubWindow entry;
    entry.Button = kRoomBillLinesButton;
    entry.Caption = [] { return QString("物业收费单据收费明细"); };
    entry.Hint = "用于物业收费的收费单据的收费明细";
    entry.Open = [](RoomSubWindowContext& context) {
        TSelectClientPayMoneyForm window(&context.Owner);
        window.RoomSource = &context.RoomQuery;
        window.ItemSource = &context.RoomQuery;
        window.AllItems = true;
        window.Rights = context.Rights;
        window.ChargeItemPicker = &KeptChargeItemPicker(context.Kept);
        window.ChargeTypePicker = &context.Kept.Get<TSelectChargeTypeForm>(
            "ChargeTypePicker", [] { return std::make_unique<TSelectChargeTypeForm>(); });
        window.ShowModal();
    };
    RegisterRoomSubWindow(std::move(entry));
}

}  // namespace

void InstallPayStatisticsWindows()
{
    registerRoomBillLinesButton();
    RegisterModuleWindow(kSumClientPayChargeItemNameFormKey,
                         [](QWidget* owner) { return new TSumClientPayChargeItemNameForm(owner); });
    RegisterModuleWindow(kSumClientPayMoneyBillFormKey,
                         [](QWidget* owner) { return new TSumClientPayMoneyBillForm(owner); });
}
