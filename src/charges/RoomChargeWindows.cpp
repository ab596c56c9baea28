/*
 * Adds to the rooms window the button that opens a room's fixed charge items, and the picker
 * behind its finds of rooms with paid or unpaid charges. Both register callbacks that run later,
 * when the user presses the button or starts such a find. The two paths share one charge-item
 * picker, which lives with the rooms window's kept objects.
 */
#include "charges/RoomChargeWindows.h"

#include "charges/PaymentFilters.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "charges/SelectClientOweMoneyForm.h"
#include "charges/SelectRoomChargeItemEditForm.h"
#include "component/kind/ModuleListWindow.h"
#include "foundation/FormDecimals.h"
#include "foundation/ModalRunner.h"
#include "foundation/SqlHelpers.h"
#include "rooms/RoomChargeFinds.h"
#include "rooms/RoomForm.h"
#include "rooms/RoomListColumns.h"
#include "rooms/RoomSubWindows.h"

// The kept dialogs have no parent: as children of the rooms window its data source would treat
// their controls as its own whenever the rooms list changes state.
TSelectChargeItemEditForm& KeptChargeItemPicker(RoomKeptObjects& kept)
{
    // The key ties the button and the finds to one picker, so both must fetch it through here.
    return kept.Get<TSelectChargeItemEditForm>("ChargeItemPicker",
                                               [] { return std::make_unique<TSelectChargeItemEditForm>(); });
}

void RegisterRoomChargeItemButton()
{
    RoomSubWindow entry;
    entry.Button = 3;
    entry.Caption = [] { return QString("物业固定收费项目"); };
    entry.Hint = "该物业的各项收费项目,不是已经收的费用";
    entry.Open = [](RoomSubWindowContext& context) {
        TSelectRoomChargeItemEditForm window(&context.Owner);
        window.RoomQuery = &context.RoomQuery;
        window.Rights = context.Rights;
        // Another kind of owner has no list columns to offer, so RoomPrintFields then stays as the
        // window set it.
        if (const auto* rooms = dynamic_cast<const TModuleListWindow*>(&context.Owner))
            window.RoomPrintFields = &rooms->Columns.printFields;
        GetFormDecimals("物业收费管理", window.DecimalNumber, window.SetAbandon);
        // The pickers live as long as the rooms window, so they keep their trees between uses.
        window.ChargeTypePicker = &context.Kept.Get<TSelectChargeTypeForm>(
            "ChargeTypePicker", [] { return std::make_unique<TSelectChargeTypeForm>(); });
        window.ChargeItemPicker = &KeptChargeItemPicker(context.Kept);
        window.ShowModal();
    };
    RegisterRoomSubWindow(std::move(entry));
}

void InstallRoomPaymentFinds()
{
    SetRoomChargeFindPicker([](TRoomForm& rooms, const QString& field, QString& shown, SqlCondition& condition) {
        auto& dialog = rooms.Kept.Get<TSelectClientOweMoneyForm>(
            "ClientOweMoneyForm", [] { return std::make_unique<TSelectClientOweMoneyForm>(); });
        dialog.ChargeItemPicker = &KeptChargeItemPicker(rooms.Kept);
        // On a cancel neither shown nor condition has been written, so the caller's earlier filter
        // values stay untouched.
        if (RunModal(dialog) != QDialog::Accepted)
            return false;
        const SqlDialect dialect = SqlDialect::of(kMainDatabaseName);
        shown = RoomsFilterText(dialog.ItemName(), dialog.DayText());
        // Only kRoomPayItemField asks for paid rooms; whatever other field arrives here gets the
        // unpaid filter.
        condition = field == kRoomPayItemField ? PaidRoomsFilter(dialog.ItemName(), dialog.Day(), dialect)
                                               : UnpaidRoomsFilter(dialog.ItemName(), dialog.Day(), dialect);
        return true;
    });
}
