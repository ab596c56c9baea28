#pragma once
// What the status window asks of the database beyond its own list: the one initial status, and
// the rooms that name a status. Rooms name their status by text (the schema catalogue declares
// KX_ROOM_TABLE.STATUS under KX_ROOM_STATUS_TABLE.ROOM_STATUS): every write that puts a room into
// a status holds that status row by its name, and the status's rename and delete lock the row
// first, so that each waits for the other and then sees what it did.

#include "framework/KXQueryTypes.h"
#include "framework/dataset/UpdateSql.h"

#include <QString>

// What a room's write says when the status it puts the room into was deleted or renamed on
// another workstation; "%1" is that status.
inline const QString kRoomStatusGoneMessage =
    QStringLiteral("物业状态 %1 已经被其他用户删除或改名，请重新打开窗口刷新数据");

// The hold a room's write takes on the status it puts the room into (a new room, an audit): the
// status row by its name, shared, so that the status's rename and delete wait for the write.
OwnerHoldSpec RoomStatusOwnerHold();

// What a new room's write says when the initial status it was to take changed its kind on
// another workstation, twice over while it was written; "%1" is that status.
inline const QString kRoomStatusNoLongerInitialMessage =
    QStringLiteral("物业状态 %1 的状态类别已经被其他用户修改，请重新打开窗口刷新数据");

// Inside the transaction that writes new rooms: the initial status as the status table names it
// now, held as a room's write holds its status (a rename or a change of kind that commits
// meanwhile gives the status that is initial then); ERefused with kRoomStatusGoneMessage when no
// such status stands, with kRoomStatusNoLongerInitialMessage when it keeps changing.
QString HoldStoredInitialRoomStatus(const QString& connectionName);

inline const QString kOneInitialStatusMessage =
    QStringLiteral("已有状态类别是\"初始状态\"的房屋状态,\"初始状态\"只能有一个");

// The status window's check that no other status is of the initial kind, for a record saved as
// one: a duplicate test of the kind, so that the save makes it inside its transaction under the
// test's named lock, and two workstations adding an initial status take turns. The record saved
// never meets itself: the test runs only when the kind was changed or the record is new.
TCheckData OneInitialStatusRule();

// Inside an open transaction: locks the status row with this record id against the writes of
// rooms into it, waiting for those under way (each holds the row by name); false when the row is
// gone.
bool LockRoomStatus(const QString& statusId);

// Deletes the status with this record id in a transaction of its own, after locking it and
// looking for rooms in it: empty when deleted, else the refusal ("有该物业状态的物业记录，不能删除该
// 物业状态" while a room is in it). ERefused when the user may no longer write.
QString DeleteRoomStatusRecord(const QString& statusId);

// Rooms refer to their status by name, so a renamed status takes its rooms along: inside the
// rename's transaction, after LockRoomStatus. Throws EDatabaseError when the statement fails.
void CarryStatusNameToRooms(const QString& oldName, const QString& newName);
