/*
 * Builds the parking space description once, on first use, and shares it for the rest of the
 * session. Inside this code it can be changed, so that a rename can rewrite its title texts; other
 * code gets it as const. ParkingKind() does not compare titles itself: a rename reaches the
 * description only when followTitle is called. The column hook runs later, each time a plan is
 * prepared for a window.
 */
#include "parking/ParkingKind.h"

#include "component/kind/KindColumns.h"
#include "component/kind/KindColumnVariants.h"
#include "foundation/SessionCaptions.h"
#include "parking/ParkingDocuments.h"

namespace {

// Declared ahead because the followTitle callback in makeParkingKind calls it, while its own body
// needs makeParkingKind.
KindSpec& parkingKind();

KindSpec makeParkingKind()
{
    KindSpec kind;
    kind.prefix = "PARKING_SPACE";
    kind.recordTable = "KX_CLIENT_PARKING_SPACE_TABLE";
    kind.keyColumns = {"PARKING_SPACE_RECORD_ID"};
    kind.generatedKey = "PARKING_SPACE_RECORD_ID";
    kind.keyPrefix = "A";
    kind.keyWithWorkstation = true;
    // A space belongs directly to a first-level project; the owner's room only supplies an address
    // text and is no part of the key.
    kind.owner = {.kind = OwnerKind::FirstLevelProject,
                  .column = "ROOM_TYPE_ID",
                  .joinedTable = "KX_ROOM_TYPE_TABLE",
                  .joinedColumns = {"ROOM_TYPE_NAME", "ORDER_ID"},
                  .headingRule = "ROOM_TYPE_NAME",
                  .missingMessage = "必须选择一个物业项目",
                  .pickerCaption = "物业选择"};
    kind.hasStatus = true;
    kind.definitionTable = "SYS_CLIENT_PARKING_SPACE_FIELD_TABLE";
    kind.slotCount = 33;
    // Both fixed slots also appear in the default design with the same numbers and columns; slot
    // 33 is the last one allowed by slotCount.
    kind.fixedSlots = {{.slot = 1, .column = "PARKING_SPACE_ID", .storedOrder = 1, .role = FixedRole::NumberBox,
                        .labelCaption = "档案编号", .control = "KXDBEdit41"},
                       {.slot = 33, .column = "PARKING_SPACE_TEXT_NOTE", .storedOrder = 33, .role = FixedRole::Note,
                        .control = "KXDBEdit_PARKING_SPACE_TEXT_NOTE"}};
    // In the slot dialog's order of items; texts 11 and 12 hold 160 bytes.
    kind.pool = GenericPoolEntries(kind.prefix, 12, 10, 2, 6);
    // Added after the generic entries, as the order here is the order the dialog offers. A pair
    // stands for two stored columns under one name: PARKING_SPACE_START_DATE_TIME covers
    // PARKING_SPACE_START_DATE and PARKING_SPACE_START_TIME.
    kind.pool << PairPoolEntry("PARKING_SPACE_START_DATE_TIME", "1时间字段", "PARKING_SPACE_START_DATE",
                               "PARKING_SPACE_START_TIME")
              << PairPoolEntry("PARKING_SPACE_END_DATE_TIME", "2时间字段", "PARKING_SPACE_END_DATE",
                               "PARKING_SPACE_END_TIME")
              << RecordNumberPoolEntry("PARKING_SPACE_ID") << RoomAddressPoolEntry("PARKING_SPACE_ROOM_ADD", 160)
              << NotePoolEntry("PARKING_SPACE_TEXT_NOTE");
    // Slots 8 to 32 start without a row. The address row holds 160, matching the width given to
    // its pool entry above.
    kind.defaultDesign = {
        DesignRow(1, "PARKING_SPACE_ID", "车位号", "String", "T", 20, 13, "是"),
        DesignRow(2, "PARKING_SPACE_TEXT_FIELD1", "车位位置", "String", "DT", 50, 20, "是"),
        DesignRow(3, "PARKING_SPACE_TEXT_FIELD2", "车牌号", "String", "T", 50, 10, "是"),
        DesignRow(4, "PARKING_SPACE_TEXT_FIELD3", "车身颜色", "String", "DT", 50, 10, "是"),
        DesignRow(5, "PARKING_SPACE_TEXT_FIELD4", "车主姓名", "String", "T", 50, 10, "是"),
        DesignRow(6, "PARKING_SPACE_TEXT_FIELD5", "联系电话", "String", "T", 50, 10, "是"),
        DesignRow(7, "PARKING_SPACE_ROOM_ADD", "物业位置", "String", "DT", 160, 60),
        DesignRow(33, "PARKING_SPACE_TEXT_NOTE", "备注", "String", "T", 160, 80),
    };
    kind.dateControlStem = "KXDBComboEdit";
    kind.designer = {.size = {809, 304},
                     .hint = "备注字段、字符字段11 和字符字段12 可以输入160英文字符,其他字符字段可以输入50个英文字符",
                     .hintAt = {44, 206},
                     .titleTarget = "ParkingSpaceTitle",
                     .previewsWithoutPrefix = true};
    kind.windows = {{.formClass = "TClientParkingSpaceForm",
                     .layoutTable = "SYS_CLIENT_PARKING_SPACE_TABLE",
                     .formName = "ClientParkingSpaceForm",
                     .printIndex = "ClientParkingSpaceForm",
                     .printTable = "SYS_PRINT_CLIENT_PARKING_SPACE_TABLE",
                     .defaultOrder = "A.PARKING_SPACE_START_DATE,A.PARKING_SPACE_ID"}};
    kind.designLayoutTables = {"SYS_CLIENT_PARKING_SPACE_TABLE"};
    // The function is stored, not its result, so the documents' title is read when a spec is asked
    // for.
    kind.attachments = {ParkingDocumentSpec};
    kind.documentsHeading = "PARKING_SPACE_ID";
    // The project is found by, not shown.
    kind.ownColumns = [](ColumnVariant variant, ColumnPlan& plan) {
        // Only the module list hides the project; any other variant keeps its owner columns as
        // planned.
        if (variant != ColumnVariant::Module)
            return;
        // Taken by reference because the entry is changed in place. It stays in the plan, hidden
        // and unprinted, so that the find can still use it.
        for (ColumnEntry& e : plan.owner) {
            if (e.field.FieldName == "ROOM_TYPE_NAME") {
                e.field.Visible = false;
                e.print = false;
            }
        }
    };
    // The texts made from the module title follow a rename.
    kind.followTitle = [] { TakeModuleTitle(parkingKind(), GParkingSpaceTitle); };
    // Works on the local object because the shared one does not exist yet. The callback above must
    // look up parkingKind() when it runs: a captured reference to this local would dangle after
    // the return, and calling the callback here would re-enter the static's initialisation.
    TakeModuleTitle(kind, GParkingSpaceTitle);
    return kind;
}

KindSpec& parkingKind()
{
    // Initialised on the first call only; later calls return the same object, including any title
    // taken since.
    static KindSpec kind = makeParkingKind();
    return kind;
}

}  // namespace

const KindSpec& ParkingKind() { return parkingKind(); }
