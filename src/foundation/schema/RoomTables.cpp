// Property projects, rooms and their statuses, notes, room import, room map and year-end copies.
#include "foundation/schema/TableGroups.h"

#include "foundation/SessionCaptions.h"

namespace schema {

// Returns the room group as plain values. Its owners may stand later in the list or in another
// group, as the status table and SYS_USER_TABLE do, because catalogue() resolves them only after
// all groups are joined. The cascade message for room notes is a lambda so that GRoomWord is read
// when the message is needed, not when the catalogue is built. The year-end room type table is
// written out here instead of being derived with CopyOf, so a column added to KX_ROOM_TYPE_TABLE
// doesn't reach it by itself and has to be added in both places.
QList<TableDef> RoomTables()
{
    // A room stores the status text itself, not ROOM_STATUS_ID. Because the column is called
    // STATUS in the room and ROOM_STATUS in its owner, that ownedBy() needs a third argument with
    // the owner's column. Both are ten wide, and widening only the owner's would allow statuses
    // that a room can't hold. The room's twelve text fields come from a range of ten at width 50
    // plus two single ones at 160. In the import display table TEXT_FIELD1 stands apart from the
    // range 2 to 16 because it is the key and may not be null.
    return {
        Table("KX_ROOM_TYPE_TABLE")
            .notNull("ROOM_TYPE_ID", Varchar(16))
            .notNull("ROOM_TYPE_NAME", Varchar(50))
            .notNull("PRIOR_ID", Varchar(16))
            .column("ORDER_ID", Integer)
            .column("NOTE", Varchar(40))
            .audit()
            .key({"ROOM_TYPE_ID"})
            .index({"PRIOR_ID"}),
        Table("KX_ROOM_TABLE")
            .ownedBy("KX_ROOM_TYPE_TABLE", {"ROOM_TYPE_ID"})
            // A room names its status; the status is renamed or deleted only after the rooms
            // being put into it are written, and they see the change.
            .ownedBy("KX_ROOM_STATUS_TABLE", {"STATUS"}, {"ROOM_STATUS"})
            .refusing("有该物业状态的物业记录，不能删除该物业状态")
            .notNull("ROOM_RECORD_ID", Varchar(16))
            .notNull("ROOM_TYPE_ID", Varchar(16))
            .column("ROOM_ID", Varchar(20))
            .column("CLIENT_NAME", Varchar(30))
            .column("ROOM_ORDER", Varchar(20))
            .column("ROOM_BUILD_AREA", Numeric(24, 4))
            .column("ROOM_INSIDE_AREA", Numeric(24, 4))
            .column("ROOM_PUBLIC_AREA", Numeric(24, 4))
            .columns("ROOM_DATE_FIELD", 1, 4, DateTime)
            .columns("ROOM_TEXT_FIELD", 1, 10, Varchar(50))
            .column("ROOM_TEXT_FIELD11", Varchar(160))
            .column("ROOM_TEXT_FIELD12", Varchar(160))
            .column("ROOM_TEXT_NOTE", Varchar(255))
            .columns("ROOM_NUMBER_FIELD", 1, 6, Numeric(20, 4))
            .column("CLIENT_PAY_SURPLUS", Money)
            .column("ROOM_ADD", Varchar(120))
            .column("STATUS", Varchar(10))
            .verification()
            .audit()
            .key({"ROOM_RECORD_ID"})
            .index({"ROOM_TYPE_ID"}),
        Table("KX_ROOM_STATUS_TABLE")
            .notNull("ROOM_STATUS_ID", Varchar(16))
            .notNull("ROOM_STATUS", Varchar(10))
            .column("STATUS_TYPE", Varchar(10))
            .column("STATUS_COLOR", Varchar(12))
            .column("STATUS_ORDER", Integer)
            .column("NOTE", Varchar(60))
            .audit()
            .key({"ROOM_STATUS_ID", "ROOM_STATUS"})
            .seed({"ROOM_STATUS_ID", "ROOM_STATUS", "STATUS_TYPE", "STATUS_COLOR", "STATUS_ORDER"},
                  {{"SS2007000001", "未审核", "初始状态", "$00F0FFE1", 1},
                   {"SS2007000002", "未出租", "中间状态", "$00F0FFE1", 2},
                   {"SS2007000003", "已出租", "完成状态", "", 3},
                   {"SS2007000004", "已入住", "完成状态", "", 4}}),
        Table("KX_ROOM_NOTE_TABLE")
            .ownedBy("KX_ROOM_TABLE", {"ROOM_RECORD_ID"})
            .cascading([] { return "该" + GRoomWord + "的说明删除过程发生错误"; })
            .notNull("ROOM_RECORD_ID", Varchar(60))
            .column("ROOM_NOTE", Image)
            .key({"ROOM_RECORD_ID"}),
        Table("SYS_ROOM_PICTURE_TABLE")
            .ownedBy("SYS_USER_TABLE", {"USE_ID"})
            .cascading()
            .notNull("USE_ID", Varchar(16))
            .column("COL_COUNT", Integer)
            .column("COL_WIDTH", Integer)
            .key({"USE_ID"}),
        Table("KX_INTO_ROOM_FIELD_TABLE")
            .notNull("TABLE_FIELD_NAME", Varchar(30))
            .notNull("EXCEL_FIELD_NAME", Varchar(30))
            .column("FIELD_ORDER", Integer)
            .key({"TABLE_FIELD_NAME"}),
        Table("KX_INTO_ROOM_SHOW_TABLE")
            .notNull("TEXT_FIELD1", Varchar(50))
            .columns("TEXT_FIELD", 2, 16, Varchar(50))
            .column("TEXT_FIELD17", Varchar(160))
            .column("TEXT_FIELD18", Varchar(160))
            .audit()
            .key({"TEXT_FIELD1"}),
        Table("KX_YEAR_ROOM_TYPE_TABLE")
            .notNull("ROOM_TYPE_ID", Varchar(16))
            .notNull("ROOM_TYPE_NAME", Varchar(50))
            .notNull("PRIOR_ID", Varchar(16))
            .column("ORDER_ID", Integer)
            .column("NOTE", Varchar(40))
            .audit()
            .key({"ROOM_TYPE_ID"})
            .index({"PRIOR_ID"}),
        Table("KX_YEAR_ROOM_TABLE")
            .notNull("ROOM_TYPE_ID", Varchar(16))
            .notNull("ROOM_RECORD_ID", Varchar(16))
            .notNull("ROOM_ID", Varchar(20))
            .column("ROOM_ORDER", Varchar(20))
            .column("ROOM_ADD", Varchar(120))
            .key({"ROOM_TYPE_ID"}),
    };
}

}  // namespace schema
