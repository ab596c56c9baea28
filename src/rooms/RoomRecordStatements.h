#pragma once
// The rooms query's own insert and modify statements: every column of KX_ROOM_TABLE, bound, the
// modify keyed on the room's old record id.

#include "framework/dataset/UpdateSql.h"

#include <QStringList>

// The columns the rooms list and the room editor write.
QStringList RoomRecordColumns();

// Deletes are left empty: removing a room follows its own rules and cascade.
TUpdateSql RoomRecordStatements();
