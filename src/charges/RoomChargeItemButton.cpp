/*
 * Registers an entry for the rooms window whose Open callback builds the charge item window, fills
 * it from the context and runs it modally.
 */
#include "charges/RoomChargeItemButton.h"

#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "charges/SelectRoomChargeItemEditForm.h"
#include "foundation/FormDecimals.h"
#include "rooms/RoomForm.h"
#include "rooms/RoomSubWindows.h"

void RegisterRoomChargeItemButton()
{
    RoomSubWindow entry;
    entry.Button = 3;
    entry.Caption = [] { return QString("物业固定收费项目"); };
    entry.Hint = "该物业的各项收费项目,不是已经收的费用";
    entry.Open = [](RoomSubWindowContext& context) {
        TRoomForm* rooms = &context.Rooms;
        // A new window for every opening, destroyed when the callback ends. Its query, rights,
        // decimals and pickers must all be set before ShowModal, since the user works in it from
        // then on. What has to outlast it belongs in context.Kept.
        TSelectRoomChargeItemEditForm window(rooms);
        window.RoomQuery = &context.RoomQuery;
        window.Rights = context.Rights;
        GetFormDecimals("物业收费管理", window.DecimalNumber, window.SetAbandon);
        // The pickers live as long as the rooms window, so they keep their trees between uses.
        window.ChargeTypePicker = &context.Kept.Get<TSelectChargeTypeForm>(
            "ChargeTypePicker", [rooms] { return std::make_unique<TSelectChargeTypeForm>(rooms); });
        window.ChargeItemPicker = &context.Kept.Get<TSelectChargeItemEditForm>(
            "ChargeItemPicker", [rooms] { return std::make_unique<TSelectChargeItemEditForm>(rooms); });
        window.ShowModal();
    };
    RegisterRoomSubWindow(std::move(entry));
}
