/*
 * Answers questions about one record kind's description and builds the pieces such a description
 * is made of. The pool builders fill entries through one helper, the KindSpec lookups find
 * entries, fixed slots and default rows by linear search, and the slot rules and value lists rest
 * on those lookups. The title functions carry a renamed module title into texts written with the
 * kind's own. KindSpecProblems holds the whole description against the schema catalogue and
 * collects what does not fit. The lookups return pointers into the description's own lists, so a
 * pointer must not outlive the KindSpec or a change to that list.
 */
#include "component/kind/KindDescription.h"

#include "component/kind/KindTitleEditor.h"

#include "foundation/schema/SchemaCatalogue.h"

#include <QSet>
#include <QStringList>

// Names are compared exactly, case included, and the first match wins.
const PoolEntry* KindSpec::entry(const QString& column) const
{
    for (const PoolEntry& e : pool) {
        if (e.column == column)
            return &e;
    }
    return nullptr;
}

// Several entries may share a role, as the generic texts do; the pool's order then decides, so
// asking for Text gives the first text entry.
const PoolEntry* KindSpec::entryWithRole(UserFieldRole role) const
{
    for (const PoolEntry& e : pool) {
        if (e.role == role)
            return &e;
    }
    return nullptr;
}

const PoolEntry* KindSpec::entryByText(const QString& entryText) const
{
    for (const PoolEntry& e : pool) {
        if (e.entryText == entryText)
            return &e;
    }
    return nullptr;
}

// Null also for a slot outside the grid, so null alone does not mean free; isFreeSlot adds the
// range check.
const FixedSlot* KindSpec::fixedSlot(int slot) const
{
    for (const FixedSlot& f : fixedSlots) {
        if (f.slot == slot)
            return &f;
    }
    return nullptr;
}

const FixedSlot* KindSpec::fixedColumn(const QString& column) const
{
    for (const FixedSlot& f : fixedSlots) {
        if (f.column == column)
            return &f;
    }
    return nullptr;
}

bool KindSpec::isFreeSlot(int slot) const
{
    // With 21 slots the note row is 21, so 1 to 20 qualify, less the fixed ones.
    return slot >= 1 && slot < noteSlot() && !fixedSlot(slot);
}

bool KindSpec::acceptsSlot(const PoolEntry& e, int slot) const
{
    // A free slot takes an entry whatever its role; the entry matters only for a fixed slot.
    if (isFreeSlot(slot))
        return true;
    // Of the fixed columns only a PlacedAsText one is accepted in a fixed slot, and only in its
    // own; with such a column fixed in slot 2, slot 2 takes that entry and refuses the others.
    const FixedSlot* f = fixedColumn(e.column);
    return f && f->role == FixedRole::PlacedAsText && f->slot == slot;
}

const UserFieldDefinition* KindSpec::defaultRow(int slot) const
{
    // Rows carry the stored order, not the slot, so the slot is translated first. An order text
    // that is no number reads as 0 and would match a slot stored as 0.
    const int order = storedOrder(slot);
    for (const UserFieldDefinition& row : defaultDesign) {
        if (row.order.toInt() == order)
            return &row;
    }
    return nullptr;
}

int KindSpec::storedOrder(int slot) const
{
    // A free slot 7 is stored as 7; a slot 7 fixed with stored order 30 gives 30.
    const FixedSlot* f = fixedSlot(slot);
    return f ? int(f->storedOrder) : slot;
}

namespace {

// Sets what every entry needs. widens, sqlBytes, valueList and the pair columns keep their
// defaults, so each builder adds those its role calls for.
PoolEntry entryOf(const QString& column, const QString& entryText, UserFieldRole role, const QString& type,
                  int width, int displayWidth, const QString& findType, ChooseMode mode)
{
    PoolEntry e;
    e.column = column;
    e.entryText = entryText;
    e.role = role;
    e.fieldType = type;
    e.fieldWidth = width;
    e.displayWidth = displayWidth;
    e.findType = findType;
    e.modeOnChoose = mode;
    return e;
}

}  // namespace

PoolEntry TextPoolEntry(const QString& prefix, int n, int bytes)
{
    // Prefix ROOM and n 3 give the column ROOM_TEXT_FIELD3 and the item "3字符字段".
    PoolEntry e = entryOf(QString("%1_TEXT_FIELD%2").arg(prefix).arg(n), QString("%1字符字段").arg(n),
                          UserFieldRole::Text, "String", 50, 20, "T", ChooseMode::Free);
    e.widens = true;
    e.sqlBytes = bytes;
    // ValueListOf builds the table name from this number, so it has to agree with the number in
    // the column name.
    e.valueList = n;
    return e;
}

