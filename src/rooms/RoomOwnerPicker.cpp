/*
 * Supplies the pickers and the card through which other records find their owner among rooms and
 * first-level projects. Each picker runs modally and turns the choice into pairs of column name
 * and value, or into nullopt when the user backs out. The installing function has to run before
 * the owner kinds can reach them through SetOwnerPicker and SetOwnerCard.
 */
#include "rooms/RoomOwnerPicker.h"

#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "component/pick/SelectRegionRootForm.h"
#include "rooms/SelectRegionRoomForm.h"
#include "rooms/ShowRoomForm.h"

std::optional<OwnerValues> PickRoomOwner(const OwnerPickRequest& request)
{
    TSelectRegionRoomForm picker(request.parent);
    // A project heading is no owner.
    picker.HeaderLocked = true;
    picker.AllProjects = request.allProjects;
    ForceFocus(&picker);
    // Accepting without a room selected leaves the record id empty and counts as no choice.
    if (RunModal(picker) != QDialog::Accepted || picker.ResultRoomRecordId.isEmpty())
        return std::nullopt;
    // The room's project comes along, so that the record's row names the project it now lies in.
    return OwnerValues{{"ROOM_RECORD_ID", picker.ResultRoomRecordId},
                       {"ROOM_ADD", picker.ResultRoomAdd},
                       {"ROOM_ID", picker.ResultRoomId},
                       {"CLIENT_NAME", picker.ResultClientName},
                       {"ROOM_TYPE_ID", picker.ResultRoomTypeId}};
}

std::optional<OwnerValues> PickFirstLevelProjectOwner(const OwnerPickRequest& request)
{
    TSelectRegionRootForm picker(request.parent);
    picker.AllProjects = request.allProjects;
    ForceFocus(&picker);
    if (RunModal(picker) != QDialog::Accepted)
        return std::nullopt;
    // These names are the columns the caller receives, so a renamed key here no longer matches
    // what it looks up.
    return OwnerValues{{"ROOM_TYPE_ID", picker.RegionId}, {"ROOM_TYPE_NAME", picker.RegionName}};
}

void ShowRoomOwnerCard(QWidget* parent, TDataSet& records)
{
    TShowRoomForm card(parent);
    // The card works on the caller's dataset by pointer, so `records` has to stay alive until
    // ShowModal returns.
    card.SourceDataSet = &records;
    ForceFocus(&card);
    card.ShowModal();
}

void InstallRoomOwnerPicker()
{
    SetOwnerPicker(OwnerKind::Room, PickRoomOwner);
    SetOwnerPicker(OwnerKind::FirstLevelProject, PickFirstLevelProjectOwner);
    // Only the room kind gets a card here; the project kind has a picker alone.
    SetOwnerCard(OwnerKind::Room, ShowRoomOwnerCard);
}
