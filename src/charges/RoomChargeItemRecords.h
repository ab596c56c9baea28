#pragma once
// The record rules of a room's fixed charge items (KX_ROOM_CHARGE_ITEM_TABLE, keyed by room and
// item name): the per-room list, the write statements over every column, the field descriptions,
// the check against a second row of an item for the same room, and the new row's values.

#include "foundation/SqlHelpers.h"
#include "framework/dataset/UpdateSql.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QVariant>

class TKXQuery;

inline constexpr const char* kRoomChargeItemTable = "KX_ROOM_CHARGE_ITEM_TABLE";
inline constexpr const char* kRoomChargeItemLayoutTable = "SYS_ROOM_CHARGE_ITEM_TABLE";

// The room's items with their type names, in item order, then by name; the columns those the
// query's descriptions name, in their order (the rules below are set first).
void OpenRoomChargeItems(TKXQuery& query, const QString& roomRecordId);

TUpdateSql RoomChargeItemStatements();

// Field descriptions and the duplicate check.
void SetRoomChargeItemRules(TKXQuery& query);
// A new row's room, next order number within the room and creation stamps; the edit stamps. From
// the user and working date as they stand now.
void SetRoomChargeItemInsertValues(TKXQuery& query, const QString& roomRecordId);

// The meter-reading list: room items with their room's address, number and occupant and their
// type's name, under the aliases A (items), B (rooms) and T (types), the columns in the order of
// the query's descriptions; `where` and `order` over those, either may be empty.
void OpenRoomItemReadings(TKXQuery& query, const QString& where, const SqlParams& values, const QString& order);
// Its writes change and delete rows, leaving the coefficient and the minimum as stored: those
// belong to the loss sharing and the per-room window.
TUpdateSql RoomItemReadingStatements();
// Field descriptions of the reading list and its edit stamps.
void SetRoomItemReadingRules(TKXQuery& query);

// A room item's reminder is due when its reminder date is set and falls on or before the working
// date: the next charge of the item is to be made. Its row is drawn on DueReminderColour(); a
// receivable whose payment deadline has come is drawn so too.
bool ChargeReminderDue(const QVariant& reminderDate, const QDate& workDate);
// The same against the working date of the session.
bool ChargeReminderDueToday(const QVariant& reminderDate);
QColor DueReminderColour();

// Whether the catalogue still holds an item of that name.
bool ChargeItemExists(const QString& itemName);
