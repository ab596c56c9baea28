#pragma once
// The rooms' user-defined fields: SYS_ROOM_FIELD_TABLE over the generic columns of KX_ROOM_TABLE,
// laid out on the room card, the room editor and the room field designer.

#include "component/kind/UserFieldDefinitions.h"
#include "component/kind/KindDescription.h"
#include "component/kind/LayoutPlan.h"

const KindSpec& RoomKind();

// Reads the room field definitions and lays them out for the window.
LayoutPlan LayOutRoomFields(LayoutMode mode, const QString& databaseName = kMainDatabaseName);
