#pragma once
// The room query's modify statement narrowed to the columns one command writes, for as long as the
// command runs. Every modify writes only its changed columns anyway; what this adds is the key: the
// room's old record id, project and number, so that a room another workstation renumbered since
// the list was read is refused rather than moved under a number the list no longer shows.

#include "framework/dataset/UpdateSql.h"

#include <QStringList>

class TKXQuery;

// UPDATE of these KX_ROOM_TABLE columns, keyed on the room's old record id, project and number.
QString RoomColumnsModifySql(const QStringList& columns);

class ScopedRoomColumnsWrite {
public:
    ScopedRoomColumnsWrite(TKXQuery& rooms, const QStringList& columns);
    ~ScopedRoomColumnsWrite();
    ScopedRoomColumnsWrite(const ScopedRoomColumnsWrite&) = delete;
    ScopedRoomColumnsWrite& operator=(const ScopedRoomColumnsWrite&) = delete;

private:
    TKXQuery& m_rooms;
    const TUpdateSql* m_previous;
    TUpdateSql m_statements;
};
