#pragma once
// The project as the owner of what is written under it (rooms, edifices, parking spaces, security
// events, total meters, users' rights on it): each write under a project holds its row, and is
// refused with this message when another workstation deleted the project meanwhile.

#include "framework/dataset/UpdateSql.h"

inline constexpr const char* kProjectGoneMessage = "该物业项目已被其它用户删除，请刷新项目树";

// The hold of the project a row of `childTable` names, as the schema catalogue declares it.
inline OwnerHoldSpec ProjectOwnerHold(const QString& childTable)
{
    return DeclaredOwnerHold(childTable, "KX_ROOM_TYPE_TABLE", kProjectGoneMessage);
}
