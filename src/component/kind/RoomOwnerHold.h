#pragma once
// The room as the owner of the records written under it (household members, repair requests,
// receivables, fixed charge items, notes): each write under a room holds its row, and is refused
// with this message when another workstation deleted the room meanwhile.

#include "framework/dataset/UpdateSql.h"

inline constexpr const char* kRoomGoneMessage = "该物业已被其它用户删除，请重新打开窗口刷新数据";

// The hold of the room a row of `childTable` names, as the schema catalogue declares it.
inline OwnerHoldSpec RoomOwnerHold(const QString& childTable, const QString& goneMessage = kRoomGoneMessage)
{
    return DeclaredOwnerHold(childTable, "KX_ROOM_TABLE", goneMessage);
}
