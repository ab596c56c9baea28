#pragma once
// The rooms' owner pickers: for the record kinds owned by a room, the region room picker (rooms
// only) and the room card; for those owned by a first-level project, the first-level project picker.

#include "component/kind/OwnerPicker.h"

// The chosen room's record id, address, number, occupant and project; nullopt when none was chosen.
std::optional<OwnerValues> PickRoomOwner(const OwnerPickRequest& request);

// The chosen project's ROOM_TYPE_ID and ROOM_TYPE_NAME; nullopt when none was chosen.
std::optional<OwnerValues> PickFirstLevelProjectOwner(const OwnerPickRequest& request);
// The room card of the records' current record, stepping through the records.
void ShowRoomOwnerCard(QWidget* parent, TDataSet& records);

void InstallRoomOwnerPicker();
