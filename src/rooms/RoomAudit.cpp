#include "rooms/RoomAudit.h"

#include "component/kind/KindAudit.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionOptions.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "rooms/RoomKind.h"
#include "rooms/RoomListStatuses.h"
#include "rooms/RoomStatusRecords.h"
#include "rooms/RoomStatusTypes.h"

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

void HoldStatusOfRoomSave(TKXQuery& room)
{
    // A new room takes the initial status as stored now, held as the imports and copies hold it.
    if (room.state() == DataSetState::Insert)
        return room.fieldByName("STATUS").setAsString(HoldStoredInitialRoomStatus(room.connectionName));
    // The program's own writes (an audit, a move) are not the clerk's edit, which alone the final
    // kind stops.
    if (room.state() != DataSetState::Edit || room.NotCheck || room.QuietEdit || room.PostOnly)
        return;
    const QString& connection = room.connectionName;
    const SqlDialect dialect = SqlDialect::of(connection);
    const QString key = room.fieldByName("ROOM_RECORD_ID").oldValue().toString();
    const QString roomStatus = "SELECT STATUS FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ?";
    // The status first, then the room, in the order the status window's rename takes them: a type
    // changed meanwhile is waited for and decided on as stored.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString status = SelectFirstValue(connection, roomStatus, {key}).toString();
        const QString type =
            SelectFirstValue(connection,
                             "SELECT STATUS_TYPE FROM KX_ROOM_STATUS_TABLE WHERE ROOM_STATUS = ?" +
                                 QString(dialect.engine() == SqlEngine::PostgreSQL ? " FOR SHARE" : ""),
                             {status})
                .toString();
        // Moved into another status since: that one is held and read instead.
        if (SelectFirstValue(connection, dialect.lockingRead(roomStatus), {key}).toString() != status)
            continue;
        if (type == kFinalStatusType)
            throw ERefused(RoomKind().messages.staleStatus);
        return;
    }
}
