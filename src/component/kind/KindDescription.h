#pragma once
// What a record kind with user-defined fields gives the engine: its tables and keys, its owner and
// status, the pool of generic columns its definition rows may name, the fixed slots of its grid,
// its one default design, the designer's and editor's values, the layout tables its design governs,
// its windows' print names, messages and attachments. Every kind is one such description; the rules
// that read, place, design, seed and list the fields are written once over it.
//
// Descriptions are written with designated initializers: a member with an initializer may be left
// out, a `Required` one must be named.

#include "component/kind/AttachmentKind.h"
#include "component/kind/DefinitionRow.h"
#include "component/kind/RequiredField.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class SqlDialect;
class TKXQuery;
struct ColumnPlan;
enum class ColumnVariant;

// What a pool column is to the layout, the slot dialog and the editor.
enum class UserFieldRole {
    RecordNumber,    // the record's number, fixed in slot 1
    Name,            // the record's name
    Text,            // typed or picked from its value list
    Date,
    Number,
    Area,            // a number under its own item
    Pair,            // a date box and a time box under one definition name
    Note,            // the full-width last row
    EmployeePicker,  // picked from the employees
    DeptPicker,      // picked from the departments
    RoomAddress,     // picked from the rooms
};

// What choosing the entry in the slot dialog does to the input way.
enum class ChooseMode {
    Free,          // kept as it is, and open to change
    LockedTyped,   // "直接输入", locked
    LockedPicked,  // "选择输入", locked
};

struct PoolEntry {
    // The definition name: a record column, or for a pair the name of the two columns together.
    QString column;
    // The item under which the slot dialog offers the column.
    QString entryText;
    UserFieldRole role = UserFieldRole::Text;
    // FIELD_TYPE, FIELD_WIDTH, FIELD_DISPLAY_WIDTH and the base FIELD_FIND_TYPE the dialog writes.
    QString fieldType;
    int fieldWidth = 0;
    int displayWidth = 0;
    QString findType = "T";
    // A pair's record columns.
    QString dateColumn;
    QString timeColumn;
    ChooseMode modeOnChoose = ChooseMode::Free;
    // A typed or picked text that grows over empty slots to its right.
    bool widens = false;
    // GBK bytes the record column holds; 0 for dates and numbers.
    int sqlBytes = 0;
    // The number n of its value list KX_<P>_TEXT_FIELDn_TABLE, 0 for none.
    int valueList = 0;

    bool isPair() const { return role == UserFieldRole::Pair; }
    bool isPicker() const
    {
        return role == UserFieldRole::EmployeePicker || role == UserFieldRole::DeptPicker ||
               role == UserFieldRole::RoomAddress;
    }
};

// How a fixed slot's column stands in the grid.
enum class FixedRole {
    NumberBox,     // its own box in the slot, never moved
    NameBox,       // likewise, for the name
    Note,          // the note row
    PlacedAsText,  // designed into its slot, but placed (and widened) like a text
};

struct FixedSlot {
    Required<int> slot;
    Required<QString> column;
    // The FIELD_ORDER its row is written with.
    Required<int> storedOrder;
    Required<FixedRole> role;
    // The editor label's caption before any row names it.
    QString labelCaption{};
    // Its control's object name.
    Required<QString> control;
};

enum class OwnerKind { None, Room, FirstLevelProject, Project, Department, MoneyType, Edifice, RoomMaster };

struct OwnerSpec {
    // None for a kind without owner, which describes no owner at all.
    Required<OwnerKind> kind;
    // The record's column that names the owner.
    Required<QString> column;
    // The owner's table, joined as "B", and the columns the lists read from it.
    QString joinedTable{};
    QStringList joinedColumns{};
    // What the editor's heading shows, as the kind's hook builds it.
    QString headingRule{};
    // The editor's refusal when a record has no owner.
    QString missingMessage{};
    // The editor's button that picks the owner through the installed picker; none when empty.
    QString pickerCaption{};
    // Its caption while the record is not being changed, when it shows the owner's card.
    QString cardCaption{};
    // The owner's table where the lists do not join it (they look its columns up); a record added
    // or moved under an owner holds the owner's row in this table or the joined one.
    QString heldTable{};
};

