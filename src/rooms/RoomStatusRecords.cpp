#include "rooms/RoomStatusRecords.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/OwnerDelete.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"
#include "framework/FieldDescriptions.h"
#include "rooms/RoomListStatuses.h"
#include "rooms/RoomStatusTypes.h"

namespace {

constexpr const char* kStatusTable = "KX_ROOM_STATUS_TABLE";
const QString kStatusGone = QStringLiteral("该记录已被其它用户删除或在其它窗口被删除");

}  // namespace

TCheckData OneInitialStatusRule()
{
    TCheckData rule = MustNotExistRule(kStatusTable, {"STATUS_TYPE"}, kOneInitialStatusMessage);
    // Any other kind may be shared by many statuses.
    rule.ExtraWhere = " and STATUS_TYPE = '" + kInitialStatusType + "'";
    rule.NoRegenerate = true;
    return rule;
}

OwnerHoldSpec RoomStatusOwnerHold()
{
    OwnerHoldSpec hold = DeclaredOwnerHold("KX_ROOM_TABLE", kStatusTable, kRoomStatusGoneMessage);
    // The name is no key of its own: a rename waits for the hold too.
    hold.strength = OwnerHoldStrength::Share;
    return hold;
}

QString HoldStoredInitialRoomStatus(const QString& connectionName)
{
    const OwnerHoldSpec hold = RoomStatusOwnerHold();
    for (int attempt = 0;; ++attempt) {
        const QString initial = InitialStatusName(ReadRoomListStatuses());
        try {
            HoldOwner(connectionName, hold.table, hold.keyColumn, initial, hold.goneMessage.arg(initial),
                      hold.strength);
        } catch (const ERefused&) {
            // Renamed while the hold waited for it: the name it has now is read and held once more.
            if (attempt > 0)
                throw;
            continue;
        }
        // The hold waited for a change of the status's kind as for a rename (both lock the row):
        // read under it, the status must still be the initial one, or the one that is now is taken.
        if (InitialStatusName(ReadRoomListStatuses()) == initial)
            return initial;
        if (attempt > 0)
            throw ERefused(kRoomStatusNoLongerInitialMessage.arg(initial));
    }
}

bool LockRoomStatus(const QString& statusId)
{
    return LockOwnerRow(kMainDatabaseName, kStatusTable, "ROOM_STATUS_ID", statusId);
}

QString DeleteRoomStatusRecord(const QString& statusId)
{
    UserWriteTransaction transaction(kMainDatabaseName);
    if (!LockRoomStatus(statusId))
        return kStatusGone;
    if (QString refusal = DeclaredRefusalOf(kMainDatabaseName, kStatusTable, {"ROOM_STATUS_ID"}, {statusId});
        !refusal.isEmpty())
        return refusal;
    ExecTouchingRow(kMainDatabaseName, "DELETE FROM KX_ROOM_STATUS_TABLE WHERE ROOM_STATUS_ID = ?", {statusId},
                    kStatusGone);
    transaction.commit();
    return {};
}

void CarryStatusNameToRooms(const QString& oldName, const QString& newName)
{
    ExecBound(kMainDatabaseName, "UPDATE KX_ROOM_TABLE SET STATUS = ? WHERE STATUS = ?", {newName, oldName});
}
