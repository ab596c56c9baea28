#include "rooms/RoomDeleteRules.h"

#include "foundation/SessionCaptions.h"
#include "rooms/RoomStatusTypes.h"

namespace {

// A row of `table` names the room being deleted.
QString named(const QString& table)
{
    return "EXISTS (SELECT 1 FROM " + table + " D WHERE D.ROOM_RECORD_ID = KX_ROOM_TABLE.ROOM_RECORD_ID)";
}

// Rows of `table` whose `column` no longer occurs in `owners`.
QString orphans(const QString& table, const QString& column, const QString& owners)
{
    return "DELETE FROM " + table + " WHERE " + column + " NOT IN (SELECT " + column + " FROM " + owners + ")";
}

}  // namespace

QList<DeleteRefusal> RoomDeleteRefusals()
{
    return {
        {.condition = "EXISTS (SELECT 1 FROM KX_ROOM_STATUS_TABLE S WHERE S.ROOM_STATUS = KX_ROOM_TABLE.STATUS AND "
                      "S.STATUS_TYPE = '" +
                      kFinalStatusType + "')",
         .message = [] { return QStringLiteral("该物业的状态类别已经被其他用户修改成 完成状态，不能被删除"); }},
        {.condition = named("KX_CLIENT_OUGHT_MONEY_TABLE"),
         .message = [] { return QStringLiteral("有该物业的应收费用，该物业不能删除"); }},
        {.condition = named("KX_CLIENT_PAY_MASTER_TABLE"),
         .message = [] { return QStringLiteral("有该物业的收费记录，该物业不能删除"); }},
        {.condition = named("KX_CLIENT_DEMAND_TABLE"),
         .message = [] { return "有该客户的" + GDemandTitle + "资料,不能删除该客户资料"; }},
        {.condition = named("KX_CLIENT_TRUCK_TABLE"),
         .message = [] { return "有该客户的" + GTruckTitle + "资料,不能删除该客户资料"; }},
    };
}

QList<DeleteCascade> RoomDeleteCascades()
{
    const auto roomFailure = [](const QString& what) { return [what] { return "该" + GRoomWord + what; }; };
    const auto familyFailure = [](const QString& what) { return [what] { return "该" + GFamilyTitle + what; }; };
    return {
        {.sql = "DELETE FROM KX_CLIENT_FAMILY_TABLE WHERE ROOM_RECORD_ID = ?",
         .failure = [] { return "该" + GRoomWord + "的" + GFamilyTitle + "删除过程发生错误"; }},
        {.sql = orphans("KX_FAMILY_MASTER_FILE_TABLE", "FAMILY_RECORD_ID", "KX_CLIENT_FAMILY_TABLE"), .keyed = false,
         .failure = familyFailure("的电子文档记录删除过程发生错误")},
        {.sql = orphans("KX_FAMILY_DETAIL_FILE_TABLE", "FILE_RECORD_ID", "KX_FAMILY_MASTER_FILE_TABLE"), .keyed = false,
         .failure = familyFailure("的电子文档记录删除过程发生错误")},
        {.sql = orphans("KX_FAMILY_MASTER_PICTURE_TABLE", "FAMILY_RECORD_ID", "KX_CLIENT_FAMILY_TABLE"), .keyed = false,
         .failure = familyFailure("的图片记录删除过程发生错误")},
        {.sql = orphans("KX_FAMILY_DETAIL_PICTURE_TABLE", "PICTURE_RECORD_ID", "KX_FAMILY_MASTER_PICTURE_TABLE"),
         .keyed = false, .failure = familyFailure("的图片记录删除过程发生错误")},
        {.sql = orphans("KX_ROOM_DETAIL_FILE_TABLE", "FILE_RECORD_ID", "KX_ROOM_MASTER_FILE_TABLE"), .keyed = false,
         .failure = roomFailure("的电子文档记录删除过程发生错误")},
        {.sql = orphans("KX_ROOM_DETAIL_PICTURE_TABLE", "PICTURE_RECORD_ID", "KX_ROOM_MASTER_PICTURE_TABLE"),
         .keyed = false, .failure = roomFailure("的图片文件记录删除过程发生错误")},
        {.sql = "DELETE FROM KX_ROOM_NOTE_TABLE WHERE ROOM_RECORD_ID = ?", .failure = roomFailure("的说明删除过程发生错误")},
        {.sql = "DELETE FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = ?",
         .failure = roomFailure("的固定收费项目删除过程发生错误")},
    };
}
