/*
 * Describes edifices as data, in one KindSpec that holds their table, owning project, field slots,
 * windows and attachments. The spec is built on the first call of EdificeKind and then shared by
 * all callers, who get it as const. Only followTitle changes it later, through the non-const
 * accessor kept inside this file.
 */
#include "edifices/EdificeKind.h"

#include "edifices/EdificeAttachments.h"
#include "foundation/CodedTree.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SqlHelpers.h"

namespace {

// Declared ahead because the followTitle handler in makeEdificeKind calls it.
KindSpec& edificeKind();

// The project's order key, so that edifices sort under their projects.
QString projectOrderKey(const QString& projectId)
{
    QString key;
    RoomTypeOrderKey(projectId, key);
    return key;
}

KindSpec makeEdificeKind()
{
    KindSpec kind;
    kind.prefix = "EDIFICE";
    kind.recordTable = "KX_EDIFICE_TABLE";
    kind.keyColumns = {"EDIFICE_RECORD_ID"};
    kind.generatedKey = "EDIFICE_RECORD_ID";
    kind.keyPrefix = "N";
    kind.owner = {.kind = OwnerKind::FirstLevelProject,
                  .column = "ROOM_TYPE_ID",
                  .joinedTable = "KX_ROOM_TYPE_TABLE",
                  .joinedColumns = {"ROOM_TYPE_NAME"},
                  .headingRule = "ROOM_TYPE_NAME",
                  .missingMessage = "必须选择一个物业项目",
                  .pickerCaption = "物业项目"};
    // Looked up by the project column, so that an edifice whose project row is gone still lists.
    kind.ownerLookups = {{"ROOM_TYPE_NAME", "ROOM_TYPE_NAME"}};
    kind.pickOwnerBeforeAdd = "必须选择一个物业项目节点";
    // The order number is stored behind the project's key. The window orders below sort by
    // EDIFICE_ORDER first and so depend on that prefix for their grouping by project.
    kind.ownerNumber = {.column = "EDIFICE_ORDER",
                        .digits = 3,
                        .control = "KXDBEdit1",
                        .labelControl = "Label34",
                        .labelCaption = "排列序号",
                        .prefix = projectOrderKey};
    kind.uniqueInOwner = "EDIFICE_NAME";
    kind.countedColumn = "EDIFICE_NAME";
    kind.hasStatus = true;
    kind.definitionTable = "SYS_EDIFICE_FIELD_TABLE";
    // Slots 1 and 33 are fixed to the name and the note, which leaves 2 to 32, 31 slots, for
    // fields of the user's choice.
    kind.slotCount = 33;
    kind.fixedSlots = {{.slot = 1, .column = "EDIFICE_NAME", .storedOrder = 1, .role = FixedRole::NameBox,
                        .labelCaption = "物业名称", .control = "KXDBEdit41"},
                       {.slot = 33, .column = "EDIFICE_TEXT_NOTE", .storedOrder = 33, .role = FixedRole::Note,
                        .control = "KXDBEdit_EDIFICE_TEXT_NOTE"}};
    // In the slot dialog's order of items; texts 11 and 12 hold 160 bytes.
    kind.pool = GenericPoolEntries(kind.prefix, 12, 10, 4, 8);
    kind.pool << NamePoolEntry("EDIFICE_NAME", 20, 13, 50) << NotePoolEntry("EDIFICE_TEXT_NOTE");
    kind.messages.namePosition = "第一个字段才能是\"名称字段\"";
    // The first number of each row is its slot. Rows 1 and 33 must name the same columns as the
    // fixed slots above; rows 2 to 7 give a starting set, and slots 8 to 32 have no row.
    kind.defaultDesign = {
        DesignRow(1, "EDIFICE_NAME", "楼号名称", "String", "T", 20, 13, "否"),
        DesignRow(2, "EDIFICE_TEXT_FIELD1", "楼体结构", "String", "DT", 50, 20, "是"),
        DesignRow(3, "EDIFICE_TEXT_FIELD2", "建设年代", "String", "DT", 50, 20, "是"),
        DesignRow(4, "EDIFICE_NUMBER_FIELD1", "楼层数", "Float", "T", 50, 20, "是"),
        DesignRow(5, "EDIFICE_NUMBER_FIELD2", "单元数", "Float", "T", 50, 10, "是"),
        DesignRow(6, "EDIFICE_NUMBER_FIELD3", "建筑面积", "Float", "T", 50, 10, "是"),
        DesignRow(7, "EDIFICE_NUMBER_FIELD4", "户数", "Float", "T", 50, 10, "是"),
        DesignRow(33, "EDIFICE_TEXT_NOTE", "备注", "String", "T", 160, 80),
    };
    kind.dateControlStem = "KXDBComboEdit";
    // The lengths named in the hint are plain text, so a change to the lengths in the pool has to
    // be repeated here.
    kind.designer = {.size = {809, 304},
                     .hint = "备注字段、字符字段11 和字符字段12 可以输入160英文字符,其他字符字段可以输入50个英文字符",
                     .hintAt = {44, 206},
                     .titleTarget = "EdificeWord",
                     .previewsWithoutPrefix = true};
    kind.windows = {{.formClass = "TRoomProjectForm",
                     .layoutTable = "SYS_EDIFICE_TABLE",
                     .formName = "RoomProjectForm",
                     .printIndex = "RoomProjectForm1",
                     .printTable = "SYS_PRINT_CLIENT_PARKING_SPACE_TABLE",
                     .firstSortCaption = "排列序号",
                     .firstSortOrder = "A.EDIFICE_ORDER,A.EDIFICE_NAME",
                     .defaultOrder = "A.EDIFICE_ORDER,A.EDIFICE_NAME"},
                    {.formClass = "TSelectEdifictForm",
                     .layoutTable = "SYS_SELECT_EDIFICE_TABLE",
                     .formName = "SelectEdifictForm",
                     .defaultOrder = "A.EDIFICE_ORDER,A.EDIFICE_NAME"}};
    // These are the layout tables of the two windows above, so a window added with a table of its
    // own needs an entry here too.
    kind.designLayoutTables = {"SYS_EDIFICE_TABLE", "SYS_SELECT_EDIFICE_TABLE"};
    // The functions are stored, not their results, so that the specs are made when asked for and
    // take the edifice word of that moment.
    kind.attachments = {EdificeDocumentSpec, EdificePictureSpec};
    kind.documentsHeading = "EDIFICE_NAME";
    // The texts made from the edifice word follow a rename.
    kind.followTitle = [] { TakeModuleTitle(edificeKind(), GEdificeWord); };
    TakeModuleTitle(kind, GEdificeWord);
    return kind;
}

KindSpec& edificeKind()
{
    // Built once, on first use, with the edifice word as it stands then; later renames arrive
    // through followTitle.
    static KindSpec kind = makeEdificeKind();
    return kind;
}

}  // namespace

const KindSpec& EdificeKind() { return edificeKind(); }
