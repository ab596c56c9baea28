#pragma once
// What a record kind with user-defined fields gives the layout machinery: its tables, the pool of
// generic columns its definition rows may name, and the captions of its slot grid. Every kind is
// one such description; the rules that read and place the fields are written once over it.

#include <QList>
#include <QMap>
#include <QString>

// How the layout treats a pool column.
enum class UserFieldRole {
    RecordNumber,  // the record's number, fixed in slot 1
    Name,          // the record's name, placed by the typed-text rule
    Text,          // typed or picked from its value list
    Date,
    Number,        // numbers and areas
    Note,          // the full-width last row
};

struct PoolEntry {
    QString column;
    // The item under which the designer offers the column.
    QString entryText;
    UserFieldRole role = UserFieldRole::Text;
    // FIELD_TYPE, FIELD_WIDTH and FIELD_DISPLAY_WIDTH as the designer records them.
    QString fieldType;
    int fieldWidth = 0;
    int displayWidth = 0;
    // The slots the layout may give the column; 0 and 0 for the columns it never moves.
    int firstSlot = 0;
    int lastSlot = 0;
};

struct KindSpec {
    // The kind's word in the generic names (ROOM_TEXT_FIELD1, KX_ROOM_TEXT_FIELD1_TABLE).
    QString word;
    QString recordTable;
    QString definitionTable;
    int slotCount = 21;
    // The control of the record number in slot 1; the others are named after their column.
    QString recordNumberControl;
    QList<PoolEntry> pool;
    // Captions the slots carry before any definition is read (slots not named read "未定义").
    QMap<int, QString> labelCaptions;
    QMap<int, QString> designerCaptions;
    // Captions of an editor or card laid out from an empty definition table.
    QMap<int, QString> emptyDesignCaptions;

    int noteSlot() const { return slotCount; }
    // Rows of four slots above the note row.
    int gridRows() const { return (slotCount - 1) / 4; }
    // Null for a column outside the pool.
    const PoolEntry* entry(const QString& column) const;
    const PoolEntry* entryWithRole(UserFieldRole role) const;
};

// The caption of a slot that no definition has named.
inline constexpr const char* kUndefinedSlotCaption = "未定义";

// Pool entries of the generic columns: <word>_TEXT_FIELD<n> "n字符字段", <word>_DATE_FIELD<n>
// "n日期字段" and <word>_NUMBER_FIELD<n> "n数据字段", placed in the slots first to last.
PoolEntry TextPoolEntry(const QString& word, int n, int firstSlot, int lastSlot);
PoolEntry DatePoolEntry(const QString& word, int n, int firstSlot, int lastSlot);
PoolEntry NumberPoolEntry(const QString& word, int n, int firstSlot, int lastSlot);

// The value list of a text column: a one-column table whose value column is named like the text
// column. Empty for a column that is not a text column of the pool.
struct UserFieldValueList {
    QString table;
    QString valueColumn;
    bool isNull() const { return table.isEmpty(); }
};
UserFieldValueList ValueListOf(const KindSpec& kind, const QString& column);

// The schema catalogue's word on a description: empty when every table and pool column exists,
// otherwise one line per name it lacks.
QStringList KindSpecProblems(const KindSpec& kind);
