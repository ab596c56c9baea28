#include "rooms/RoomOwnerPicker.h"

#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "rooms/SelectRegionRoomForm.h"

std::optional<OwnerValues> PickRoomOwner(const OwnerPickRequest& request)
{
    TSelectRegionRoomForm picker(request.parent);
    // A project heading is no owner.
    picker.HeaderLocked = true;
    picker.AllProjects = request.allProjects;
    ForceFocus(&picker);
    if (RunModal(picker) != QDialog::Accepted || picker.ResultRoomRecordId.isEmpty())
        return std::nullopt;
    // The room's project stays as the record has it.
    return OwnerValues{{"ROOM_RECORD_ID", picker.ResultRoomRecordId},
                       {"ROOM_ADD", picker.ResultRoomAdd},
                       {"ROOM_ID", picker.ResultRoomId},
                       {"CLIENT_NAME", picker.ResultClientName}};
}

void InstallRoomOwnerPicker() { SetOwnerPicker(OwnerKind::Room, PickRoomOwner); }
