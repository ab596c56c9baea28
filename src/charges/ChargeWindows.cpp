/*
 * Connects the charge windows to the program: module windows are registered as factories under
 * their form keys, and the rooms window gets its button, payment finds and settings opener.
 */
#include "charges/ChargeWindows.h"

#include "charges/ChargeItemForm.h"
#include "charges/ChargeTypeForm.h"
#include "charges/RoomChargeItemNameForm.h"
#include "charges/RoomChargeWindows.h"
#include "charges/SetNoteForm.h"
#include "foundation/ModalRunner.h"
#include "rooms/RoomSettingsHook.h"
#include "shell/ModuleTable.h"

void InstallChargeWindows()
{
    RegisterModuleWindow(kChargeTypeFormKey, [](QWidget* owner) { return new TChargeTypeForm(owner); });
    RegisterModuleWindow(kChargeItemFormKey, [](QWidget* owner) { return new TChargeItemForm(owner); });
    RegisterModuleWindow(kRoomChargeItemNameFormKey, [](QWidget* owner) { return new TRoomChargeItemNameForm(owner); });
    RegisterRoomChargeItemButton();
    InstallRoomPaymentFinds();
    SetChargingSettingsOpener([](QWidget* owner) {
        // This form lives on the stack and ends with the modal run, unlike the module windows,
        // which are created with `new`.
        TSetNoteForm settings(owner);
        RunModal(settings);
    });
}