QList<PoolEntry> GenericPoolEntries(const QString& prefix, int texts, int shortTexts, int dates, int numbers)
{
    QList<PoolEntry> entries;
    // With 12 texts and 8 short ones, fields 1 to 8 get 50 bytes and 9 to 12 get 160. A count of 0
    // leaves its group out.
    for (int n = 1; n <= texts; ++n)
        entries << TextPoolEntry(prefix, n, n <= shortTexts ? 50 : 160);
    for (int n = 1; n <= dates; ++n)
        entries << DatePoolEntry(prefix, n);
    for (int n = 1; n <= numbers; ++n)
        entries << NumberPoolEntry(prefix, n);
    return entries;
}

PoolEntry DatePoolEntry(const QString& prefix, int n)
{
    return entryOf(QString("%1_DATE_FIELD%2").arg(prefix).arg(n), QString("%1日期字段").arg(n), UserFieldRole::Date,
                   "Date", 0, 10, "D", ChooseMode::LockedPicked);
}

PoolEntry NumberPoolEntry(const QString& prefix, int n)
{
    return entryOf(QString("%1_NUMBER_FIELD%2").arg(prefix).arg(n), QString("%1数据字段").arg(n),
                   UserFieldRole::Number, "Float", 0, 10, "T", ChooseMode::LockedTyped);
}

PoolEntry AreaPoolEntry(const QString& column, const QString& entryText)
{
    return entryOf(column, entryText, UserFieldRole::Area, "Float", 0, 10, "T", ChooseMode::LockedTyped);
}

PoolEntry PairPoolEntry(const QString& name, const QString& entryText, const QString& dateColumn,
                        const QString& timeColumn)
{
    // The name is no record column; the two columns set below are what the schema is checked for.
    PoolEntry e = entryOf(name, entryText, UserFieldRole::Pair, "String", 17, 17, "D", ChooseMode::LockedPicked);
    e.dateColumn = dateColumn;
    e.timeColumn = timeColumn;
    return e;
}

PoolEntry RecordNumberPoolEntry(const QString& column, int displayWidth)
{
    PoolEntry e = entryOf(column, "编号字段", UserFieldRole::RecordNumber, "String", 20, displayWidth, "T",
                          ChooseMode::LockedTyped);
    e.sqlBytes = 20;
    return e;
}

PoolEntry NamePoolEntry(const QString& column, int fieldWidth, int displayWidth, int bytes)
{
    PoolEntry e = entryOf(column, "名称字段", UserFieldRole::Name, "String", fieldWidth, displayWidth, "T",
                          ChooseMode::LockedTyped);
    e.widens = true;
    e.sqlBytes = bytes;
    return e;
}

PoolEntry NotePoolEntry(const QString& column, int bytes)
{
    PoolEntry e =
        entryOf(column, "备注字段", UserFieldRole::Note, "String", 160, 80, "T", ChooseMode::LockedTyped);
    e.sqlBytes = bytes;
    return e;
}

PoolEntry RoomAddressPoolEntry(const QString& column, int bytes)
{
    PoolEntry e = entryOf(column, "物业位置字段", UserFieldRole::RoomAddress, "String", 50, 20, "DT",
                          ChooseMode::LockedPicked);
    e.widens = true;
    e.sqlBytes = bytes;
    return e;
}

PoolEntry EmployeePoolEntry(const QString& column, int fieldWidth, int displayWidth, int bytes)
{
    // widens stays false and valueList 0: the name comes from the picker, not from a list.
    PoolEntry e = entryOf(column, "人员字段", UserFieldRole::EmployeePicker, "String", fieldWidth, displayWidth, "DT",
                          ChooseMode::LockedPicked);
    e.sqlBytes = bytes;
    return e;
}

UserFieldDefinition DesignRow(int order, const QString& name, const QString& caption, const QString& type,
                              const QString& findType, int width, int displayWidth, const QString& orderType)
{
    UserFieldDefinition d;
    d.fieldName = name;
    d.displayName = caption;
    d.fieldType = type;
    d.findType = findType;
    d.fieldWidth = width;
    d.displayWidth = displayWidth;
    d.orderType = orderType;
    d.order = QString::number(order);
    return d;
}

void TakeModuleTitle(KindSpec& kind, const QString& title)
{
    // The title and the texts made from it change together, because KindText finds the old title
    // inside those texts by searching for kind.title.
    kind.title = title;
    kind.designer.caption = title + "字段设置窗口";
    kind.editorCaption = title + "资料录入编辑窗口";
    kind.messages.emptyListEdit = "没有" + title + "资料";
}

UserFieldValueList ValueListOf(const KindSpec& kind, const QString& column)
{
    const PoolEntry* e = kind.entry(column);
    if (!e || e->valueList <= 0)
        return {};
    // Prefix ROOM and list 3 give the value column ROOM_TEXT_FIELD3 in the table
    // KX_ROOM_TEXT_FIELD3_TABLE.
    const QString valueColumn = QString("%1_TEXT_FIELD%2").arg(kind.prefix).arg(e->valueList);
    const QString table = "KX_" + valueColumn + "_TABLE";
    // Only lists the schema has; the caller puts both names into statements.
    if (!IsKnownColumn(table, valueColumn))
        return {};
    return {table, valueColumn};
}

