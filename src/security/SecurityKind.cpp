/*
 * Describes security events as data that the shared list, editor and designer code can work from:
 * tables, keys, slots, default design, windows and documents. One KindSpec is built on first use
 * and kept for the life of the program. Outside code gets it read-only through SecurityKind, while
 * the title hook changes the same object in place when the module is renamed.
 */
#include "security/SecurityKind.h"

#include "foundation/SessionCaptions.h"
#include "foundation/SysOptions.h"
#include "security/SecurityDocuments.h"

namespace {

// Declared ahead because the title hook inside makeSecurityKind refers to it.
KindSpec& securityKind();

KindSpec makeSecurityKind()
{
    KindSpec kind;
    kind.prefix = "SECURITY";
    kind.recordTable = "KX_CLIENT_SECURITY_TABLE";
    kind.keyColumns = {"SECURITY_RECORD_ID"};
    kind.generatedKey = "SECURITY_RECORD_ID";
    kind.keyPrefix = "A";
    kind.keyWithWorkstation = true;
    kind.numbering.option = SysOption::SecurityNumbering;
    kind.owner = {.kind = OwnerKind::FirstLevelProject,
                  .column = "ROOM_TYPE_ID",
                  .joinedTable = "KX_ROOM_TYPE_TABLE",
                  .joinedColumns = {"ROOM_TYPE_NAME", "ORDER_ID"},
                  .headingRule = "ROOM_TYPE_NAME",
                  .missingMessage = "必须选择一个物业项目",
                  .pickerCaption = "物业选择"};
    kind.hasStatus = true;
    kind.definitionTable = "SYS_CLIENT_SECURITY_FIELD_TABLE";
    kind.slotCount = 33;
    // Slots 1 and 33, the first and last of slotCount, are tied to the event number and the note.
    // The default design places the same columns in the same slots.
    kind.fixedSlots = {{.slot = 1, .column = "SECURITY_ID", .storedOrder = 1, .role = FixedRole::NumberBox,
                        .labelCaption = "档案编号", .control = "KXDBEdit41"},
                       {.slot = 33, .column = "SECURITY_TEXT_NOTE", .storedOrder = 33, .role = FixedRole::Note,
                        .control = "KXDBEdit_SECURITY_TEXT_NOTE"}};
    // In the slot dialog's order of items; texts 9 to 12 hold 160 bytes.
    kind.pool = GenericPoolEntries(kind.prefix, 12, 8, 2, 6);
    // A pair entry is one choice in the pool but stands for two columns: SECURITY_START_DATE_TIME
    // covers SECURITY_START_DATE and SECURITY_START_TIME. The default design names the pair,
    // whereas the window's default order below must name a real column.
    kind.pool << PairPoolEntry("SECURITY_START_DATE_TIME", "1时间字段", "SECURITY_START_DATE", "SECURITY_START_TIME")
              << PairPoolEntry("SECURITY_END_DATE_TIME", "2时间字段", "SECURITY_END_DATE", "SECURITY_END_TIME")
              << RecordNumberPoolEntry("SECURITY_ID") << EmployeePoolEntry("SECURITY_EMPLOYEE_NAME", 50, 20, 50)
              << NotePoolEntry("SECURITY_TEXT_NOTE");
    // The first number of each row is its slot. Slots 6 to 8 and 10 to 32 have no default row, and
    // slot 9 carries SECURITY_TEXT_FIELD10, so slot number and field number need not agree.
    kind.defaultDesign = {
        DesignRow(1, "SECURITY_ID", "事件编号", "String", "T", 20, 13, "是"),
        DesignRow(2, "SECURITY_START_DATE_TIME", "事件时间", "String", "D", 17, 17, "是"),
        DesignRow(3, "SECURITY_END_DATE_TIME", "结束时间", "String", "D", 17, 17),
        DesignRow(4, "SECURITY_EMPLOYEE_NAME", "处理人员", "String", "DT", 160, 60),
        DesignRow(5, "SECURITY_TEXT_FIELD9", "事件说明", "String", "DT", 50, 40),
        DesignRow(9, "SECURITY_TEXT_FIELD10", "处理结果", "String", "DT", 160, 60),
        DesignRow(33, "SECURITY_TEXT_NOTE", "备注", "String", "T", 160, 80),
    };
    kind.dateControlStem = "KXDBComboEdit";
    kind.designer = {
        .size = {809, 304},
        .hint = "备注字段、字符字段9、字符字段10、字符字段11 和字符字段12 可以输入160英文字符,其他字符字段可以输入50个英文字符",
        .hintAt = {44, 206},
        .titleTarget = "SecurityTitle",
        .previewsWithoutPrefix = true};
    kind.windows = {{.formClass = "TClientSecurityForm",
                     .layoutTable = "SYS_CLIENT_SECURITY_TABLE",
                     .formName = "ClientSecurityForm",
                     .printIndex = "ClientSecurityForm",
                     .printTable = "SYS_PRINT_CLIENT_SECURITY_TABLE",
                     .defaultOrder = "A.SECURITY_START_DATE,A.SECURITY_ID"}};
    kind.designLayoutTables = {"SYS_CLIENT_SECURITY_TABLE"};
    // The function itself is stored, not its result, so a caller of it gets a spec with the
    // session's current values.
    kind.attachments = {SecurityDocumentSpec};
    kind.documentsHeading = "SECURITY_ID";
    // The texts made from the module title follow a rename.
    kind.followTitle = [] { TakeModuleTitle(securityKind(), GSecurityTitle); };
    // Applied to the local object, not through securityKind(): calling that here would re-enter
    // the initialisation of its static variable. The hook above may call it because it runs only
    // after the object exists.
    TakeModuleTitle(kind, GSecurityTitle);
    return kind;
}

KindSpec& securityKind()
{
    // Initialised at the first call, so the captions taken from GSecurityTitle are those of that
    // moment until followTitle runs.
    static KindSpec kind = makeSecurityKind();
    return kind;
}

}  // namespace

const KindSpec& SecurityKind() { return securityKind(); }
