#include "component/kind/RoomRecordKind.h"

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
    kind.owner = {OwnerKind::Room,
                  "ROOM_RECORD_ID",
                  "KX_ROOM_TABLE",
                  {"ROOM_TYPE_ID", "ROOM_ID", "CLIENT_NAME", "ROOM_ORDER", "ROOM_ADD"},
                  "CLIENT_ROOM_ADD",
                  "必须选择一个物业",
                  "物业选择",
                  "物业资料"};
    kind.hasStatus = true;
    kind.documentsHeading = p + "_ID";
    kind.definitionTable = "SYS_CLIENT_" + p + "_FIELD_TABLE";
    kind.slotCount = 33;
    kind.fixedSlots = {{1, p + "_ID", 1, FixedRole::NumberBox, "档案编号", "KXDBEdit41"},
                       {33, p + "_TEXT_NOTE", 33, FixedRole::Note, {}, "KXDBEdit_" + p + "_TEXT_NOTE"}};
    kind.pool = GenericPoolEntries(p, 12, 10, 2, 6);
    const char* const pairItems[] = {"1时间字段", "2时间字段"};
    for (size_t i = 0; i < names.pairs.size(); ++i)
        kind.pool << PairPoolEntry(names.pairs[i][0], pairItems[i], names.pairs[i][1], names.pairs[i][2]);
    kind.pool << RecordNumberPoolEntry(p + "_ID") << NotePoolEntry(p + "_TEXT_NOTE");
    kind.dateControlStem = "KXDBComboEdit";
    kind.title = names.title;
    kind.designer = {kind.title + "字段设置窗口", {809, 304},
                     "备注字段、字符字段11 和字符字段12 可以输入160英文字符,其他字符字段可以输入50个英文字符",
                     names.hintAt, names.titleTarget, true, true};
    kind.editorCaption = kind.title + "资料录入编辑窗口";
    kind.messages.emptyListEdit = "没有" + kind.title + "资料";
    const QString word = names.formWord;
    const QString printTable = "SYS_PRINT_CLIENT_" + p + "_TABLE";
    // Listed by the record's date, the first pair's stored column, then its number.
    const QString byDate = "A." + names.pairs[0][1] + ",A." + p + "_ID";
    kind.windows = {
        {"TClient" + word + "Form", "SYS_CLIENT_" + p + "_TABLE", "Client" + word + "Form", "Client" + word + "Form",
         printTable, "物业地址", "B.ROOM_ORDER,B.ROOM_ID,A." + p + "_ID", byDate, "N"},
        {"TSelectClient" + word + "Form", "SYS_SELECT_CLIENT_" + p + "_TABLE", "SelectClient" + word + "Form",
         "SelectClient" + word + "Form", printTable, {}, {}, byDate, "M"},
        {"TClient" + word + "QueryForm", "SYS_CLIENT_" + p + "_QUERY_TABLE", "Client" + word + "QueryForm",
         "Client" + word + "QueryForm", printTable, {}, {}, "B.ROOM_ORDER,B.ROOM_ID", "M"},
    };
    for (const KindWindow& w : kind.windows)
        kind.designLayoutTables << w.layoutTable;
    return kind;
}
