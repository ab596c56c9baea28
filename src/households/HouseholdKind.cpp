/*
 * Describes household members once for the whole session and hands every caller the same object.
 * The title-bearing texts are rewritten in that object when the session title has moved on, so
 * holders of the reference see the new title without fetching it again. The attachment specs and
 * the header line work the other way: they are built on each call from the title, workstation or
 * database as they stand then. The description keeps the two spec functions themselves.
 */
#include "households/HouseholdKind.h"

#include "component/kind/KindColumnVariants.h"
#include "component/kind/KindColumns.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "framework/dataset/DataSet.h"

namespace {

constexpr const char* kDefaultTitle = "家庭成员";

// An empty session title falls back to the default, so no caption starts with a gap where the
// title belongs.
QString currentTitle() { return GFamilyTitle.isEmpty() ? QString(kDefaultTitle) : GFamilyTitle; }

// The members of one room list their own columns only: the room stands in the window's heading.
void ownColumns(ColumnVariant variant, ColumnPlan& plan)
{
    // Other variants pass through unchanged; the query lists members of many rooms and so keeps
    // its room columns.
    if (variant != ColumnVariant::OwnerList)
        return;
    plan.owner.clear();
    // Members have no status, so the audit columns whose names start with VERIFY_ are dropped and
    // the rest go to the end of the list.
    for (const ColumnEntry& e : AuditColumns()) {
        if (!e.field.FieldName.startsWith("VERIFY_"))
            plan.trailing << ColumnEntry{e.field, false};
    }
}

void retitle(KindSpec& kind, const QString& title)
{
    // Sets all three texts that depend on the title; with "家庭成员" the last two become "家庭成员录入编辑窗口"
    // and "没有家庭成员". A further title-bearing text has to be set here too, since a rename runs this
    // function and not makeHouseholdKind.
    kind.title = title;
    kind.editorCaption = title + "录入编辑窗口";
    kind.messages.emptyListEdit = "没有" + title;
}

KindSpec makeHouseholdKind()
{
    KindSpec kind;
    kind.prefix = "FAMILY";
    kind.recordTable = "KX_CLIENT_FAMILY_TABLE";
    kind.keyColumns = {"ROOM_RECORD_ID", "FAMILY_RECORD_ID"};
    kind.generatedKey = "FAMILY_RECORD_ID";
    // The key is the workstation and the clock, without a letter.
    kind.keyPrefix = {};
    kind.keyWithWorkstation = true;
    kind.owner = {.kind = OwnerKind::Room,
                  .column = "ROOM_RECORD_ID",
                  .joinedTable = "KX_ROOM_TABLE",
                  .joinedColumns = {"ROOM_TYPE_ID", "ROOM_ID", "CLIENT_NAME", "ROOM_ORDER", "ROOM_ADD", "STATUS"},
                  .headingRule = "CLIENT_ROOM_ADD",
                  .missingMessage = "主数据库页面没有数据纪录，从数据页面不能有新的纪录"};
    kind.definitionTable = "SYS_CLIENT_FAMILY_FIELD_TABLE";
    kind.slotCount = 21;
    // The slot numbers, the captions for an empty design and the default rows below must agree: 1
    // is the name, and 21, equal to slotCount, is the note.
    kind.fixedSlots = {{.slot = 1, .column = "FAMILY_NAME", .storedOrder = 1, .role = FixedRole::NameBox,
                        .control = "KXDBEdit41"},
                       {.slot = 21, .column = "FAMILY_TEXT_FIELD13", .storedOrder = 21, .role = FixedRole::Note,
                        .control = "KXDBEdit_FAMILY_TEXT_FIELD13"}};
    // No field grows over its empty neighbours.
    for (int n = 1; n <= 12; ++n) {
        // The entry is copied and changed before it joins the pool. Text 13 is outside this loop
        // because it is the note and gets its own kind of entry below.
        PoolEntry text = TextPoolEntry(kind.prefix, n);
        text.widens = false;
        kind.pool << text;
    }
    for (int n = 1; n <= 4; ++n)
        kind.pool << DatePoolEntry(kind.prefix, n);
    for (int n = 1; n <= 6; ++n)
        kind.pool << NumberPoolEntry(kind.prefix, n);
    PoolEntry name = NamePoolEntry("FAMILY_NAME", 50, 20, 50);
    name.widens = false;
    kind.pool << name << NotePoolEntry("FAMILY_TEXT_FIELD13");
    // Rows 5, 4 and 3 in turn, then rows 2 and 3 together: the last empty one takes the note.
    kind.noteChain = {{5}, {4}, {3}, {2, 3}};
    kind.emptyDesignCaptions = {{1, "姓名"}, {21, "备注"}};
    // Slots 8 to 20 have no default row, so the numbering jumps from 7 to 21.
    kind.defaultDesign = {
        DesignRow(1, "FAMILY_NAME", "成员名称", "String", "T", 50, 20),
        DesignRow(2, "FAMILY_TEXT_FIELD1", "性别", "String", "DT", 50, 4),
        DesignRow(3, "FAMILY_DATE_FIELD1", "出生日期", "Date", "D", 0, 10),
        DesignRow(4, "FAMILY_TEXT_FIELD2", "与户主关系", "String", "DT", 50, 20),
        DesignRow(5, "FAMILY_TEXT_FIELD3", "工作职业", "String", "DT", 50, 20),
        DesignRow(6, "FAMILY_TEXT_FIELD4", "身份证号", "String", "T", 50, 20),
        DesignRow(7, "FAMILY_TEXT_FIELD5", "联系电话", "String", "T", 50, 20),
        DesignRow(21, "FAMILY_TEXT_FIELD13", "备注", "String", "T", 160, 80),
    };
    // Derived from the default rows, so this must follow their assignment. The order is stored as
    // text and becomes an integer key: row 4 gives 4 → "与户主关系".
    for (const UserFieldDefinition& row : kind.defaultDesign)
        kind.designerCaptions.insert(row.order.toInt(), row.displayName);
    kind.designer = {.caption = "字段设置窗口",
                     .size = {809, 221},
                     .titleTarget = kFamilyTitleTarget,
                     .previewsWithoutPrefix = true};
    kind.messages.namePosition = "第一个字段才能是\"名称字段\"";
    // The position in this list is the window index used elsewhere: the members of a room open
    // with 0, the family query with 1. Reordering the entries would swap their layouts. Both share
    // one print table and differ there by printIndex.
    kind.windows = {
        {.formClass = "TSelectClientDetailForm",
         .layoutTable = "SYS_CLIENT_FAMILY_TABLE",
         .formName = "SelectClientDetailForm",
         .printIndex = "SelectClientDetailForm",
         .printTable = "SYS_PRINT_QUERY_FAMILY_TABLE",
         .defaultOrder = "A.FAMILY_NAME"},
        {.formClass = "TQueryClientFamilyForm",
         .layoutTable = "SYS_QUERY_FAMILY_TABLE",
         .formName = "QueryClientFamilyForm",
         .printIndex = "QueryClientFamilyForm",
         .printTable = "SYS_PRINT_QUERY_FAMILY_TABLE",
         .defaultOrder = "B.ROOM_ORDER,B.ROOM_ID"},
    };
    kind.designLayoutTables = {"SYS_CLIENT_FAMILY_TABLE", "SYS_QUERY_FAMILY_TABLE"};
    kind.attachments = {HouseholdDocumentSpec, HouseholdPictureSpec};
    kind.documentsHeading = "FAMILY_NAME";
    kind.ownColumns = ownColumns;
    // The default title only gives the texts a first value; HouseholdKind() replaces it before
    // returning if the session has another.
    retitle(kind, kDefaultTitle);
    return kind;
}

}  // namespace

