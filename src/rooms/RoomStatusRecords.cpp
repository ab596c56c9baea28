#include "rooms/RoomStatusRecords.h"

#include "foundation/Dialect.h"
#include "foundation/SqlHelpers.h"
#include "rooms/RoomStatusTypes.h"

bool OtherInitialStatusExists(const QString& exceptStatusId)
{
    return SelectRowExists(kMainDatabaseName,
                           "SELECT ROOM_STATUS_ID FROM KX_ROOM_STATUS_TABLE WHERE STATUS_TYPE = ? AND ROOM_STATUS_ID <> ?",
                           {kInitialStatusType, exceptStatusId});
}

int RoomsInStatus(const QString& statusName)
{
    return SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TABLE WHERE STATUS = ?", {statusName})
        .toInt();
}

void HoldRoomsStatuses()
{
    // SQLite's transaction holds the whole file already.
    if (SqlDialect::of(kMainDatabaseName).engine() == SqlEngine::PostgreSQL)
        ExecBound(kMainDatabaseName, "LOCK TABLE KX_ROOM_TABLE IN SHARE MODE");
}

void CarryStatusNameToRooms(const QString& oldName, const QString& newName)
{
    ExecBound(kMainDatabaseName, "UPDATE KX_ROOM_TABLE SET STATUS = ? WHERE STATUS = ?", {newName, oldName});
}
