/*
 * Registers the cash desk, the bills button of the rooms window and the bills module window in one
 * call. The button is an entry of texts and lambdas; nothing is built until its Open runs. Open
 * then makes the window on the stack, hands it the caller's queries, rights and pickers, and stays
 * in ShowModal, so the borrowed pointers are needed only for that call.
 */
#include "payments/PaymentWindows.h"

#include "charges/RoomChargeWindows.h"
#include "component/kind/ModuleListWindow.h"
#include "component/pick/StaffPickers.h"
#include "foundation/FormDecimals.h"
#include "framework/KXQuery.h"
#include "payments/ClientPayMoneyForm.h"
#include "payments/POSPayForm.h"
#include "payments/SelectClientPayMoneyBillForm.h"
#include "rooms/RoomSubWindows.h"
#include "shell/ModuleTable.h"

namespace {

// The rooms window's "物业收费单据录入编辑": the bills of its current room.
void registerRoomBillsButton()
{
    RoomSubWindow entry;
    entry.Button = kRoomBillsButton;
    entry.Caption = [] { return QString("物业收费单据录入编辑"); };
    entry.Hint = "用于物业收费的收费单据";
    entry.Group = "物业收费管理";
    entry.Program = [] { return QString("物业收费单据录入编辑"); };
    entry.Open = [](RoomSubWindowContext& context) {
        TSelectClientPayMoneyBillForm window(&context.Owner);
        // The room list serves as both: the rooms stepped through and the balance shown.
        window.RoomListQuery = &context.RoomQuery;
        window.RoomQuery = &context.RoomQuery;
        window.Rights = context.Rights;
        GetFormDecimals(kChargeDecimalsName, window.DecimalNumber, window.SetAbandon);
        // The cast gives null for an owner of another type; RoomPrintFields then keeps its null
        // default and a print adds no room columns.
        if (const auto* rooms = dynamic_cast<const TModuleListWindow*>(&context.Owner))
            window.RoomPrintFields = &rooms->Columns.printFields;
        window.ChargeItemPicker = &KeptChargeItemPicker(context.Kept);
        // The factory makes an empty slot, not a picker; the window gets the slot's address.
        window.EmployeePicker = &context.Kept.Get<std::unique_ptr<TEmployeePicker>>(
            "EmployeePicker", [] { return std::make_unique<std::unique_ptr<TEmployeePicker>>(); });
        window.ShowModal();
    };
    RegisterRoomSubWindow(std::move(entry));
}

}  // namespace

void InstallPaymentWindows()
{
    InstallCashDesk();
    registerRoomBillsButton();
    RegisterModuleWindow(kClientPayMoneyFormKey, [](QWidget* owner) { return new TClientPayMoneyForm(owner); });
}