// A number an added record draws within its owner: the owner's prefix and a running number of
// `digits` digits, one more than the owner's highest; shown locked in its own box under the grid.
struct OwnerNumberSpec {
    Required<QString> column;
    int digits = 3;
    Required<QString> control;
    Required<QString> labelControl;
    QString labelCaption{};
    // The owner's prefix for its id.
    Required<std::function<QString(const QString& ownerId)>> prefix;
    bool isNull() const { return column.isEmpty(); }
};

// A list window of the kind: its class, the layout table and form name of its grid, its print
// index and print template table.
struct KindWindow {
    Required<QString> formClass;
    Required<QString> layoutTable;
    Required<QString> formName;
    QString printIndex{};
    QString printTable{};
    // The list's own first sort choice ("物业地址" and its ORDER BY list) and the order when none is
    // chosen; trusted texts of the description, never typed by a user.
    QString firstSortCaption{};
    QString firstSortOrder{};
    QString defaultOrder{};
    // The generated key's letter for records added here while the kind's numbering is on; the
    // kind's own letter when empty.
    QString numberedKeyPrefix{};
};

struct KindDesigner {
    QString caption{};
    Required<QSize> size;
    QString hint{};
    QPoint hintAt{};
    // The title editor behind "修改标题"; empty when the kind has none.
    QString titleTarget{};
    // Whether the slot dialog shows "是排序字段".
    bool sortFlagVisible = true;
    // The previews of the generic columns are named without the kind's prefix
    // (KXDBEdit_TEXT_FIELD1 for <P>_TEXT_FIELD1), the record number's after its column.
    bool previewsWithoutPrefix = false;
};

struct KindMessages {
    // The name's position rule in the slot dialog.
    QString namePosition = "第二个字段才能是\"名称字段\"";
    // The editor's refusal of a save over a status another user changed.
    QString staleStatus = "该记录的状态已经被其他用户修改成 已审核，不能保存您修改后的数据";
    // The audit's refusal after another user's audit; + the stored status + the tail.
    QString staleAuditHead = "该记录的状态已经被其他用户审核成 ";
    QString staleAuditTail = "，请重新打开窗口刷新数据后再审核";
    QString duplicateKey = "纪录编号重复";
    // The list window's refusal to delete a record another user audited meanwhile; %1 is the
    // stored status (a room may have moved to any of its statuses).
    QString staleDelete = "该记录的状态已经被其他用户修改成 %1，不能被删除";
    // The refusal of a save or delete of a record another user deleted meanwhile.
    QString deletedElsewhere = "该记录已被其它用户删除或在其它窗口被删除";
    // Edit on an empty list ("没有" + title + "资料").
    QString emptyListEdit;
};

// Something that still needs a record keeps it from being deleted. `condition` is a predicate on
// the record table's row, its columns qualified by the table's name, true while the record must
// stay; it is asked before the delete and again in the delete statement itself, so that another
// workstation's write between the two is caught.
struct DeleteRefusal {
    Required<QString> condition;
    Required<std::function<QString()>> message;
};

// What goes with a deleted record, in its delete's transaction, in order. `sql` takes the record's
// key values as parameters, or none when `keyed` is false (a clean-up of rows left without owner).
struct DeleteCascade {
    Required<QString> sql;
    bool keyed = true;
    Required<std::function<QString()>> failure;  // shown when the statement fails; the whole delete is undone
};

