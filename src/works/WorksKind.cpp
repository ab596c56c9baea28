/*
 * Builds the single description of the works that their windows share, and keeps its texts in step
 * with the session's captions. makeWorksKind fills it on first use, inside the static of
 * worksKind(), and WorksKind() hands it out read-only. After a rename, followTitle runs retitle on
 * that same object, so code holding the reference sees the new texts without fetching it again.
 */
#include "works/WorksKind.h"

#include "component/kind/KindColumns.h"
#include "component/kind/KindColumnVariants.h"
#include "foundation/Dialect.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SqlHelpers.h"
#include "framework/FieldDescriptions.h"
#include "works/WorksDocuments.h"

namespace {

// Declared ahead because the followTitle lambda in makeWorksKind calls it before its definition.
KindSpec& worksKind();

// Usable only in a statement that has the edifice table under the alias B. It yields NULL when no
// project has the edifice's ROOM_TYPE_ID.
constexpr const char* kProjectNameOfEdifice =
    "(SELECT C.ROOM_TYPE_NAME FROM KX_ROOM_TYPE_TABLE C WHERE C.ROOM_TYPE_ID = B.ROOM_TYPE_ID)";

// The edifice's name as the edifice design captions it.
QString edificeNameCaption()
{
    // Queried whenever ownColumns runs, so a caption changed in the design is picked up by the
    // next column plan. A blank stored caption counts as none.
    const QString stored =
        SelectFirstValue(kMainDatabaseName,
                         "SELECT FIELD_DISPLAY_NAME FROM SYS_EDIFICE_FIELD_TABLE WHERE FIELD_NAME = 'EDIFICE_NAME'")
            .toString()
            .trimmed();
    return stored.isEmpty() ? QString("楼号名称") : stored;
}

// The works name their edifice's project and the edifice itself.
void ownColumns(ColumnVariant, ColumnPlan& plan)
{
    TFieldsData project = DescribedField("ROOM_TYPE_NAME", GRoomTypeCaption, "C");
    TFieldsData edifice = DescribedField("EDIFICE_NAME", edificeNameCaption(), "C");
    // The alias ties the edifice's name to the joined table B; the project's name is a computed
    // column and gets no alias here.
    edifice.FindKind = "T";
    edifice.Alias = "B";
    plan.owner = {ColumnEntry{project}, ColumnEntry{edifice}};
}

QStringList listExpressions(const SqlDialect& dialect)
{
    const QString project = QString(kProjectNameOfEdifice);
    // NULL is replaced before the parts are joined, since in standard SQL a concatenation with
    // NULL is NULL and one missing name would lose the whole heading. The alias EDIFICE_HEADING
    // must match the owner's headingRule.
    return {project + " AS ROOM_TYPE_NAME",
            dialect.concat({dialect.ifNull(project, "''"), "' '", dialect.ifNull("B.EDIFICE_NAME", "''")}) +
                " AS EDIFICE_HEADING"};
}

// The texts made from the works title and the edifice word follow a rename.
void retitle(KindSpec& kind)
{
    // Runs once while the kind is built and again on each followTitle call. The owner's texts are
    // assigned whole from the globals, so repeating it does not pile up words.
    TakeModuleTitle(kind, GProjectTitle);
    kind.owner.pickerCaption = GEdificeWord + "选择";
    kind.owner.missingMessage = "必须选择一个" + GEdificeWord;
}

KindSpec makeWorksKind()
{
    KindSpec kind;
    kind.prefix = "PROJECT";
    kind.recordTable = "KX_EDIFICE_PROJECT_TABLE";
    kind.keyColumns = {"PROJECT_RECORD_ID"};
    kind.generatedKey = "PROJECT_RECORD_ID";
    kind.keyPrefix = "N";
    // ROOM_TYPE_ID is joined in along with the name because the project subquery matches on
    // B.ROOM_TYPE_ID.
    kind.owner = {.kind = OwnerKind::Edifice,
                  .column = "EDIFICE_RECORD_ID",
                  .joinedTable = "KX_EDIFICE_TABLE",
                  .joinedColumns = {"EDIFICE_NAME", "ROOM_TYPE_ID"},
                  .headingRule = "EDIFICE_HEADING"};
    kind.ownerCopies = {"ROOM_TYPE_NAME"};
    kind.headingParts = {"ROOM_TYPE_NAME", "EDIFICE_NAME"};
    // The works keep the order they started in.
    kind.sortChoices = false;
    kind.countedColumn = "PROJECT_NAME";
    kind.hasStatus = true;
    kind.definitionTable = "SYS_EDIFICE_PROJECT_FIELD_TABLE";
    kind.slotCount = 33;
    // The fixed slots are the first and the last of the 33, which leaves 2 to 32 for the fields
    // chosen from the pool.
    kind.fixedSlots = {{.slot = 1, .column = "PROJECT_NAME", .storedOrder = 1, .role = FixedRole::NameBox,
                        .labelCaption = "档案编号", .control = "KXDBEdit41"},
                       {.slot = 33, .column = "PROJECT_TEXT_NOTE", .storedOrder = 33, .role = FixedRole::Note,
                        .control = "KXDBEdit_PROJECT_TEXT_NOTE"}};
    // In the slot dialog's order of items; texts 9 to 12 hold 160 bytes.
    kind.pool = GenericPoolEntries(kind.prefix, 12, 8, 2, 6);
    // A pair is one pool name over two table columns. The design rows use the pair's name, while
    // the windows' sort orders name the date column itself.
    kind.pool << PairPoolEntry("PROJECT_START_DATE_TIME", "1时间字段", "PROJECT_START_DATE", "PROJECT_START_TIME")
              << PairPoolEntry("PROJECT_END_DATE_TIME", "2时间字段", "PROJECT_END_DATE", "PROJECT_END_TIME")
              << NamePoolEntry("PROJECT_NAME", 20, 13, 100) << NotePoolEntry("PROJECT_TEXT_NOTE");
    kind.messages.namePosition = "第一个字段才能是\"名称字段\"";
    // The slot numbers may have gaps: nothing is designed between 2 and 5, for instance. Rows 1
    // and 33 must name the same columns as fixedSlots.
    kind.defaultDesign = {
        DesignRow(1, "PROJECT_NAME", "工程项目", "String", "T", 20, 13, "否"),
        DesignRow(2, "PROJECT_START_DATE_TIME", "开工时间", "String", "D", 17, 17, "是"),
        DesignRow(5, "PROJECT_TEXT_FIELD11", "施工内容", "String", "DT", 50, 20, "是"),
        DesignRow(9, "PROJECT_END_DATE_TIME", "完工时间", "String", "D", 17, 17),
        DesignRow(10, "PROJECT_TEXT_FIELD1", "施工单位", "String", "DT", 50, 10, "是"),
        DesignRow(11, "PROJECT_TEXT_FIELD2", "保修期限", "String", "DT", 50, 10, "否"),
        DesignRow(12, "PROJECT_NUMBER_FIELD1", "工程费用", "Float", "T", 50, 10, "是"),
        DesignRow(33, "PROJECT_TEXT_NOTE", "备注", "String", "T", 160, 80),
    };
    kind.dateControlStem = "KXDBComboEdit";
    kind.designer = {
        .size = {809, 304},
        .hint = "备注字段、字符字段9、字符字段10、字符字段11 和字符字段12 可以输入160英文字符,其他字符字段可以输入50个英文字符",
        .hintAt = {44, 206},
        .titleTarget = "ProjectTitle",
        .previewsWithoutPrefix = true};
    // The position matters: kWorksPageWindow is 0 and kEdificeWorksWindow is 1, so a window put in
    // front would shift both. In the second order the CASE gives dated works 0 and undated ones 1,
    // which puts the undated last whatever the engine does with NULL. The record ID settles works
    // that start on the same date.
    kind.windows = {{.formClass = "TRoomProjectForm",
                     .layoutTable = "SYS_EDIFICE_PROJECT_TABLE",
                     .formName = "RoomProjectForm",
                     .printIndex = "RoomProjectForm2",
                     .printTable = "SYS_PRINT_CLIENT_PARKING_SPACE_TABLE",
                     .defaultOrder = "A.PROJECT_START_DATE,A.PROJECT_RECORD_ID"},
                    // Newest first; works without a start date last on either engine.
                    {.formClass = "TSelectEdificeProjectForm",
                     .layoutTable = "SYS_SELECT_EDIFICE_PROJECT_TABLE",
                     .formName = "SelectEdificeProjectForm",
                     .printIndex = "SelectEdificeProjectForm",
                     .printTable = "SYS_PRINT_CLIENT_PARKING_SPACE_TABLE",
                     .defaultOrder = "CASE WHEN A.PROJECT_START_DATE IS NULL THEN 1 ELSE 0 END,A.PROJECT_START_DATE DESC,"
                                     "A.PROJECT_RECORD_ID"}};
    kind.designLayoutTables = {"SYS_EDIFICE_PROJECT_TABLE", "SYS_SELECT_EDIFICE_PROJECT_TABLE"};
    // The function is stored, not its result, so the document captions can be built after a
    // rename.
    kind.attachments = {WorksDocumentSpec};
    kind.documentsHeading = "PROJECT_NAME";
    kind.ownColumns = ownColumns;
    kind.listExpressions = listExpressions;
    // Goes through worksKind() because the local `kind` is gone once this function has returned.
    // It must not be called before then, as that would re-enter the static's initialisation; the
    // line below therefore retitles the local directly.
    kind.followTitle = [] { retitle(worksKind()); };
    retitle(kind);
    return kind;
}

KindSpec& worksKind()
{
    // Captions are read at the first call; a later change reaches this object through followTitle.
    static KindSpec kind = makeWorksKind();
    return kind;
}

}  // namespace

const KindSpec& WorksKind() { return worksKind(); }
