#pragma once
// What the status window asks of the database beyond its own list: the one initial status, the
// rooms that name a status, and a status name carried over to those rooms.

#include <QString>

// Whether a status of the initial kind exists other than the record with this id.
bool OtherInitialStatusExists(const QString& exceptStatusId);

// How many rooms are in the status of this name.
int RoomsInStatus(const QString& statusName);

// Inside an open transaction: holds every write of rooms off until it ends, waiting for those
// under way, so that the rooms counted in a status stay all there are while the status is
// deleted or renamed. Rooms name their status by text, so no row of the status holds them.
void HoldRoomsStatuses();

// Rooms refer to their status by name, so a renamed status takes its rooms along. Throws
// EDatabaseError when the statement fails.
void CarryStatusNameToRooms(const QString& oldName, const QString& newName);
