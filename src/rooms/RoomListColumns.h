#pragma once
// The columns of the rooms list: the field descriptions handed to the room query, its grid and the
// find dialog, and the print fields, built from the room field definitions (which also keep the
// global captions of the room fields); and the order of the query's columns.

#include "component/kind/KindColumns.h"

#include <QList>
#include <QStringList>

// `statuses` fill the pick list of the status column. `withChargeFinds` adds the find-only entries
// of rooms with unpaid and paid charges after the room number; they need the charge-item filters.
ColumnSet BuildRoomListColumns(const QList<UserFieldDefinition>& rows, const QStringList& statuses,
                               bool withChargeFinds);

// The room table's columns in list order: STATUS and ROOM_ADD, the defined fields in design order,
// then the others in their declared order. Names outside the room table are left out.
QStringList ArrangedRoomColumns(const QList<UserFieldDefinition>& rows);

inline constexpr const char* kRoomOweItemField = "ROOM_OWE_ITEM";
inline constexpr const char* kRoomPayItemField = "ROOM_PAY_ITEM";
inline constexpr const char* kClientRoomAddField = "CLIENT_ROOM_ADD";
