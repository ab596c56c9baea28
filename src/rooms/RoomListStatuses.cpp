/*
 * Loads the room status table into a plain list, which the other functions scan without touching
 * the database again. The list is a snapshot, so a caller that needs current statuses has to read
 * it anew. The scans keep the table's order, and where a single value is wanted the last match
 * wins.
 */
#include "rooms/RoomListStatuses.h"

#include "foundation/SqlHelpers.h"
#include "rooms/RoomStatusTypes.h"
#include "rooms/StatusColourText.h"

QList<RoomListStatus> ReadRoomListStatuses()
{
    auto query = OpenSelectQuery(kMainDatabaseName, "SELECT ROOM_STATUS, STATUS_TYPE, STATUS_COLOR FROM "
                                                    "KX_ROOM_STATUS_TABLE ORDER BY STATUS_ORDER, ROOM_STATUS");
    QList<RoomListStatus> statuses;
    // The helper leaves the query on its first row.
    for (bool more = query->isValid(); more; more = query->next())
        statuses.append({query->value(0).toString(), query->value(1).toString(), query->value(2).toString()});
    return statuses;
}

QStringList StatusNames(const QList<RoomListStatus>& statuses)
{
    QStringList names;
    for (const RoomListStatus& status : statuses)
        names << status.name;
    return names;
}

QStringList FinalStatusNames(const QList<RoomListStatus>& statuses)
{
    QStringList names;
    for (const RoomListStatus& status : statuses)
        if (status.type == kFinalStatusType)
            names << status.name;
    return names;
}

QString InitialStatusName(const QList<RoomListStatus>& statuses)
{
    QString initial;
    for (const RoomListStatus& status : statuses)
        if (status.type == kInitialStatusType)
            initial = status.name;
    // Only the name is tested, so a last initial status with an empty name also ends in the
    // fallback.
    return initial.isEmpty() ? QStringLiteral("未审核") : initial;
}

std::optional<QColor> RoomRowColour(const QList<RoomListStatus>& statuses, const QString& status)
{
    // Two rows of the same name, the first with a readable colour and the second without, give the
    // first one's colour, because only a parsed colour overwrites.
    std::optional<QColor> colour;
    for (const RoomListStatus& s : statuses)
        if (s.name == status && !s.colourText.isEmpty())
            if (const std::optional<QColor> c = StatusColourOf(s.colourText))
                colour = c;
    return colour;
}
