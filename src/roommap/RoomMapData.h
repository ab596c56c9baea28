#pragma once
// What the room status map reads: the rooms of the selected project's subtree under the find
// condition, in one query, sorted into the project's own rooms and each child's subtree, and the
// cell colour of a room's status.

#include "rooms/RoomListStatuses.h"
#include "roommap/RoomMapLayout.h"

#include <QColor>
#include <QString>
#include <vector>

struct RoomMapRequest {
    QString projectId;
    QString projectName;
    int level = 0;  // the node's level; the root (0) shows an empty map
    // The find dialog's conditions in parentheses, on unaliased room columns; empty for none.
    QString findCondition;
    QVariantList findValues;  // bound to the condition's placeholders
};

std::vector<RoomMapSegment> ReadRoomMapSegments(const RoomMapRequest& request, const QString& connectionName);

// The status's colour text read back; an empty text, or a status not in the list, gives the
// browse colour; an unreadable text the map's background.
QColor RoomMapStatusColour(const QList<RoomListStatus>& statuses, const QString& status);
