#pragma once
// The select of the rooms list: the rooms of the chosen project and of every project below it that
// match the find condition, ordered by ROOM_ORDER and ROOM_ID. At the root, a user who may not see
// all projects sees the rooms of his granted first-level projects only.

#include "foundation/Dialect.h"
#include "foundation/SqlHelpers.h"

#include <QString>
#include <QStringList>

struct RoomListRequest {
    // The find dialog's conditions in parentheses, in their literal form; empty: no condition.
    QString findCondition;
    QString projectId;  // the root's id for the root
    int level = 0;      // the node's level in the tree; 0 the root
    bool maySeeAllProjects = false;
    QString userId;
    // The room table's columns in list order (ArrangedRoomColumns).
    QStringList columns;
    SqlParams findValues;  // bound to the find condition's "?"
};

struct RoomListStatement {
    QString sql;
    SqlParams values;
    QString projectFilter;  // the project condition alone, empty for none
};

// The find fields of rooms with unpaid or paid charges bring a condition over the bills; such a
// find lists only rooms that have fixed charge items.
bool AsksForChargePayments(const QString& findCondition);

RoomListStatement BuildRoomListStatement(const RoomListRequest& request, const SqlDialect& dialect);

// The condition that matches no room: the list of a cancelled first find.
inline constexpr const char* kNoRoomCondition = "ROOM_RECORD_ID ='ROOM_RECORD_ID'";
