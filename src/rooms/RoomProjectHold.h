#pragma once
// The project as the owner of its rooms: every write that puts a room into a project (add, import,
// move, copy) holds the project's row first (ProjectOwnerHold), so that its delete waits, and is
// refused with kProjectGoneMessage when another workstation deleted the project meanwhile.

#include "component/kind/ProjectOwnerHold.h"

#include <QString>

// Inside the transaction that writes rooms into `projectId`, before its name path or an order is
// read: holds the project until the transaction ends; ERefused when it is gone.
void HoldRoomProject(const QString& connectionName, const QString& projectId);
