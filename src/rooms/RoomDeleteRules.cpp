#include "rooms/RoomDeleteRules.h"

#include "foundation/SessionCaptions.h"
#include "rooms/RoomStatusTypes.h"

namespace {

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
    };
}

QList<DeleteCascade> RoomOrphanCleanUps()
{
    const auto roomFailure = [](const QString& what) { return [what] { return "该" + GRoomWord + what; }; };
    const auto familyFailure = [](const QString& what) { return [what] { return "该" + GFamilyTitle + what; }; };
    return {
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
    };
}
