#include "rooms/RoomAudit.h"

#include "component/SetStatusForm.h"
#include "foundation/SessionOptions.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "rooms/RoomAuditWrites.h"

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
    if (!rooms.GetActive() || rooms.isEmpty())
        return;
    const QString listed = rooms.fieldByName("STATUS").asString();
    const QString chosen = ChooseStatus(statusNames, listed);
    if (chosen.isEmpty() || chosen == listed)
        return;
    const QString stored = StoredRoomStatus(rooms.connectionName, rooms.fieldByName("ROOM_RECORD_ID").asString());
    if (!stored.isEmpty() && stored != listed) {
        ShowInfoBox("该房产的状态已经被其他用户审核成 " + stored + "，请重新打开窗口刷新数据后再审核");
        return;
    }
    // The write re-reads the stored status under a lock, so an audit between this check and the
    // save is refused too, also where the stored status has no row in the status table.
    ScopedRoomColumnsWrite write(rooms, {"STATUS", "VERIFY_NAME", "VERIFY_DATE"});
    rooms.VerifyRecord(chosen);
}

void GiveInitialRoomStatus(TDataSet& room) { room.fieldByName("STATUS").setAsString(GRoomInitialStatus); }