struct KindSpec {
    // Identity. The prefix P names the pool columns and controls (ROOM_TEXT_FIELD1,
    // KXDBEdit_ROOM_TEXT_FIELD1).
    QString prefix;
    QString recordTable;
    // The key of updates and deletes, and the column the editor generates.
    QStringList keyColumns;
    QString generatedKey;
    // The generated key's letter before the workstation and clock.
    QString keyPrefix = "A";
    // The workstation number follows the key's letter.
    bool keyWithWorkstation = false;
    // While the option is on, the slot-1 number is drawn as the working year and a counter, and
    // the key takes its own letter; empty when the user types every number.
    struct {
        QString option;
        QString keyPrefix = "N";
        int length = 10;
    } numbering;
    OwnerSpec owner;
    // Owner columns the lists read through an outer join of the owner table by the record's owner
    // column, each listed under its own name ({COMPANY_NAME, COMPANY_DEPT_NAME}), so that a record
    // whose owner row is gone still lists.
    QList<std::pair<QString, QString>> ownerLookups;
    // A record is added only under an owner: without one the owner picker is shown first, and its
    // cancel is refused with this message. Empty: a record may start without an owner.
    QString pickOwnerBeforeAdd;
    // Drawn for an added record within its owner; none when its column is empty.
    OwnerNumberSpec ownerNumber;
    // A column that no two records of one owner share (an edifice's name within its project),
    // refused under its caption + "重复"; none when empty.
    QString uniqueInOwner;
    // The column the lists count in their footer ("@Count"); the record number when empty.
    QString countedColumn;
    // The owner's columns a record added in an owner's list copies from the owner's row beside the
    // joined ones (the project name of a work's edifice), so that it shows them before it is read.
    QStringList ownerCopies;
    // The heading column the lists compute (owner.headingRule) is these columns joined with a
    // blank; the editor writes it anew when the owner changes. None when empty.
    QStringList headingParts;
    // The lists offer the design's sort choices; off: always the window's own order.
    bool sortChoices = true;
    // STATUS, VERIFY_NAME and VERIFY_DATE exist, with the statuses "未审核" (a new record's) and
    // "已审核".
    bool hasStatus = false;
    // The kind's own audit of the current record into `chosen`, with what it posts along (the cash
    // book's month ledger) under its locks and its refusals shown; true when written. Every audit
    // of the kind's windows runs it once the status is chosen; empty: the engine's status write.
    std::function<bool(TKXQuery& records, const QString& chosen)> audit;
    // The editor audits on the base's "审核[F3]" and prints its record on "打印[F11]"; off, it
    // audits on an "审核" of its own and prints nothing.
    bool editorAuditsOnOk = false;

    // Tables: the definition table (key FIELD_NAME) and how many value lists the texts have.
    QString definitionTable;
    int valueListCount = 12;

    // Grid: 21 or 33 slots, the last one the note row.
    int slotCount = 21;
    QList<FixedSlot> fixedSlots;
    // The editor's own chain for moving the note up: sets of grid rows (counted from 1) tried in
    // order, the note taking the top row of the last set whose rows are all empty. Empty for the
    // common rule: under the lowest row in use.
    QList<QList<int>> noteChain;
    // Columns that must stay in the design but may move among the free slots.
    QStringList requiredColumns;
    // In the slot dialog's order.
    QList<PoolEntry> pool;
    // Definition names that are no pool column but a column of the lists (the employees'
    // department name): kept when the design is read, listed under their row's caption, placed in
    // no slot.
    QStringList listOnlyColumns;

    // Design data: the one seed, the captions of an editor laid out from no rows, the designer's
    // slot buttons before any row is read.
    QList<UserFieldDefinition> defaultDesign;
    QMap<int, QString> emptyDesignCaptions;
    QMap<int, QString> designerCaptions;
    KindDesigner designer;
    // Date boxes of the editor are named stem + column ("KXDBComboEdit_" for most kinds).
    QString dateControlStem = "KXDBComboEdit_";

    // Names: the record's title word, the editor's caption, the windows, the layout tables whose
    // columns follow the design (reset after a design change), messages and attachments.
    QString title;
    QString editorCaption;
    QList<KindWindow> windows;
    QStringList designLayoutTables;
    KindMessages messages;
    QList<std::function<AttachmentSpec()>> attachments;
    // The record's column that heads the title line of its documents: the record number stands
    // after the owner's heading and under its design caption, any other column stands alone.
    QString documentsHeading;
    // Reads the module title into the texts made from it, after a rename; none for a fixed title.
    std::function<void()> followTitle;
    // Checked, in order, before a record is deleted; the first that holds refuses with its message.
    QList<DeleteRefusal> deleteRefusals;
    // Deleted with the record, after its documents and pictures and what the schema catalogue
    // declares to go with it.
    QList<DeleteCascade> deleteCascades;
    // The kind's own entries of a list variant, beyond the engine's (a kind without a status, whose
    // lists have no audit entries, adds its own trailing ones here); none when empty.
    std::function<void(ColumnVariant, ColumnPlan&)> ownColumns;
    // Computed columns its lists read beside the record's own ("<expression> AS <NAME>", on alias
    // "A"); trusted texts of the description. None when empty.
    std::function<QStringList(const SqlDialect&)> listExpressions;

