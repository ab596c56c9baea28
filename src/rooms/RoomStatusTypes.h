#pragma once
// The three kinds of room status, in the order of a room's life, and the list order each gives.

#include <QString>
#include <QStringList>
#include <optional>

inline const QString kInitialStatusType = QStringLiteral("初始状态");
inline const QString kMiddleStatusType = QStringLiteral("中间状态");
inline const QString kFinalStatusType = QStringLiteral("完成状态");

inline QStringList RoomStatusTypeNames() { return {kInitialStatusType, kMiddleStatusType, kFinalStatusType}; }

// 1, 2 or 3 for the three kinds; none for any other text.
inline std::optional<int> RoomStatusOrder(const QString& type)
{
    const qsizetype at = RoomStatusTypeNames().indexOf(type);
    return at < 0 ? std::nullopt : std::optional<int>(static_cast<int>(at) + 1);
}
