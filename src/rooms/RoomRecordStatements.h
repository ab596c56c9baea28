#pragma once
// The rooms query's own statements: the kind's insert and modify over every column of
// KX_ROOM_TABLE, bound, keyed on the room's old record id; the balance is never written back.

#include "framework/dataset/UpdateSql.h"

// Deletes are left empty: removing a room follows its own rules and cascade.
TUpdateSql RoomRecordStatements();
