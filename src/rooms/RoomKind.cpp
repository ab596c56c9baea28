/*
 * Describes rooms to the shared record-kind code: one KindSpec names the table, key, owning
 * project, field slots, captions, windows and delete rules. RoomKind builds it once, and the field
 * layout and the first-run setup both read it from there. Two starter field sets stand beside it;
 * the rental one also serves as the kind's default design. WriteFirstRunRoomFieldSet stores the
 * chosen set, and LayOutRoomFields places whatever definitions the database then holds.
 */
#include "rooms/RoomKind.h"

#include "component/kind/DesignSeeding.h"
#include "component/kind/KindSql.h"
#include "foundation/Dialect.h"
#include "rooms/RoomAttachmentKinds.h"
#include "rooms/RoomDeleteRules.h"

namespace {

// The rental set. The first number of a row is its slot: 1, 2 and 21 carry the same columns as the
// fixed slots in makeRoomKind and must stay in step with them. Slot 3 and slots 14 to 20 have no
// row here.
const QList<UserFieldDefinition>& rentalRows()
{
    static const QList<UserFieldDefinition> rows{
        DesignRow(1, "ROOM_ID", "房号", "String", "T", 50, 10),
        DesignRow(2, "CLIENT_NAME", "租户名称", "String", "T", 50, 20),
        DesignRow(4, "ROOM_TEXT_FIELD1", "物业类型", "String", "DT", 10, 10),
        DesignRow(5, "ROOM_BUILD_AREA", "建筑面积", "Float", "T", 0, 10),
        DesignRow(6, "ROOM_INSIDE_AREA", "套内面积", "Float", "T", 0, 10),
        DesignRow(7, "ROOM_PUBLIC_AREA", "公摊面积", "Float", "T", 0, 10),
        DesignRow(8, "ROOM_TEXT_FIELD2", "租金", "String", "DT", 10, 10),
        DesignRow(9, "ROOM_TEXT_FIELD3", "合同编号", "String", "T", 50, 20),
        DesignRow(10, "ROOM_DATE_FIELD1", "合同起日", "Date", "D", 0, 10),
        DesignRow(11, "ROOM_DATE_FIELD2", "合同止日", "Date", "D", 0, 10),
        DesignRow(12, "ROOM_TEXT_FIELD4", "联系电话", "String", "T", 50, 20),
        DesignRow(13, "ROOM_TEXT_FIELD11", "联系地址", "String", "T", 160, 80),
        DesignRow(21, "ROOM_TEXT_NOTE", "备注", "String", "T", 160, 80),
    };
    return rows;
}

// The general set uses the same generic columns with other meanings: ROOM_TEXT_FIELD2 is the title
// status here but the rent in the rental set, and ROOM_DATE_FIELD1 is the move-in date instead of
// the contract's start. Code that reads such a column must therefore take its meaning from the
// stored definitions, not from the column name.
const QList<UserFieldDefinition>& generalRows()
{
    static const QList<UserFieldDefinition> rows{
        DesignRow(1, "ROOM_ID", "房号", "String", "T", 50, 10),
        DesignRow(2, "CLIENT_NAME", "住户名称", "String", "T", 50, 20),
        DesignRow(4, "ROOM_TEXT_FIELD1", "物业类型", "String", "DT", 10, 10),
        DesignRow(5, "ROOM_BUILD_AREA", "建筑面积", "Float", "T", 0, 10),
        DesignRow(6, "ROOM_INSIDE_AREA", "套内面积", "Float", "T", 0, 10),
        DesignRow(7, "ROOM_PUBLIC_AREA", "公摊面积", "Float", "T", 0, 10),
        DesignRow(8, "ROOM_TEXT_FIELD2", "产权状况", "String", "DT", 10, 10),
        DesignRow(9, "ROOM_DATE_FIELD1", "入住日期", "Date", "D", 0, 10),
        DesignRow(10, "ROOM_TEXT_FIELD4", "联系电话", "String", "T", 50, 20),
        DesignRow(11, "ROOM_TEXT_FIELD11", "联系地址", "String", "T", 160, 80),
        DesignRow(21, "ROOM_TEXT_NOTE", "备注", "String", "T", 160, 80),
    };
    return rows;
}

// Fills the description from top to bottom. The pool entries build on kind.prefix, so the prefix
// has to be set before them.
KindSpec makeRoomKind()
{
    KindSpec kind;
    kind.prefix = "ROOM";
    kind.recordTable = "KX_ROOM_TABLE";
    kind.keyColumns = {"ROOM_RECORD_ID"};
    kind.generatedKey = "ROOM_RECORD_ID";
    // A room belongs to a project through ROOM_TYPE_ID; the message is for the case that no
    // project node is chosen.
    kind.owner = {.kind = OwnerKind::Project,
                  .column = "ROOM_TYPE_ID",
                  .joinedTable = "KX_ROOM_TYPE_TABLE",
                  .joinedColumns = {"ROOM_TYPE_NAME"},
                  .headingRule = "project path",
                  .missingMessage = "必须选择一个物业项目节点"};
    kind.definitionTable = "SYS_ROOM_FIELD_TABLE";
    // The highest slot number, which is also the note's fixed slot; the starter rows stay within
    // it.
    kind.slotCount = 21;
    kind.fixedSlots = {
        {.slot = 1, .column = "ROOM_ID", .storedOrder = 1, .role = FixedRole::NumberBox, .labelCaption = "档案编号",
         .control = "KXDBEdit41"},
        {.slot = 2, .column = "CLIENT_NAME", .storedOrder = 2, .role = FixedRole::PlacedAsText,
         .labelCaption = "档案名称", .control = "KXDBEdit_CLIENT_NAME"},
        {.slot = 21, .column = "ROOM_TEXT_NOTE", .storedOrder = 21, .role = FixedRole::Note,
         .control = "KXDBEdit_ROOM_TEXT_NOTE"}};
    // In the slot dialog's order of items.
    kind.pool = GenericPoolEntries(kind.prefix, 12, 10, 4, 6);
    kind.pool << RecordNumberPoolEntry("ROOM_ID") << AreaPoolEntry("ROOM_BUILD_AREA", "建筑面积")
              << AreaPoolEntry("ROOM_INSIDE_AREA", "套内面积") << AreaPoolEntry("ROOM_PUBLIC_AREA", "公摊面积")
              << NamePoolEntry("CLIENT_NAME", 20, 20, 30) << NotePoolEntry("ROOM_TEXT_NOTE", 255);
    kind.defaultDesign = rentalRows();
    // Slots 1, 2 and 21 are the fixed ones, and their captions differ by place: these are for an
    // empty design, while the designer has its own for slots 1 and 2.
    kind.emptyDesignCaptions = {{1, "资料编号"}, {2, "资料名称"}, {21, "备注"}};
    kind.designerCaptions = {{1, "房号"}, {2, "租户名称"}};
    // The hint names the lengths the starter rows use: 160 for ROOM_TEXT_FIELD11 and the note, 50
    // for the other plain text fields.
    kind.designer = {.caption = "物业资料字段设置窗口",
                     .size = {809, 230},
                     .hint = "字符字段11、字符字段12和备注字段可以输入160英文字符,其他字符字段可以输入50个英文字符",
                     .hintAt = {153, 138},
                     .sortFlagVisible = false};
    kind.title = "物业";
    kind.editorCaption = "物业资料录入编辑窗口";
    // The default order uses the alias A and equals the ORDER BY that BuildRoomListStatement
    // writes, so a change to one needs the same change in the other. The layout table is named
    // again in designLayoutTables and in the first-run list below.
    kind.windows = {{.formClass = "TRoomForm",
                     .layoutTable = "SYS_ROOM_DBGRID_TABLE",
                     .formName = "RoomForm",
                     .printIndex = "RoomForm",
                     .printTable = "SYS_PRINT_ROOM_TABLE",
                     .defaultOrder = "A.ROOM_ORDER, A.ROOM_ID"}};
    kind.designLayoutTables = {"SYS_ROOM_DBGRID_TABLE"};
    kind.messages.staleStatus = "该物业的状态类别已经被其他用户修改成 完成状态，不能保存您修改后的数据";
    kind.messages.staleAuditHead = "该房产的状态已经被其他用户审核成 ";
    kind.attachments = {RoomDocumentSpec, RoomPictureSpec};
    kind.documentsHeading = "ROOM_ID";
    kind.deleteRefusals = RoomDeleteRefusals();
    kind.deleteCascades = RoomOrphanCleanUps();
    return kind;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid and the
// delete rules are collected only once.
const KindSpec& RoomKind()
{
    static const KindSpec kind = makeRoomKind();
    return kind;
}

// Any value other than General yields the rental rows. The reference points to a static list, so
// callers may keep it.
const QList<UserFieldDefinition>& RoomFieldSetRows(RoomFieldSet set)
{
    return set == RoomFieldSet::General ? generalRows() : rentalRows();
}

void WriteFirstRunRoomFieldSet(RoomFieldSet set, const QString& databaseName)
{
    // The list reaches beyond the room grids to charge, payment and employee grids. A further grid
    // that must lose its stored layouts in the first run has to be added here.
    static const char* const layouts[] = {
        "SYS_CHARGE_ITEM_DBGRID_TABLE",      "SYS_CLIENT_OUGHT_TABLE",
        "SYS_CLIENT_PAY_DETAIL_TABLE",       "SYS_CLIENT_PAY_TABLE",
        "SYS_EMPLOYEE_DBGRID_TABLE",         "SYS_ROOM_CHARGE_ITEM_TABLE",
        "SYS_ROOM_DBGRID_TABLE",             "SYS_SELECT_CHARGE_ITEM_FILE_TABLE",
        "SYS_SELECT_CHARGE_ITEM_NAME_TABLE", "SYS_SELECT_CHARGE_ITEM_PICTURE_TABLE",
        "SYS_SELECT_EMPLOYEE_FILE_TABLE",    "SYS_SELECT_EMPLOYEE_PICTURE_TABLE",
        "SYS_SELECT_ROOM_CHARGE_ITEM_TABLE", "SYS_SELECT_ROOM_FILE_TABLE",
        "SYS_SELECT_ROOM_PICTURE_TABLE",     "SYS_SHOW_CLIENT_PAY_TABLE",
        "SYS_SUM_CLIENT_PAY_BILL_TABLE"};
    SqlTransaction transaction(databaseName);
    // The statement has no WHERE, so it takes the rows of all users. The name is joined into the
    // text because SQL cannot bind a table name as a parameter.
    for (const char* table : layouts)
        ExecBound(databaseName, "DELETE FROM " + CheckedTable(table, "USE_ID"));
    WriteDesignIfEmpty(RoomKind(), RoomFieldSetRows(set), databaseName);
    transaction.commit();
}

// The definitions are read anew on each call, so a changed design shows at the next layout without
// any cache to clear.
LayoutPlan LayOutRoomFields(LayoutMode mode, const QString& databaseName)
{
    return placeFields(RoomKind(), ReadUserFieldDefinitions(RoomKind(), databaseName), mode);
}
