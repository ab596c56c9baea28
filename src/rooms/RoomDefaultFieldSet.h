#pragma once
// The rooms' one default field set: the thirteen definitions every window that finds
// SYS_ROOM_FIELD_TABLE empty writes, and that the first-run setup writes for rented property.

#include "component/kind/UserFieldDefinitions.h"
#include "foundation/SqlHelpers.h"

#include <QList>

// In the order they are written; FIELD_ORDER_TYPE is left empty.
const QList<UserFieldDefinition>& DefaultRoomFields();

// Writes the default set when the definition table has no row, all rows or none; false when the
// table already had rows. A failed write throws and leaves the table as it was.
bool WriteDefaultRoomFields(const QString& databaseName = kMainDatabaseName);
