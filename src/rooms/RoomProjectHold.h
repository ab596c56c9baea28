#pragma once
// The project as the owner of its rooms: every write that puts a room into a project (add, import,
// move, copy) holds the project's row first, so that its delete waits, and is refused with this
// message when another workstation deleted the project meanwhile.

#include "framework/dataset/UpdateSql.h"

#include <QString>

inline constexpr const char* kProjectGoneMessage = "该物业项目已被其它用户删除，请刷新项目树";

// The hold of a room's project, named by its ROOM_TYPE_ID.
OwnerHoldSpec RoomProjectHold();

// Inside the transaction that writes rooms into `projectId`, before its name path or an order is
// read: holds the project until the transaction ends; ERefused when it is gone.
void HoldRoomProject(const QString& connectionName, const QString& projectId);
