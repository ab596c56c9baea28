#pragma once
// The order numbers of a project's rooms, one rule for every way a room enters a project (added,
// moved, copied, imported): the project's order key followed by a three-digit counter, one above
// the highest stored among the project's rooms. A project whose counter has reached 999 takes no
// further room; the refusal says so and where the rooms go instead.

#include "foundation/SqlHelpers.h"
#include "framework/RecordKeyDraw.h"

#include <QString>
#include <optional>

class SqlTransaction;

inline constexpr int kRoomOrderDigits = 3;
inline constexpr const char* kRoomOrderRefusal =
    "该物业项目已经有最多可以容纳的999个物业，不能再增加物业，请在该项目下建立下级项目，把其它的物业录入到下级项目中";

// The counter of ROOM_ORDER within `projectId`.
TCounterRequest RoomOrderRequest(const QString& projectId);

// ROOM_ORDER for a room entering `projectId`, drawn under a lock the transaction holds until it
// ends; a full project is refused with its message as ERefused, said once the transaction has
// rolled back.
QString DrawRoomOrder(SqlTransaction& transaction, const QString& projectId, TDrawnKey& drawn,
                      const QString& connectionName = kMainDatabaseName);

// Whether `projectId` has no free order left: asked before a room is added, so that a full project
// is refused before its editor opens. Nothing is held or used up.
bool RoomProjectIsFull(const QString& projectId, const QString& connectionName = kMainDatabaseName);

// The orders of many rooms entering one project in one transaction: the first drawn as above,
// the others counted on; none once the counter is past 999.
class RoomOrderSeries {
public:
    RoomOrderSeries(SqlTransaction& transaction, const QString& projectId,
                    const QString& connectionName = kMainDatabaseName);
    std::optional<QString> next();

private:
    QString m_prefix;
    int m_number = 0;  // the next counter; 0 when the project is full
};
