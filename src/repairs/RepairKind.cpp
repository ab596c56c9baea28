/*
 * Builds the description of repair requests that the repair windows share. makeRepairKind fills
 * the general room-record kind with the repair fields, default columns and documents; RepairKind()
 * keeps the one result.
 */
#include "repairs/RepairKind.h"

#include "repairs/RepairDocuments.h"

namespace {

KindSpec makeRepairKind()
{
    // Each pair names the combined date-and-time field first, then its separate date and time
    // fields.
    KindSpec kind = RoomRecordKind({.prefix = "DEMAND",
                                    .formWord = "Demand",
                                    .title = "物业报修",
                                    .numberingOption = "物业报修编号",
                                    .titleTarget = "DemandTitle",
                                    .hintAt = {147, 206},
                                    .pairs = {{{"DEMAND_DATE_TIME", "DEMAND_DATE", "DEMAND_TIME"},
                                               {"TRANSACT_DATE_TIME", "TRANSACT_DATE", "TRANSACT_TIME"}}}});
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
    // Stores the function, not its result, so workstation and title are read when the documents
    // are used.
    kind.attachments = {RepairDocumentSpec};
    return kind;
}

}  // namespace

const KindSpec& RepairKind()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const KindSpec kind = makeRepairKind();
    return kind;
}
