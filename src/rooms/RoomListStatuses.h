#pragma once
// The room statuses as the rooms list uses them: the find dialog's pick list of the status column,
// the end statuses that lock a room, the initial status of new rooms, and the colour of each row.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct RoomListStatus {
    QString name;
    QString type;
    QString colourText;
};

// Every status in status order (STATUS_ORDER, then ROOM_STATUS).
QList<RoomListStatus> ReadRoomListStatuses();

QStringList StatusNames(const QList<RoomListStatus>& statuses);
QStringList FinalStatusNames(const QList<RoomListStatus>& statuses);
// The last status of the initial kind; "未审核" when there is none.
QString InitialStatusName(const QList<RoomListStatus>& statuses);

// The colour of a row in that status: the last matching status with a readable colour; none when no
// status gives one.
std::optional<QColor> RoomRowColour(const QList<RoomListStatus>& statuses, const QString& status);
