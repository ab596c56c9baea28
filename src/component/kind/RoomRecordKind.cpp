/*
 * Expands a handful of names into the full description of a room record kind. Tables and the
 * kind's own columns are built from the prefix, window classes and form names from the form word,
 * captions from the title. The parts are filled in sequence because later ones read earlier ones:
 * the captions read the title, and the list of design tables reads the finished windows.
 */
#include "component/kind/RoomRecordKind.h"

// Both pairs must be filled in by the caller: a pool entry is made for each of them without a
// check for empty names, and the first pair's date column leads the default order.
KindSpec RoomRecordKind(const RoomRecordNames& names)
{
    const QString p = names.prefix;
    KindSpec kind;
    kind.prefix = p;
    kind.recordTable = "KX_CLIENT_" + p + "_TABLE";
    kind.keyColumns = {p + "_RECORD_ID"};
    kind.generatedKey = p + "_RECORD_ID";
    kind.keyPrefix = "A";
    kind.keyWithWorkstation = true;
    kind.numbering.option = names.numberingOption;
    kind.owner = {.kind = OwnerKind::Room,
                  .column = "ROOM_RECORD_ID",
                  .joinedTable = "KX_ROOM_TABLE",
                  .joinedColumns = {"ROOM_TYPE_ID", "ROOM_ID", "CLIENT_NAME", "ROOM_ORDER", "ROOM_ADD"},
                  .headingRule = "CLIENT_ROOM_ADD",
                  .missingMessage = "必须选择一个物业",
                  .pickerCaption = "物业选择",
                  .cardCaption = "物业资料"};
    kind.hasStatus = true;
    kind.documentsHeading = p + "_ID";
    kind.definitionTable = "SYS_CLIENT_" + p + "_FIELD_TABLE";
    kind.slotCount = 33;
    kind.fixedSlots = {{.slot = 1, .column = p + "_ID", .storedOrder = 1, .role = FixedRole::NumberBox,
                        .labelCaption = "档案编号", .control = "KXDBEdit41"},
                       {.slot = 33, .column = p + "_TEXT_NOTE", .storedOrder = 33, .role = FixedRole::Note,
                        .control = "KXDBEdit_" + p + "_TEXT_NOTE"}};
    kind.pool = GenericPoolEntries(p, 12, 10, 2, 6);
    // One text for each pair, matched by index; a longer pairs array would read past its end.
    const char* const pairItems[] = {"1时间字段", "2时间字段"};
    for (size_t i = 0; i < names.pairs.size(); ++i)
        kind.pool << PairPoolEntry(names.pairs[i][0], pairItems[i], names.pairs[i][1], names.pairs[i][2]);
    // The columns of the two fixed slots need pool entries too, because the slot dialog finds a
    // slot's text and locks through the pool entry of its column.
    kind.pool << RecordNumberPoolEntry(p + "_ID") << NotePoolEntry(p + "_TEXT_NOTE");
    kind.dateControlStem = "KXDBComboEdit";
    kind.title = names.title;
    kind.designer = {.caption = kind.title + "字段设置窗口",
                     .size = {809, 304},
                     .hint = "备注字段、字符字段11 和字符字段12 可以输入160英文字符,其他字符字段可以输入50个英文字符",
                     .hintAt = names.hintAt,
                     .titleTarget = names.titleTarget,
                     .previewsWithoutPrefix = true};
    kind.editorCaption = kind.title + "资料录入编辑窗口";
    kind.messages.emptyListEdit = "没有" + kind.title + "资料";
    const QString word = names.formWord;
    const QString printTable = "SYS_PRINT_CLIENT_" + p + "_TABLE";
    // Listed by the record's date, the first pair's stored column, then its number.
    const QString byDate = "A." + names.pairs[0][1] + ",A." + p + "_ID";
    // The positions must follow RoomRecordWindow: module window first, the room's window second,
    // statistics third. All three share one print table but have their own layout table.
    kind.windows = {
        {.formClass = "TClient" + word + "Form",
         .layoutTable = "SYS_CLIENT_" + p + "_TABLE",
         .formName = "Client" + word + "Form",
         .printIndex = "Client" + word + "Form",
         .printTable = printTable,
         .firstSortCaption = "物业地址",
         .firstSortOrder = "B.ROOM_ORDER,B.ROOM_ID,A." + p + "_ID",
         .defaultOrder = byDate,
         .numberedKeyPrefix = "N"},
        {.formClass = "TSelectClient" + word + "Form",
         .layoutTable = "SYS_SELECT_CLIENT_" + p + "_TABLE",
         .formName = "SelectClient" + word + "Form",
         .printIndex = "SelectClient" + word + "Form",
         .printTable = printTable,
         .defaultOrder = byDate,
         .numberedKeyPrefix = "M"},
        {.formClass = "TClient" + word + "QueryForm",
         .layoutTable = "SYS_CLIENT_" + p + "_QUERY_TABLE",
         .formName = "Client" + word + "QueryForm",
         .printIndex = "Client" + word + "QueryForm",
         .printTable = printTable,
         .defaultOrder = "B.ROOM_ORDER,B.ROOM_ID",
         .numberedKeyPrefix = "M"},
    };
    // Taken from the windows themselves, so a window added above brings its layout table along.
    for (const KindWindow& w : kind.windows)
        kind.designLayoutTables << w.layoutTable;
    return kind;
}
