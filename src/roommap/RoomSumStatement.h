#pragma once
// The statements of the room statistics: one grouped select that counts the chosen rooms per
// status and sums their number fields, and the select of the rooms behind one line. The find
// condition is the find dialog's literal text; every other value is bound.

#include "component/kind/KindListQuery.h"

#include <QString>
#include <QStringList>
#include <optional>

struct RoomSumStatement {
    QString sql;
    SqlParams values;
    SqlCondition projectFilter;
};

// `order` is one of the statistics' sort fields, or empty for the status.
// The find condition's text and the values bound to its placeholders.
RoomSumStatement BuildRoomSumStatement(const SqlCondition& find, const ProjectScope& scope, const QString& order,
                                       const QStringList& areaColumns, const SqlDialect& dialect);

// The rooms under the find condition and the project filter; only those of `status` when given.
RoomSumStatement BuildRoomDetailStatement(const SqlCondition& find, const SqlCondition& projectFilter,
                                          const std::optional<QString>& status, const SqlDialect& dialect);
