#pragma once
// The rooms query's own statements: the kind's insert and modify over every column of
// KX_ROOM_TABLE, bound, keyed on the room's old record id; the balance is never written back. A
// room put into a project or a status holds that project and that status until it is written.

#include "framework/dataset/UpdateSql.h"

// Deletes are left empty: removing a room follows its own rules and cascade.
TUpdateSql RoomRecordStatements();
