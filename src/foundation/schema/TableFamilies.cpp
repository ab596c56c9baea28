// The five families of tables that recur for many record kinds, each generated from one descriptor
// and the list of kinds it applies to.
#include "foundation/schema/TableGroups.h"

#include "foundation/SessionCaptions.h"

namespace schema {

namespace {

// --- value lists: one table per user-defined text field of a kind ---------------------------------

struct ValueListKind {
    const char* kind;
    // The highest field number, counted from 1: MONEY with 7 gets MONEY_TEXT_FIELD1 to
    // MONEY_TEXT_FIELD7.
    int fieldCount;
};

// Nine kinds with 12 fields and one with 7 make 115 tables. The kinds differ from those with
// attachments: MONEY has value lists only and CHARGE_ITEM attachments only, so asking for the
// other family of either throws.
constexpr ValueListKind kValueListKinds[] = {
    {"ROOM", 12},     {"EMPLOYEE", 12},      {"FAMILY", 12},  {"DEMAND", 12},  {"TRUCK", 12},
    {"SECURITY", 12}, {"PARKING_SPACE", 12}, {"EDIFICE", 12}, {"PROJECT", 12}, {"MONEY", 7},
};

// For ("ROOM", 3) the column is ROOM_TEXT_FIELD3 and the table KX_ROOM_TEXT_FIELD3_TABLE. The text
// itself is the key, so a list holds a value once and changing a value changes its key.
TableDef valueListTable(const QString& kind, int field)
{
    const QString valueColumn = QString("%1_TEXT_FIELD%2").arg(kind).arg(field);
    // The value is 50 wide also where the record's own column is wider.
    return Table("KX_" + valueColumn + "_TABLE").notNull(valueColumn, Varchar(50)).audit().key({valueColumn});
}

// --- field definitions: the generic columns of a record table that users put to use ---------------

constexpr const char* kFieldDefinitionTables[] = {
    "SYS_ROOM_FIELD_TABLE",
    "SYS_EMPLOYEE_FIELD_TABLE",
    "SYS_CLIENT_FAMILY_FIELD_TABLE",
    "SYS_CLIENT_DEMAND_FIELD_TABLE",
    "SYS_CLIENT_TRUCK_FIELD_TABLE",
    "SYS_CLIENT_SECURITY_FIELD_TABLE",
    "SYS_CLIENT_PARKING_SPACE_FIELD_TABLE",
    "SYS_EDIFICE_FIELD_TABLE",
    "SYS_EDIFICE_PROJECT_FIELD_TABLE",
    "SYS_MONEY_FIELD_TABLE",
};

// Only the field's name is required; the other columns may be null, so a reader has to cope with a
// row that has no caption, type or width.
TableDef fieldDefinitionTable(const QString& name)
{
    return Table(name)
        .notNull("FIELD_NAME", Varchar(30))
        .column("FIELD_DISPLAY_NAME", Varchar(20))
        .column("FIELD_TYPE", Varchar(10))
        .column("FIELD_WIDTH", Integer)
        .column("FIELD_DISPLAY_WIDTH", Integer)
        .column("FIELD_FIND_TYPE", Varchar(10))
        .column("FIELD_ORDER_TYPE", Varchar(10))
        .column("FIELD_ORDER", Integer)
        .key({"FIELD_NAME"});
}

// --- attachments: documents and pictures, each a title table and a blob table --------------------

struct AttachmentKind {
    // Becomes part of the table names and is what callers pass in, so changing it renames the
    // tables.
    const char* kind;
    const char* ownerTable;
    // The title table's column takes this same name, which is how a title is matched to its owner.
    const char* ownerColumn;
    // The owner's word in what its delete says when taking the attachments fails; none when null.
    QString (*ownerWord)() = nullptr;
    // Read only when ownerWord is set, and only for pictures; documents use a fixed word.
    const char* pictureRecords = "图片记录";
    // When false, no picture tables are created and PictureTables returns an empty list.
    bool hasPictures = true;
    bool indexDocuments = true;  // title tables indexed on the owner column
    // Where the title key begins with the owner, as for EMPLOYEE pictures, that key already serves
    // lookups by owner and the entry turns the index off.
    bool indexPictures = true;
    // The blob table is keyed by the id alone in either case, so ids still have to differ between
    // owners.
    bool ownerInDocumentKey = false;  // title key (owner, id) in place of (id)
    bool ownerInPictureKey = false;
    // There is no such switch for pictures: their title table gets PICTURE_ORDER for each kind
    // that has pictures.
    bool documentOrder = true;  // the documents' title table has FILE_ORDER
    // Moves the column's position only; the key and the index stay as the other switches say.
    bool ownerSecond = false;   // the owner column follows the id column
};

// A function pointer can stand in the constexpr table below, where a QString could not, and the
// word is read at the time of the call.
QString roomWord() { return GRoomWord; }
QString familyWord() { return GFamilyTitle; }

constexpr AttachmentKind kAttachmentKinds[] = {
    {.kind = "ROOM",
     .ownerTable = "KX_ROOM_TABLE",
     .ownerColumn = "ROOM_RECORD_ID",
     .ownerWord = roomWord,
     .pictureRecords = "图片文件记录"},
    {.kind = "EMPLOYEE",
     .ownerTable = "KX_EMPLOYEE_TABLE",
     .ownerColumn = "EMPLOYEE_RECORD_ID",
     .indexPictures = false,
     .ownerInPictureKey = true},
    {.kind = "FAMILY",
     .ownerTable = "KX_CLIENT_FAMILY_TABLE",
     .ownerColumn = "FAMILY_RECORD_ID",
     .ownerWord = familyWord,
     .indexDocuments = false,
     .indexPictures = false,
     .ownerInDocumentKey = true,
     .ownerInPictureKey = true,
     .documentOrder = false},
    {.kind = "DEMAND", .ownerTable = "KX_CLIENT_DEMAND_TABLE", .ownerColumn = "DEMAND_RECORD_ID"},
    {.kind = "TRUCK", .ownerTable = "KX_CLIENT_TRUCK_TABLE", .ownerColumn = "TRUCK_RECORD_ID"},
    {.kind = "SECURITY", .ownerTable = "KX_CLIENT_SECURITY_TABLE", .ownerColumn = "SECURITY_RECORD_ID"},
    {.kind = "PARKING_SPACE",
     .ownerTable = "KX_CLIENT_PARKING_SPACE_TABLE",
     .ownerColumn = "PARKING_SPACE_RECORD_ID"},
    {.kind = "EDIFICE",
     .ownerTable = "KX_EDIFICE_TABLE",
     .ownerColumn = "EDIFICE_RECORD_ID",
     .indexDocuments = false,
     .indexPictures = false},
    {.kind = "PROJECT",
     .ownerTable = "KX_EDIFICE_PROJECT_TABLE",
     .ownerColumn = "PROJECT_RECORD_ID",
     .hasPictures = false,
     .indexDocuments = false,
     .indexPictures = false},
    {.kind = "CHARGE_ITEM",
     .ownerTable = "KX_CHARGE_ITEM_TABLE",
     .ownerColumn = "CHARGE_ITEM_RECORD_ID",
     .ownerSecond = true},
};

// Gives the delete a function that makes its message, not a finished text, so the owner's word is
// looked up when the failure is reported.
std::function<QString()> attachmentFailure(const AttachmentKind& k, const QString& what)
{
    // An empty std::function, which tells the receiver that this kind has no message of its own.
    if (!k.ownerWord)
        return {};
    const QString records = what == "FILE" ? QString("电子文档记录") : QString::fromUtf8(k.pictureRecords);
    // Both captures are copies, so the function does not depend on `k` or `what` after the return.
    // For FAMILY pictures the text is 该, the family word, then 的图片记录删除过程发生错误.
    return [word = k.ownerWord, records] { return "该" + word() + "的" + records + "删除过程发生错误"; };
}

// `what` is FILE or PICTURE.
TableDef attachmentTitleTable(const AttachmentKind& k, const QString& what, bool hasOrder, bool ownerInKey, bool indexed)
{
    // ROOM with FILE gives KX_ROOM_MASTER_FILE_TABLE and the id column FILE_RECORD_ID.
    // DocumentTables, PictureTables and attachmentBlobTable build the same name on their own, so a
    // change of pattern has to reach all of them.
    const QString name = QString("KX_%1_MASTER_%2_TABLE").arg(k.kind, what);
    const QString idColumn = what + "_RECORD_ID";
    TableBuilder t(name);
    if (k.ownerSecond)
        t.notNull(idColumn, Varchar(16)).notNull(k.ownerColumn, Varchar(16));
    else
        t.notNull(k.ownerColumn, Varchar(16)).notNull(idColumn, Varchar(16));
    t.notNull(what + "_TITLE_NAME", Varchar(255));
    if (hasOrder)
        t.column(what + "_ORDER", Integer);
    t.column("NOTE", Varchar(255)).audit();
    // With the owner in the key it comes first, also for a kind whose owner column is placed
    // second.
    t.key(ownerInKey ? QStringList{k.ownerColumn, idColumn} : QStringList{idColumn});
    t.ownedBy(k.ownerTable, {k.ownerColumn}).cascading(attachmentFailure(k, what));
    if (indexed)
        t.index({k.ownerColumn});
    return t;
}

// Holds no owner column: the row shares its id with the title, so an owner's delete reaches it
// through the title table. The id is the key, hence one blob per title id.
TableDef attachmentBlobTable(const AttachmentKind& k, const QString& what)
{
    const QString idColumn = what + "_RECORD_ID";
    // Written with its title in one transaction, so no writer holds the title for it.
    return Table(QString("KX_%1_DETAIL_%2_TABLE").arg(k.kind, what))
        .notNull(idColumn, Varchar(16))
        .column(what + "_SAVE_NAME", Image)
        .key({idColumn})
        .naming(QString("KX_%1_MASTER_%2_TABLE").arg(k.kind, what), {idColumn})
        .cascading(attachmentFailure(k, what));
}

// The reference points into an array that lives as long as the program, so callers may keep it.
const AttachmentKind& attachmentKind(const QString& kind)
{
    for (const AttachmentKind& k : kAttachmentKinds) {
        if (kind == k.kind)
            return k;
    }
    // An unknown kind, or one in other letter case, counts as a programming error and is not
    // answered with an empty list.
    throw std::logic_error(("no attachment tables for kind " + kind).toStdString());
}

// --- per-user grid layouts ----------------------------------------------------------------------

struct LayoutWidths {
    // These become the widths of DBGRID_NAME and FIELD_NAME for each table in the group; nothing
    // else differs between layout tables.
    int gridNameWidth;
    int fieldNameWidth;
    QStringList tables;
};

// Tables are grouped by their two widths. A name belongs in one group only, since FamilyTables
// would otherwise define the same table twice.
const QList<LayoutWidths>& layoutFamily()
{
    static const QList<LayoutWidths> family = {
        {20, 40,
         {"SYS_ROOM_DBGRID_TABLE", "SYS_ROOM_CHARGE_ITEM_TABLE", "SYS_EMPLOYEE_DBGRID_TABLE",
          "SYS_CHARGE_ITEM_DBGRID_TABLE", "SYS_CLIENT_PAY_TABLE", "SYS_CLIENT_PAY_DETAIL_TABLE",
          "SYS_CLIENT_OUGHT_TABLE", "SYS_SUM_CLIENT_PAY_BILL_TABLE", "SYS_SHOW_CLIENT_PAY_TABLE",
          "SYS_SELECT_ROOM_PICTURE_TABLE", "SYS_SELECT_ROOM_FILE_TABLE", "SYS_SELECT_ROOM_CHARGE_ITEM_TABLE",
          "SYS_SELECT_EMPLOYEE_PICTURE_TABLE", "SYS_SELECT_EMPLOYEE_FILE_TABLE",
          "SYS_SELECT_CHARGE_ITEM_PICTURE_TABLE", "SYS_SELECT_CHARGE_ITEM_NAME_TABLE",
          "SYS_SELECT_CHARGE_ITEM_FILE_TABLE"}},
        {20, 50,
         {"SYS_MONEY_INTO_OUT_TABLE", "SYS_MONEY_INTO_OUT_QUERY_TABLE", "SYS_INTO_OUT_ACCOUNT_TABLE",
          "SYS_SHOW_INTO_OUT_MONEY_TABLE"}},
        {50, 40,
         {"SYS_CLIENT_FAMILY_TABLE", "SYS_QUERY_FAMILY_TABLE", "SYS_SELECT_FAMILY_PICTURE_TABLE",
          "SYS_CLIENT_DEMAND_TABLE", "SYS_CLIENT_DEMAND_QUERY_TABLE", "SYS_SELECT_CLIENT_DEMAND_TABLE",
          "SYS_SELECT_CLIENT_DEMAND_FILE_TABLE", "SYS_CLIENT_TRUCK_TABLE", "SYS_CLIENT_TRUCK_QUERY_TABLE",
          "SYS_QUERY_TRUCK_TABLE", "SYS_SELECT_CLIENT_TRUCK_TABLE", "SYS_SELECT_CLIENT_TRUCK_FILE_TABLE",
          "SYS_CLIENT_SECURITY_TABLE", "SYS_CLIENT_PARKING_SPACE_TABLE", "SYS_EDIFICE_TABLE",
          "SYS_EDIFICE_PROJECT_TABLE", "SYS_SELECT_EDIFICE_PROJECT_TABLE",
          // Named by the household, security, parking, works and edifice windows beyond the
          // original list.
          "SYS_SELECT_CLIENT_FILE_TABLE", "SYS_SELECT_CLIENT_SECURITY_FILE_TABLE",
          "SYS_SELECT_CLIENT_PARKING_SPACE_FILE_TABLE", "SYS_SELECT_CLIENT_PROJECT_FILE_TABLE",
          "SYS_SELECT_EDIFICE_TABLE", "SYS_SELECT_EDIFICE_PICTURE_TABLE"}},
    };
    return family;
}

TableDef layoutTable(const QString& name, int gridNameWidth, int fieldNameWidth)
{
    return Table(name)
        .notNull("USE_ID", Varchar(16))
        .notNull("FORM_NAME", Varchar(50))
        .notNull("DBGRID_NAME", Varchar(gridNameWidth))
        .notNull("FIELD_NAME", Varchar(fieldNameWidth))
        .column("FIELD_WIDTH", Integer)
        .column("FIELD_ORDER", Integer)
        // One row per user, window, grid and column: saving a layout again replaces its rows.
        .key({"USE_ID", "FORM_NAME", "DBGRID_NAME", "FIELD_NAME"});
}

// --- report-template stores ---------------------------------------------------------------------

const QStringList& templateTables()
{
    // A new template store needs only its name here; templateTable gives each the same columns and
    // the same tie to the catalogue.
    static const QStringList tables = {
        "SYS_PRINT_ROOM_TABLE", "SYS_PRINT_EMPLOYEE_TABLE", "SYS_PRINT_MONEY_TABLE", "SYS_PRINT_MONEY_MONTH_TABLE",
        "SYS_PRINT_MONEY_SUM_TABLE", "SYS_PRINT_SELECT_MONEY_QUERY_TABLE", "SYS_PRINT_CLIENT_DEMAND_TABLE",
        "SYS_PRINT_CLIENT_TRUCK_TABLE", "SYS_PRINT_QUERY_TRUCK_TABLE", "SYS_PRINT_CLIENT_FAMILY_TABLE",
        "SYS_PRINT_QUERY_FAMILY_TABLE", "SYS_PRINT_ARCHIVE_MASTER_TABLE", "SYS_PRINT_ARCHIVE_DETAIL_TABLE",
        // Named by the security-event and the parking, edifice and works print commands.
        "SYS_PRINT_CLIENT_SECURITY_TABLE", "SYS_PRINT_CLIENT_PARKING_SPACE_TABLE",
    };
    return tables;
}

// The tie to SYS_PRINT_NAME_TABLE goes by PRINT_ID, which is not that table's key: its key is
// PRINT_INDEX with PRINT_NAME, and PRINT_ID may be null there.
TableDef templateTable(const QString& name)
{
    // The template id is the PRINT_ID of its catalogue row, so one template per id.
    return Table(name)
        .notNull("PRINT_ID", Varchar(16))
        .column("PRINT_TABLE", Image)
        .key({"PRINT_ID"})
        .ownedBy("SYS_PRINT_NAME_TABLE", {"PRINT_ID"})
        .cascading();
}

}  // namespace

// Builds the names afresh from the pattern valueListTable uses, so the two have to change
// together. Names come in field order from 1.
QStringList ValueListTables(const QString& kind)
{
    for (const ValueListKind& k : kValueListKinds) {
        if (kind == k.kind) {
            QStringList names;
            for (int n = 1; n <= k.fieldCount; ++n)
                names << QString("KX_%1_TEXT_FIELD%2_TABLE").arg(kind).arg(n);
            return names;
        }
    }
    throw std::logic_error(("no value lists for kind " + kind).toStdString());
}

QStringList DocumentTables(const QString& kind)
{
    const AttachmentKind& k = attachmentKind(kind);
    // Title first and blob second, the order in which FamilyTables defines them.
    return {QString("KX_%1_MASTER_FILE_TABLE").arg(k.kind), QString("KX_%1_DETAIL_FILE_TABLE").arg(k.kind)};
}

QStringList PictureTables(const QString& kind)
{
    const AttachmentKind& k = attachmentKind(kind);
    // PROJECT is a known kind without pictures and gets an empty list; an unknown kind has already
    // thrown in the lookup above.
    if (!k.hasPictures)
        return {};
    return {QString("KX_%1_MASTER_PICTURE_TABLE").arg(k.kind), QString("KX_%1_DETAIL_PICTURE_TABLE").arg(k.kind)};
}

// Gives four names, documents before pictures, or just the two document tables for PROJECT.
QStringList AttachmentTables(const QString& kind) { return DocumentTables(kind) + PictureTables(kind); }

// The list is built anew at each call, family by family. Within an attachment kind the title table
// precedes the blob table that refers to it; ten kinds, one without pictures, give 38 tables.
QList<TableDef> FamilyTables()
{
    QList<TableDef> tables;
    for (const ValueListKind& k : kValueListKinds) {
        for (int n = 1; n <= k.fieldCount; ++n)
            tables.append(valueListTable(k.kind, n));
    }
    for (const char* name : kFieldDefinitionTables)
        tables.append(fieldDefinitionTable(name));
    for (const AttachmentKind& k : kAttachmentKinds) {
        tables.append(attachmentTitleTable(k, "FILE", k.documentOrder, k.ownerInDocumentKey, k.indexDocuments));
        tables.append(attachmentBlobTable(k, "FILE"));
        if (k.hasPictures) {
            // The literal true is the order column, which pictures have whatever documentOrder
            // says; FAMILY has it for pictures but not for documents.
            tables.append(attachmentTitleTable(k, "PICTURE", true, k.ownerInPictureKey, k.indexPictures));
            tables.append(attachmentBlobTable(k, "PICTURE"));
        }
    }
    for (const LayoutWidths& group : layoutFamily()) {
        for (const QString& name : group.tables)
            tables.append(layoutTable(name, group.gridNameWidth, group.fieldNameWidth));
    }
    for (const QString& name : templateTables())
        tables.append(templateTable(name));
    return tables;
}

}  // namespace schema