QString KindTitle(const KindSpec& kind)
{
    // A missing or blank module title falls back to the description's own, so a caption never
    // loses its title word.
    const QString* title = KindModuleTitle(kind.designer.titleTarget);
    return title && !title->trimmed().isEmpty() ? *title : kind.title;
}

QString KindText(const KindSpec& kind, const QString& text)
{
    const QString now = KindTitle(kind);
    // An empty title must not reach replace(), which would insert the new title around every
    // character of the text.
    if (kind.title.isEmpty() || now == kind.title)
        return text;
    // Works on a copy and changes each occurrence: with "房间" renamed to "商铺", "没有房间资料" becomes
    // "没有商铺资料".
    return QString(text).replace(kind.title, now);
}

QStringList KindSpecProblems(const KindSpec& kind)
{
    QStringList problems;
    // One column that every definition table needs stands for the table's existence.
    if (!IsKnownColumn(kind.definitionTable, "FIELD_NAME"))
        problems << "no definition table " + kind.definitionTable;
    const auto needColumn = [&](const QString& column) {
        if (!IsKnownColumn(kind.recordTable, column))
            problems << "no column " + kind.recordTable + "." + column;
    };
    for (const QString& column : kind.keyColumns)
        needColumn(column);
    if (!kind.owner.column.isEmpty())
        needColumn(kind.owner.column);
    if (kind.hasStatus) {
        for (const char* column : {"STATUS", "VERIFY_NAME", "VERIFY_DATE"})
            needColumn(column);
    }
    // entryByText returns the first match, so a second entry with the same item text could never
    // be chosen by it.
    QSet<QString> texts;
    for (const PoolEntry& e : kind.pool) {
        if (texts.contains(e.entryText))
            problems << "item " + e.entryText + " twice";
        texts.insert(e.entryText);
        // A pair's own name is missing from the record table by design, so its two columns are
        // checked instead.
        if (e.isPair()) {
            needColumn(e.dateColumn);
            needColumn(e.timeColumn);
        } else {
            needColumn(e.column);
        }
        if (e.valueList > 0 && ValueListOf(kind, e.column).isNull())
            problems << "no value list for " + e.column;
    }
    for (const FixedSlot& f : kind.fixedSlots) {
        if (!kind.entry(f.column))
            problems << "fixed column " + f.column + " outside the pool";
    }
    for (const QString& column : kind.requiredColumns) {
        if (!kind.entry(column))
            problems << "required column " + column + " outside the pool";
    }
    // A seed row may name a list-only column too, since such a name is kept in the design without
    // being in the pool.
    for (const UserFieldDefinition& row : kind.defaultDesign) {
        if (!kind.entry(row.fieldName) && !kind.listOnlyColumns.contains(row.fieldName))
            problems << "default row " + row.fieldName + " outside the pool";
    }
    // The lookup needs both the column read and the owner key it is joined by.
    for (const auto& [column, listedAs] : kind.ownerLookups) {
        if (!IsKnownColumn(kind.owner.joinedTable, column) || !IsKnownColumn(kind.owner.joinedTable, kind.owner.column))
            problems << "no owner column " + kind.owner.joinedTable + "." + column;
        // The list query writes this name after AS, and an empty one would break the statement.
        if (listedAs.isEmpty())
            problems << "owner column " + column + " listed under no name";
    }
    if (!kind.owner.heldTable.isEmpty() && !IsKnownColumn(kind.owner.heldTable, kind.owner.column))
        problems << "no owner column " + kind.owner.heldTable + "." + kind.owner.column;
    for (const auto& specOf : kind.attachments) {
        // Documents and pictures are held under the record they belong to.
        const AttachmentSpec spec = specOf();
        // The owner table must be the kind's own record table; an existing column in another table
        // is not enough.
        if (spec.ownerTable != kind.recordTable || !IsKnownColumn(spec.ownerTable, spec.ownerColumn))
            problems << "attachments held under " + spec.ownerTable + "." + spec.ownerColumn;
    }
    // The heading column is asked for only when the kind has attachments.
    if (!kind.attachments.isEmpty()) {
        if (kind.documentsHeading.isEmpty())
            problems << "documents without a heading column";
        else
            needColumn(kind.documentsHeading);
    }
    for (const QString& table : kind.designLayoutTables) {
        if (!IsKnownColumn(table, "USE_ID"))
            problems << "no layout table " + table;
    }
    // Empty means that no check failed; the entries stand in the order of the checks.
    return problems;
}
