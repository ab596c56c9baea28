#pragma once
// The first-level property projects a user may see: one row of SYS_USER_REGION_RIGHT_TABLE per
// user and project.

#include <QString>
#include <QStringList>

inline constexpr const char* kProjectRootId = "G001";

bool IsFirstLevelProject(const QString& roomTypeId);

// Refuses a project that is not a first-level one ("必须选择一个物业项目节点"), an empty or unknown
// user, and a pair already stored ("该物业项目已有该用户权限记录,记录重复").
bool AddProjectRight(const QString& userId, const QString& roomTypeId, const QString& note = {});

// Asks "请确认是否删除" first.
bool DeleteProjectRight(const QString& userId, const QString& roomTypeId);

// The user's projects in id order.
QStringList ProjectRightsOfUser(const QString& userId);