const KindSpec& HouseholdKind()
{
    // Built on the first call and kept until the program ends, so the reference stays valid. Its
    // title may still change while a window is open, which is why code that needs the old title
    // copies it.
    static KindSpec kind = makeHouseholdKind();
    // The title is the office's to rename; windows made later read the new one.
    if (kind.title != currentTitle())
        retitle(kind, currentTitle());
    return kind;
}

AttachmentSpec HouseholdDocumentSpec()
{
    // The document keys start with "B" and the picture keys with "A", each followed by the
    // workstation's id. Both specs store their layouts in the same table, so the form names must
    // stay different.
    AttachmentSpec spec = DocumentAttachmentSpec("FAMILY", "KX_CLIENT_FAMILY_TABLE", "FAMILY_RECORD_ID",
                                                 "B" + GComputerId, currentTitle());
    spec.orderColumn.clear();
    spec.listFormName = "SelectClientDetailFileForm";
    spec.editFormName = "EditClientDetailFileForm";
    spec.layoutTable = "SYS_SELECT_FAMILY_PICTURE_TABLE";
    return spec;
}

AttachmentSpec HouseholdPictureSpec()
{
    AttachmentSpec spec = PictureAttachmentSpec("FAMILY", "KX_CLIENT_FAMILY_TABLE", "FAMILY_RECORD_ID",
                                                "A" + GComputerId, currentTitle());
    spec.listFormName = "SelectFamilyPictureForm";
    spec.editFormName = "EditFamilyPictureForm";
    spec.layoutTable = "SYS_SELECT_FAMILY_PICTURE_TABLE";
    spec.viewerCaption = "物业和住户图片显示窗口";
    return spec;
}

QString HouseholdAttachmentHeader(TDataSet& members)
{
    // Read from the stored design on each call, so a caption changed in the designer appears the
    // next time a header is made.
    const QString caption =
        SelectFirstValue(kMainDatabaseName,
                         "SELECT FIELD_DISPLAY_NAME FROM SYS_CLIENT_FAMILY_FIELD_TABLE WHERE FIELD_NAME = 'FAMILY_NAME'")
            .toString();
    // A data set without the name column gives an empty name instead of a failed lookup: the
    // caption "姓名" then yields "姓名:".
    const QString name = members.fieldIndex("FAMILY_NAME") >= 0 ? members.fieldByName("FAMILY_NAME").asString() : QString();
    return caption + ":" + name;
}
