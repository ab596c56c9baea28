#include "rooms/RoomAudit.h"

#include "component/kind/KindAudit.h"
#include "foundation/SessionOptions.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "rooms/RoomKind.h"
#include "rooms/RoomListStatuses.h"

QString StoredRoomStatus(const QString& connectionName, const QString& roomRecordId)
{
    return SelectFirstValue(connectionName,
                            "SELECT S.ROOM_STATUS FROM KX_ROOM_TABLE R, KX_ROOM_STATUS_TABLE S "
                            "WHERE S.ROOM_STATUS = R.STATUS AND R.ROOM_RECORD_ID = ?",
                            {roomRecordId})
        .toString();
}

void AuditCurrentRoom(TKXQuery& rooms, const QStringList& statusNames)
{
    // A room's status is stale only where the status table still knows the stored one; any other
    // change since the list was read is refused by the conditional write.
    AuditCurrentRecord(RoomKind(), rooms, statusNames, [](TKXQuery& query) {
        return StoredRoomStatus(query.connectionName, query.fieldByName("ROOM_RECORD_ID").asString());
    });
}

void GiveInitialRoomStatus(TDataSet& room) { room.fieldByName("STATUS").setAsString(GRoomInitialStatus); }

void GiveStoredInitialRoomStatus(TDataSet& room)
{
    if (room.state() == DataSetState::Insert)
        room.fieldByName("STATUS").setAsString(InitialStatusName(ReadRoomListStatuses()));
}
