/*
 * Connects the payment windows to the rest of the program at start-up: a button in the rooms
 * window, two openers that other modules call for pay lines, and three statistics windows
 * registered under their module keys. InstallPayStatisticsWindows performs all of it; the lambdas
 * registered here create a window only when they are called.
 */
#include "payments/PayStatisticsWindows.h"

#include "charges/RoomChargeWindows.h"
#include "charges/RoomItemPayLinesHook.h"
#include "charges/SelectChargeTypeForm.h"
#include "component/kind/ModuleListWindow.h"
#include "framework/KXQuery.h"
#include "payments/PaidLedgerForm.h"
#include "payments/SelectClientPayMoneyForm.h"
#include "payments/SelectClientPayMoneyOughtForm.h"
#include "payments/SumClientPayChargeItemNameForm.h"
#include "payments/SumClientPayMoneyBillForm.h"
#include "receivables/ReceivablePayLinesHook.h"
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
        // The window is a local and ShowModal blocks, so the pointers it borrows from the context
        // stay valid for as long as it uses them.
        TSelectClientPayMoneyForm window(&context.Owner);
        window.RoomSource = &context.RoomQuery;
        // The room query serves as item source as well, since AllItems asks for no particular
        // item.
        window.ItemSource = &context.RoomQuery;
        window.AllItems = true;
        window.Rights = context.Rights;
        // The rooms window's own print fields are offered as master fields of the lines' print.
        if (const auto* rooms = dynamic_cast<const TModuleListWindow*>(&context.Owner))
            window.RoomPrintFields = &rooms->Columns.printFields;
        // Both pickers live in the context's store rather than in this window, so they outlast it
        // and can be used again at the next opening.
        window.ChargeItemPicker = &KeptChargeItemPicker(context.Kept);
        window.ChargeTypePicker = &context.Kept.Get<TSelectChargeTypeForm>(
            "ChargeTypePicker", [] { return std::make_unique<TSelectChargeTypeForm>(); });
        window.ShowModal();
    };
    RegisterRoomSubWindow(std::move(entry));
}

void installLineListOpeners()
{
    // Here the items have their own data set and AllItems is off, which limits the lines to one
    // item.
    SetRoomItemPayLinesOpener([](QWidget* owner, TDataSet* room, TDataSet* items, const TRightsRecord& rights) {
        TSelectClientPayMoneyForm window(owner);
        window.RoomSource = room;
        window.ItemSource = items;
        window.AllItems = false;
        window.Rights = rights;
        window.ShowModal();
    });
    // Takes the receivable as its source instead of an item; as above, the window lives only for
    // the call.
    SetReceivablePayLinesOpener([](QWidget* owner, TDataSet* room, TDataSet* ought, const TRightsRecord& rights) {
        TSelectClientPayMoneyOughtForm window(owner);
        window.RoomSource = room;
        window.OughtSource = ought;
        window.Rights = rights;
        window.ShowModal();
    });
}

}  // namespace

void InstallPayStatisticsWindows()
{
    registerRoomBillLinesButton();
    installLineListOpeners();
    // The factories return a new window on each call, with the given owner passed to its
    // constructor.
    RegisterModuleWindow(kSumClientPayChargeItemNameFormKey,
                         [](QWidget* owner) { return new TSumClientPayChargeItemNameForm(owner); });
    RegisterModuleWindow(kSumClientPayMoneyBillFormKey,
                         [](QWidget* owner) { return new TSumClientPayMoneyBillForm(owner); });
    RegisterModuleWindow(kClientSumChargeMoneyBillFormKey,
                         [](QWidget* owner) { return new TClientSumChargeMoneyBillForm(owner); });
}