    int noteSlot() const { return slotCount; }
    // Rows of four slots above the note row.
    int gridRows() const { return (slotCount - 1) / 4; }
    // Null for a column outside the pool.
    const PoolEntry* entry(const QString& column) const;
    const PoolEntry* entryWithRole(UserFieldRole role) const;
    // Null for a text that is no item (the dialog's list may be typed in).
    const PoolEntry* entryByText(const QString& entryText) const;
    // Null for a slot or column that is not fixed.
    const FixedSlot* fixedSlot(int slot) const;
    const FixedSlot* fixedColumn(const QString& column) const;
    bool isRequired(const QString& column) const { return requiredColumns.contains(column); }
    // A slot that takes any placed column: neither fixed nor the note.
    bool isFreeSlot(int slot) const;
    // The slot the entry may stand in.
    bool acceptsSlot(const PoolEntry& e, int slot) const;
    // The default design's row for a slot; null for none.
    const UserFieldDefinition* defaultRow(int slot) const;
    // The stored order of a slot's rows: the slot number, or a fixed slot's own.
    int storedOrder(int slot) const;
};

// The statuses of a status kind: a new record's, and an audited one's.
inline constexpr const char* kUncheckedStatus = "未审核";
inline constexpr const char* kCheckedStatus = "已审核";

// The caption of a slot that no definition has named.
inline constexpr const char* kUndefinedSlotCaption = "未定义";

// Pool entries of the generic columns: <P>_TEXT_FIELD<n> "n字符字段" (a column of `bytes` GBK bytes,
// value list n), <P>_DATE_FIELD<n> "n日期字段" and <P>_NUMBER_FIELD<n> "n数据字段".
PoolEntry TextPoolEntry(const QString& prefix, int n, int bytes = 50);
// The generic entries in the slot dialog's order: texts 1 to `texts` (of 50 bytes up to
// `shortTexts`, of 160 after), dates 1 to `dates`, numbers 1 to `numbers`.
QList<PoolEntry> GenericPoolEntries(const QString& prefix, int texts, int shortTexts, int dates, int numbers);
PoolEntry DatePoolEntry(const QString& prefix, int n);
PoolEntry NumberPoolEntry(const QString& prefix, int n);
// Other entries, with the attributes the slot dialog writes for their role.
PoolEntry AreaPoolEntry(const QString& column, const QString& entryText);
PoolEntry PairPoolEntry(const QString& name, const QString& entryText, const QString& dateColumn,
                        const QString& timeColumn);
PoolEntry RecordNumberPoolEntry(const QString& column, int displayWidth = 13);
PoolEntry NamePoolEntry(const QString& column, int fieldWidth, int displayWidth, int bytes);
PoolEntry NotePoolEntry(const QString& column, int bytes = 160);
// "物业位置字段": a room's address and occupant, filled by the room picker, widened like a text.
PoolEntry RoomAddressPoolEntry(const QString& column, int bytes);
// "人员字段": an employee's name, filled by the employee picker, never widened, no value list.
PoolEntry EmployeePoolEntry(const QString& column, int fieldWidth, int displayWidth, int bytes);

// A definition row as the seeds write it.
UserFieldDefinition DesignRow(int order, const QString& name, const QString& caption, const QString& type,
                              const QString& findType, int width, int displayWidth, const QString& orderType = {});

// The texts a module title names: the title, the designer's and the editor's captions and the
// refusal on an empty list.
void TakeModuleTitle(KindSpec& kind, const QString& title);

// The value list of a text column: a one-column table whose value column is named like the text
// column. Empty for a column without a value list.
struct UserFieldValueList {
    QString table;
    QString valueColumn;
    bool isNull() const { return table.isEmpty(); }
};
UserFieldValueList ValueListOf(const KindSpec& kind, const QString& column);

// The kind's title as it stands now: the session's module title that its designer renames, or the
// description's own.
QString KindTitle(const KindSpec& kind);
// A caption or message of the description, written with its own title, in the title of now.
QString KindText(const KindSpec& kind, const QString& text);

// The schema catalogue's word on a description: empty when every table and column exists and the
// description holds together, otherwise one line per fault.
QStringList KindSpecProblems(const KindSpec& kind);
