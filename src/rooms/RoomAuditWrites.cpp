/*
 * Swaps a narrowed modify statement into the room query for the life of a scope object, whose
 * destructor puts the previous update object back, also when an exception ends the command.
 */
#include "rooms/RoomAuditWrites.h"

#include "framework/KXQuery.h"

QString RoomColumnsModifySql(const QStringList& columns)
{
    QStringList sets;
    for (const QString& column : columns)
        sets << column + " = :" + column;
    return "UPDATE KX_ROOM_TABLE SET " + sets.join(", ") +
           " WHERE ROOM_RECORD_ID = :OLD_ROOM_RECORD_ID AND ROOM_TYPE_ID = :OLD_ROOM_TYPE_ID AND "
           "ROOM_ID = :OLD_ROOM_ID";
}

ScopedRoomColumnsWrite::ScopedRoomColumnsWrite(TKXQuery& rooms, const QStringList& columns)
    : m_rooms(rooms), m_previous(rooms.updateObject)
{
    // The other statements are carried over, so only the modify one differs.
    if (m_previous)
        m_statements = *m_previous;
    m_statements.modifySql = RoomColumnsModifySql(columns);
    rooms.updateObject = &m_statements;
}

ScopedRoomColumnsWrite::~ScopedRoomColumnsWrite() { m_rooms.updateObject = m_previous; }
