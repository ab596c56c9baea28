#pragma once
// The find conditions over payments: whether a room, or a room's fixed charge item, has a paid
// bill line of a charge item covering a day. A line is paid when its bill is "已付款" or
// "已对账". Room, item and day are bound values; the line is matched on its room and its item as
// two columns.

#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The bill statuses whose lines count as paid.
const QStringList& PaidBillStatuses();

// Over rooms under the alias A (KX_ROOM_TABLE): the rooms with a paid line of the item covering
// the day ("已收费住户"), and the rooms that carry the item as a fixed charge item and have no such
// line ("未收费住户").
SqlCondition PaidRoomsFilter(const QString& itemName, const QDate& day, const SqlDialect& dialect);
SqlCondition UnpaidRoomsFilter(const QString& itemName, const QDate& day, const SqlDialect& dialect);

// Over room charge items under the alias A (KX_ROOM_CHARGE_ITEM_TABLE): the items with a paid line
// of their room and item covering the day ("已收费项目"), and those without ("未收费项目").
SqlCondition PaidRoomItemsFilter(const QDate& day, const SqlDialect& dialect);
SqlCondition UnpaidRoomItemsFilter(const QDate& day, const SqlDialect& dialect);

// The texts a find shows for them: the item, then " 费用日期: " and the day as typed; for room
// items "费用日期: " and the day.
QString RoomsFilterText(const QString& itemName, const QString& dayText);
QString RoomItemsFilterText(const QString& dayText);
