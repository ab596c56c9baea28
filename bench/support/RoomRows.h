#pragma once
// Rooms as the benchmarks store them: rows of about 550 bytes of mixed Chinese and ASCII text, the
// same on both engines.

#include "BenchSupport.h"

#include <QSqlDatabase>
#include <QStringList>

// Values of one stored room; nullopt for a null.
BenchRow RoomValues(const QStringList& columns, int row);
// The columns of KX_ROOM_TABLE, upper case, in stored order.
QStringList RoomColumns(const QSqlDatabase& db);
// Stores `rows` rooms.
void StoreRooms(const QSqlDatabase& db, int rows);
