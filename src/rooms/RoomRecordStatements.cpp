#include "rooms/RoomRecordStatements.h"

#include "component/kind/KindRecordStatements.h"
#include "rooms/RoomKind.h"
#include "rooms/RoomProjectHold.h"
#include "rooms/RoomStatusRecords.h"

namespace {

// The balance is kept by the charge and payment writes; writing back the value the list read would
// undo a payment made meanwhile on another workstation.
constexpr const char* kBalanceColumn = "CLIENT_PAY_SURPLUS";

}  // namespace

TUpdateSql RoomRecordStatements()
{
    TUpdateSql statements = KindRecordStatements(RoomKind(), {kBalanceColumn});
    statements.owners.push_back(ProjectOwnerHold("KX_ROOM_TABLE"));
    // A new room and an audit put the room into a status, which must stand until it is written.
    statements.owners.push_back(RoomStatusOwnerHold());
    return statements;
}
