/*
 * Binds the general owner hold to rooms and their project, so that callers pass only a connection
 * and an id.
 */
#include "rooms/RoomProjectHold.h"

#include "foundation/OwnerHold.h"

void HoldRoomProject(const QString& connectionName, const QString& projectId)
{
    HoldDeclaredOwner(connectionName, "KX_ROOM_TABLE", "KX_ROOM_TYPE_TABLE", {projectId}, kProjectGoneMessage);
}
