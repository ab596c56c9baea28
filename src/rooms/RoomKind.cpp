#include "rooms/RoomKind.h"

namespace {

KindSpec makeRoomKind()
{
    KindSpec kind;
    kind.word = "ROOM";
    kind.recordTable = "KX_ROOM_TABLE";
    kind.definitionTable = "SYS_ROOM_FIELD_TABLE";
    kind.slotCount = 21;
    kind.recordNumberControl = "KXDBEdit41";
    // In the designer's order of items.
    for (int n = 1; n <= 12; ++n)
        kind.pool << TextPoolEntry(kind.word, n, 3, 20);
    for (int n = 1; n <= 4; ++n)
        kind.pool << DatePoolEntry(kind.word, n, 3, 20);
    for (int n = 1; n <= 6; ++n)
        kind.pool << NumberPoolEntry(kind.word, n, 3, 20);
    kind.pool << PoolEntry{"ROOM_ID", "编号字段", UserFieldRole::RecordNumber, "String", 20, 13, 1, 1}
              << PoolEntry{"ROOM_BUILD_AREA", "建筑面积", UserFieldRole::Number, "Float", 0, 10, 3, 20}
              << PoolEntry{"ROOM_INSIDE_AREA", "套内面积", UserFieldRole::Number, "Float", 0, 10, 3, 20}
              << PoolEntry{"ROOM_PUBLIC_AREA", "公摊面积", UserFieldRole::Number, "Float", 0, 10, 3, 20}
              << PoolEntry{"CLIENT_NAME", "名称字段", UserFieldRole::Name, "String", 20, 20, 2, 20}
              << PoolEntry{"ROOM_TEXT_NOTE", "备注字段", UserFieldRole::Note, "String", 160, 80, 21, 21};
    kind.labelCaptions = {{1, "档案编号"}, {2, "档案名称"}};
    kind.designerCaptions = {{1, "房号"}, {2, "租户名称"}};
    kind.emptyDesignCaptions = {{1, "资料编号"}, {2, "资料名称"}, {21, "备注"}};
    return kind;
}

}  // namespace

const KindSpec& RoomKind()
{
    static const KindSpec kind = makeRoomKind();
    return kind;
}

LayoutPlan LayOutRoomFields(LayoutMode mode, const QString& databaseName)
{
    return placeFields(RoomKind(), ReadUserFieldDefinitions(RoomKind(), databaseName), mode);
}
