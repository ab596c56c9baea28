#pragma once
// Giving one catalogue item to many rooms as their fixed charge item, or taking it away: the rooms
// a find selected, in one transaction. An added row takes the item's catalogue values and is
// priced through the charging core; an existing row keeps its readings, dates and periods.

#include "charges/ChargePricing.h"
#include "foundation/CodedTree.h"

#include <QString>
#include <functional>

struct ChargeItemAssignment {
    QString chargeItemRecordId;  // the catalogue item
    SqlCondition rooms;          // on KX_ROOM_TABLE; empty for every room
};

// The rooms given the item; 0 when the condition selects none (nothing written). ERefused when
// another workstation deleted the item, after the run's transaction rolled back.
int AddChargeItemToRooms(const ChargeItemAssignment& assignment, const MoneyRounding& rounding,
                         const QString& connectionName, const std::function<void(int done, int total)>& progress = {});
// The rows taken away. ERefused when another workstation deleted the item, after the rollback.
int RemoveChargeItemFromRooms(const ChargeItemAssignment& assignment, const QString& connectionName);
