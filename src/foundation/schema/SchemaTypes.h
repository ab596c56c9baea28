#pragma once
// The shapes the schema catalogue is written in: tables with their columns, keys, indexes and seed
// rows, and a small builder so that each table reads as a list of lines.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>

namespace schema {

enum class ColumnType { Text, Integer, Numeric, DateTime, Blob };

// Width is the text width in GBK bytes, or the precision of a number; scale its decimals. A money
// column is stored as any number is; the mark only tells the screens to show it as money.
struct ColumnSpec {
    ColumnType type;
    int width = 0;
    int scale = 0;
    bool money = false;
};

constexpr ColumnSpec Varchar(int width) { return {ColumnType::Text, width, 0}; }
constexpr ColumnSpec Numeric(int precision, int scale) { return {ColumnType::Numeric, precision, scale}; }
// An amount of money, NUMERIC(20,2), shown at its two places ("223.50"). Readings, orders and
// counts of the same type stay Numeric(20, 2).
inline constexpr ColumnSpec Money{ColumnType::Numeric, 20, 2, true};
inline constexpr ColumnSpec Integer{ColumnType::Integer};
inline constexpr ColumnSpec DateTime{ColumnType::DateTime};
inline constexpr ColumnSpec Image{ColumnType::Blob};
// Rights and yes/no flags holding '是' or '否'.
inline constexpr ColumnSpec Flag = Varchar(2);
// User names, and every audit column that records one, share one width.
inline constexpr int kUserNameWidth = 20;
inline constexpr ColumnSpec UserName = Varchar(kUserNameWidth);
// An Argon2id verifier string of libsodium.
inline constexpr ColumnSpec PasswordVerifier = Varchar(128);

struct ColumnDefault {
    enum Kind { None, Text, Today };
    Kind kind = None;
    QString text;
};

inline ColumnDefault Default(const char* text) { return {ColumnDefault::Text, QString::fromUtf8(text)}; }
inline const ColumnDefault DefaultToday{ColumnDefault::Today, {}};

struct ColumnDef {
    QString name;
    ColumnSpec spec;
    bool notNull = false;
    ColumnDefault defaultValue;
};

struct KeyDef {
    QString name;
    QStringList columns;
};

struct ForeignKeyDef {
    QString name;
    QStringList columns;
    QString referencedTable;
    QStringList referencedColumns;
};

struct IndexDef {
    QString name;
    QStringList columns;
    bool unique = false;
    QString where;  // a partial index: only the rows that meet it
};

// What an owner's delete does with rows that stand under it: it is refused while one stands, or
// it takes them along in its transaction (after what stands under them in turn).
enum class OwnerDelete { Refuse, Cascade };

// Rows of a table stand under a row of `table` (a room under its project, a bill line under its
// receivable): the child's `columns` hold the owner's `keyColumns`, in that order. A write of a
// child holds that row, and the owner's delete takes it first, so neither misses the other.
struct OwnerDef {
    QString table;
    QStringList columns;
    QStringList keyColumns;
    OwnerDelete onDelete = OwnerDelete::Refuse;
    // Refuse: the refusal the owner's delete says (empty where the delete says its own); Cascade:
    // what it says when taking the rows fails. Read when said, so that renamed words follow.
    std::function<QString()> message{};
    // False for rows that only name the owner (a copy of its key beside the held one, a blob beside
    // its title): no writer holds the owner for them, but its delete still refuses or cascades.
    bool held = true;
};

// Rows inserted right after the table; a null QVariant leaves its column NULL.
struct SeedRows {
    QStringList columns;
    QList<QVariantList> rows;
};

struct TableDef {
    QString name;
    QList<ColumnDef> columns;
    KeyDef primaryKey;
    QList<ForeignKeyDef> foreignKeys;
    QList<IndexDef> indexes;
    SeedRows seeds;
    QList<OwnerDef> owners;

    // Case-insensitive; null when the table has no such column.
    const ColumnDef* column(const QString& columnName) const;
};

class TableBuilder {
public:
    explicit TableBuilder(const QString& name) { m_table.name = name; }
    explicit TableBuilder(TableDef table) : m_table(std::move(table)) {}

    TableBuilder& column(const QString& name, ColumnSpec spec, const ColumnDefault& defaultValue = {});
    TableBuilder& notNull(const QString& name, ColumnSpec spec, const ColumnDefault& defaultValue = {});
    // prefix<first> to prefix<last>, all nullable.
    TableBuilder& columns(const QString& prefix, int first, int last, ColumnSpec spec);
    // EDIT_NAME, EDIT_DATE, CREATE_NAME, CREATE_DATE.
    TableBuilder& audit();
    // A meter reading: CHARGE_START_DATE, CHARGE_START_DATA, CHARGE_END_DATE, CHARGE_END_DATA and the
    // usage CHARGE_MOVE_DATA.
    TableBuilder& meterReading();
    // VERIFY_NAME, VERIFY_DATE.
    TableBuilder& verification();
    // Named PK_<table> unless a name is given.
    TableBuilder& key(const QStringList& columns);
    TableBuilder& key(const QString& name, const QStringList& columns);
    TableBuilder& foreignKey(const QString& name, const QStringList& columns, const QString& referencedTable,
                             const QStringList& referencedColumns);
    // Named <table>_INDEX, the one index of a table.
    TableBuilder& index(const QStringList& columns);
    // A unique index; with `where`, unique only among the rows that meet it.
    TableBuilder& uniqueIndex(const QString& name, const QStringList& columns, const QString& where = {});
    // The owner the rows stand under; `keyColumns` empty when they are named as `columns`.
    TableBuilder& ownedBy(const QString& ownerTable, const QStringList& columns, const QStringList& keyColumns = {});
    // Rows that name a row of `ownerTable` without holding it (OwnerDef::held).
    TableBuilder& naming(const QString& ownerTable, const QStringList& columns, const QStringList& keyColumns = {});
    // The owner declared last refuses its delete while these rows stand, saying `message`.
    TableBuilder& refusing(std::function<QString()> message);
    TableBuilder& refusing(const QString& message);
    // The owner declared last takes these rows along when deleted; `failure` is said when that fails.
    TableBuilder& cascading(std::function<QString()> failure = {});
    TableBuilder& seed(const QStringList& columns, const QList<QVariantList>& rows);
    // Drops columns of a copied table.
    TableBuilder& without(const QStringList& columns);
    // A nullable column placed right after an existing one.
    TableBuilder& columnAfter(const QString& after, const QString& name, ColumnSpec spec);

    operator TableDef() const { return m_table; }

private:
    TableDef m_table;
};

inline TableBuilder Table(const QString& name) { return TableBuilder(name); }

// A table with the columns, key and indexes of another under a new name (the year-end copies);
// the key and indexes follow the new name; seed rows and owners are not copied (the copies are
// written by the year-end run alone).
TableBuilder CopyOf(const TableDef& source, const QString& name);

// A column left NULL by a seed row.
inline const QVariant Null{};

}  // namespace schema
