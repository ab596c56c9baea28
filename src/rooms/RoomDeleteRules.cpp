#include "rooms/RoomDeleteRules.h"

#include "rooms/RoomStatusTypes.h"

QList<DeleteRefusal> RoomDeleteRefusals()
{
    return {
        {.condition = "EXISTS (SELECT 1 FROM KX_ROOM_STATUS_TABLE S WHERE S.ROOM_STATUS = KX_ROOM_TABLE.STATUS AND "
                      "S.STATUS_TYPE = '" +
                      kFinalStatusType + "')",
         .message = [] { return QStringLiteral("该物业的状态类别已经被其他用户修改成 完成状态，不能被删除"); }},
    };
}
