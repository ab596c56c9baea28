#include "rooms/RoomProjectHold.h"

#include "foundation/OwnerHold.h"

OwnerHoldSpec RoomProjectHold()
{
    return {"ROOM_TYPE_ID", "KX_ROOM_TYPE_TABLE", "ROOM_TYPE_ID", kProjectGoneMessage};
}

void HoldRoomProject(const QString& connectionName, const QString& projectId)
{
    const OwnerHoldSpec project = RoomProjectHold();
    HoldOwner(connectionName, project.table, project.keyColumn, projectId, project.goneMessage);
}
