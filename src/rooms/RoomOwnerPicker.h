#pragma once
// The rooms' owner picker for the record kinds owned by a room: the region room picker, rooms only.

#include "component/kind/OwnerPicker.h"

// The chosen room's record id, address, number and occupant; nullopt when none was chosen.
std::optional<OwnerValues> PickRoomOwner(const OwnerPickRequest& request);

void InstallRoomOwnerPicker();
