/*
 * Connects the rooms to the rest of the program in one call: the module windows by key, the owner
 * pickers, the rooms' own buttons and the enrolment form's field set writer.
 */
#include "rooms/RoomWindows.h"

#include "rooms/EditRoomStatusForm.h"
#include "rooms/RoomForm.h"
#include "rooms/RoomKind.h"
#include "rooms/RoomOwnSubWindows.h"
#include "rooms/RoomOwnerPicker.h"
#include "shell/EnrolForm.h"
#include "shell/ModuleTable.h"

void InstallRoomWindows()
{
    RegisterModuleWindow(kEditRoomStatusFormKey, [](QWidget* owner) { return new TEditRoomStatusForm(owner); });
    RegisterModuleWindow(kRoomFormKey, [](QWidget* owner) { return new TRoomForm(owner); });
    InstallRoomOwnerPicker();
    RegisterRoomOwnSubWindows();
    // Set 1 gives the general fields; any other number gives the rental ones.
    TEnrolForm::RoomFieldSetWriter() = [](int set) {
        WriteFirstRunRoomFieldSet(set == 1 ? RoomFieldSet::General : RoomFieldSet::Rental);
    };
}
