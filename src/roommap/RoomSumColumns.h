#pragma once
// What the room statistics show of the room design: the grid's and the find dialog's fields, the
// values a chart may show (the room count, then the designed number and area fields), the sort
// choices ("状态" first, then the values) and the print columns.

#include "component/kind/DefinitionRow.h"
#include "component/kind/DesignedColumns.h"

#include <QList>
#include <QString>
#include <QStringList>

struct RoomSumValue {
    QString field;  // a column of the statistics query
    QString caption;
};

struct RoomSumColumns {
    ColumnSet columns;
    QList<RoomSumValue> values;
    // The designed area columns, which the statistics sum beside the six number fields.
    QStringList areaColumns;
};

inline constexpr const char* kRoomCountField = "ROOM_NUMBER";
inline constexpr const char* kRoomCountCaption = "物业数量";

RoomSumColumns BuildRoomSumColumns(const QList<UserFieldDefinition>& rows);

// The columns whose sums the statistics compute: the six number fields, the carried balance, and
// the designed areas.
QStringList RoomSumSummedColumns(const QStringList& areaColumns);

// "物业" + value + "数据分析图"; the count reads "物业数量数据分析图", no value "物业数据分析图".
QString RoomSumChartTitle(const QString& valueCaption);
