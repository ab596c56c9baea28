#include "complaints/ComplaintKind.h"

#include "complaints/ComplaintDocuments.h"

namespace {

KindSpec makeComplaintKind()
{
    KindSpec kind = RoomRecordKind({.prefix = "TRUCK",
                                    .formWord = "Truck",
                                    .title = "物业投诉",
                                    .numberingOption = "物业投诉编号",
                                    .titleTarget = "TruckTitle",
                                    .hintAt = {147, 218},
                                    .pairs = {{{"TRUCK_DATE_TIME", "TRUCK_DATE", "TRUCK_TIME"},
                                               {"FINISH_DATE_TIME", "FINISH_DATE", "FINISH_TIME"}}}});
    // A complaint is kept with the time it was made, whatever the design.
    kind.requiredColumns = {"TRUCK_DATE_TIME"};
    // The one seed of every complaint list, with its two sort choices.
    kind.defaultDesign = {
        DesignRow(1, "TRUCK_ID", "投诉编号", "String", "T", 20, 13, "是"),
        DesignRow(2, "TRUCK_DATE_TIME", "投诉时间", "String", "D", 17, 17, "是"),
        DesignRow(3, "TRUCK_TEXT_FIELD1", "投诉原因", "String", "T", 50, 40),
        DesignRow(5, "TRUCK_TEXT_FIELD2", "处理结果", "String", "T", 50, 40),
        DesignRow(33, "TRUCK_TEXT_NOTE", "备注", "String", "T", 160, 80),
    };
    kind.attachments = {ComplaintDocumentSpec};
    return kind;
}

}  // namespace

const KindSpec& ComplaintKind()
{
    static const KindSpec kind = makeComplaintKind();
    return kind;
}
