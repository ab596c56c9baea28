#include "rooms/RoomRecordStatements.h"

#include "component/kind/KindRecordStatements.h"
#include "rooms/RoomKind.h"

namespace {

// The balance is kept by the charge and payment writes; writing back the value the list read would
// undo a payment made meanwhile on another workstation.
constexpr const char* kBalanceColumn = "CLIENT_PAY_SURPLUS";

}  // namespace

TUpdateSql RoomRecordStatements()
{
    return KindRecordStatements(RoomKind(), {kBalanceColumn});
}
