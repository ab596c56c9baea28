#include "rooms/RoomProjectHold.h"

#include "foundation/OwnerHold.h"

void HoldRoomProject(const QString& connectionName, const QString& projectId)
{
    const OwnerHoldSpec project = ProjectOwnerHold();
    HoldOwner(connectionName, project.table, project.keyColumn, projectId, project.goneMessage);
}
