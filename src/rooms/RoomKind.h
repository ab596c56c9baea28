#pragma once
// The rooms as a record kind: SYS_ROOM_FIELD_TABLE over the generic columns of KX_ROOM_TABLE, laid
// out on the room card, the room editor and the room field designer, and the two field sets an
// office starts with.

#include "component/kind/KindDescription.h"
#include "component/kind/LayoutPlan.h"
#include "component/kind/UserFieldDefinitions.h"

const KindSpec& RoomKind();

// The sets of the first-run setup: for ordinary property ("管理一般物业收费", 11 rows) and for
// rented property ("管理租赁物业收费", the kind's default design, 13 rows).
enum class RoomFieldSet { General = 1, Rental = 2 };
const QList<UserFieldDefinition>& RoomFieldSetRows(RoomFieldSet set);

// The first run's step: every user's stored layouts of the grids the set governs are emptied and
// the set is written into an empty room field table, all in one transaction; a failure leaves
// both as they were and throws.
void WriteFirstRunRoomFieldSet(RoomFieldSet set, const QString& databaseName = kMainDatabaseName);

// Reads the room field definitions and lays them out for the window.
LayoutPlan LayOutRoomFields(LayoutMode mode, const QString& databaseName = kMainDatabaseName);
