#include "repairs/RepairKind.h"

#include "repairs/RepairDocuments.h"

namespace {

KindSpec makeRepairKind()
{
    KindSpec kind;
    kind.prefix = "DEMAND";
    kind.recordTable = "KX_CLIENT_DEMAND_TABLE";
    kind.keyColumns = {"DEMAND_RECORD_ID"};
    kind.generatedKey = "DEMAND_RECORD_ID";
    kind.keyPrefix = "A";
    kind.keyWithWorkstation = true;
    kind.numbering.option = "物业报修编号";
    kind.owner = {OwnerKind::Room,
                  "ROOM_RECORD_ID",
                  "KX_ROOM_TABLE",
                  {"ROOM_TYPE_ID", "ROOM_ID", "CLIENT_NAME", "ROOM_ORDER", "ROOM_ADD"},
                  "CLIENT_ROOM_ADD",
                  "必须选择一个物业",
                  "物业选择",
                  "物业资料"};
    kind.hasStatus = true;
    kind.definitionTable = "SYS_CLIENT_DEMAND_FIELD_TABLE";
    kind.slotCount = 33;
    kind.fixedSlots = {{1, "DEMAND_ID", 1, FixedRole::NumberBox, "档案编号", "KXDBEdit41"},
                       {33, "DEMAND_TEXT_NOTE", 33, FixedRole::Note, {}, "KXDBEdit_DEMAND_TEXT_NOTE"}};
    kind.pool = GenericPoolEntries(kind.prefix, 12, 10, 2, 6);
    kind.pool << PairPoolEntry("DEMAND_DATE_TIME", "1时间字段", "DEMAND_DATE", "DEMAND_TIME")
              << PairPoolEntry("TRANSACT_DATE_TIME", "2时间字段", "TRANSACT_DATE", "TRANSACT_TIME")
              << RecordNumberPoolEntry("DEMAND_ID") << NotePoolEntry("DEMAND_TEXT_NOTE");
    // The one seed of every repair list, with its two sort choices.
    kind.defaultDesign = {
        DesignRow(1, "DEMAND_ID", "报修编号", "String", "T", 20, 13, "是"),
        DesignRow(2, "DEMAND_DATE_TIME", "报修时间", "String", "D", 17, 17, "是"),
        DesignRow(3, "TRANSACT_DATE_TIME", "完工时间", "String", "D", 17, 17),
        DesignRow(4, "DEMAND_TEXT_FIELD1", "维修人员", "String", "DT", 50, 40),
        DesignRow(5, "DEMAND_TEXT_FIELD11", "保修内容", "String", "DT", 160, 60),
        DesignRow(9, "DEMAND_TEXT_FIELD12", "处理结果", "String", "DT", 160, 60),
        DesignRow(13, "DEMAND_NUMBER_FIELD1", "材料费用", "Float", "T", 10, 10),
        DesignRow(14, "DEMAND_NUMBER_FIELD2", "人工费用", "Float", "T", 10, 10),
        DesignRow(15, "DEMAND_NUMBER_FIELD3", "应收费用", "Float", "T", 10, 10),
        DesignRow(33, "DEMAND_TEXT_NOTE", "备注", "String", "T", 160, 80),
    };
    kind.dateControlStem = "KXDBComboEdit";
    kind.title = "物业报修";
    kind.designer = {kind.title + "字段设置窗口", {809, 304},
                     "备注字段、字符字段11 和字符字段12 可以输入160英文字符,其他字符字段可以输入50个英文字符",
                     {147, 206}, "DemandTitle", true, true};
    kind.editorCaption = kind.title + "资料录入编辑窗口";
    kind.messages.emptyListEdit = "没有" + kind.title + "资料";
    kind.attachments = {RepairDocumentSpec};
    kind.windows = {
        {"TClientDemandForm", "SYS_CLIENT_DEMAND_TABLE", "ClientDemandForm", "ClientDemandForm",
         "SYS_PRINT_CLIENT_DEMAND_TABLE", "物业地址", "B.ROOM_ORDER,B.ROOM_ID,A.DEMAND_ID", "A.DEMAND_DATE,A.DEMAND_ID",
         "N"},
        {"TSelectClientDemandForm", "SYS_SELECT_CLIENT_DEMAND_TABLE", "SelectClientDemandForm",
         "SelectClientDemandForm", "SYS_PRINT_CLIENT_DEMAND_TABLE", {}, {}, "A.DEMAND_DATE,A.DEMAND_ID", "M"},
        {"TClientDemandQueryForm", "SYS_CLIENT_DEMAND_QUERY_TABLE", "ClientDemandQueryForm", "ClientDemandQueryForm",
         "SYS_PRINT_CLIENT_DEMAND_TABLE", {}, {}, "B.ROOM_ORDER,B.ROOM_ID", "M"},
    };
    kind.designLayoutTables = {"SYS_CLIENT_DEMAND_TABLE", "SYS_SELECT_CLIENT_DEMAND_TABLE",
                               "SYS_CLIENT_DEMAND_QUERY_TABLE"};
    return kind;
}

}  // namespace

const KindSpec& RepairKind()
{
    static const KindSpec kind = makeRepairKind();
    return kind;
}
