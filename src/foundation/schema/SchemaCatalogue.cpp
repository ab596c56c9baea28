/*
 * Joins the table groups into one catalogue and answers questions about tables, columns and owners
 * from it. The first query builds it: groups are appended, unique keys for new databases are put
 * on their tables, names are indexed in upper case, and owners are checked last. A mistake in the
 * declarations throws std::logic_error at that point. Afterwards the catalogue is constant, so the
 * pointers and references handed out stay valid while the program runs. Lookups ignore case.
 */
#include "foundation/schema/SchemaCatalogue.h"

#include "foundation/schema/TableGroups.h"
#include "foundation/schema/UniqueKeys.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>

namespace schema {

namespace {

struct Catalogue {
    QList<TableDef> tables;
    // Holds positions in the list rather than pointers, so the index stays right when the
    // catalogue is copied or moved.
    QHash<QString, qsizetype> byUpperName;
};

const TableDef* find(const Catalogue& c, const QString& table)
{
    const auto it = c.byUpperName.constFind(table.toUpper());
    return it == c.byUpperName.constEnd() ? nullptr : &c.tables[*it];
}

// A declared owner names tables and columns that exist, a column for each key column.
void checkOwners(const Catalogue& c, const TableDef& child)
{
    for (const OwnerDef& owner : child.owners) {
        const TableDef* table = find(c, owner.table);
        // A missing owner table, an empty column list or lists of unequal length fail here, and
        // the loop is then skipped, so it never touches a null table or runs past keyColumns.
        bool whole = table && !owner.columns.isEmpty() && owner.columns.size() == owner.keyColumns.size();
        for (qsizetype i = 0; whole && i < owner.columns.size(); ++i)
            whole = child.column(owner.columns[i]) && table->column(owner.keyColumns[i]);
        if (!whole)
            throw std::logic_error(("bad owner " + owner.table + " of " + child.name).toStdString());
    }
}

const Catalogue& catalogue()
{
    // Built once, on the first call. If the lambda throws, the static stays uninitialised and the
    // next call builds it again.
    static const Catalogue instance = [] {
        Catalogue c;
        for (auto part : {SystemTables, RoomTables, ChargeTables, CashBookTables, ServiceTables, FamilyTables})
            c.tables += part();
        // The "one per" rules a new database starts with; last year's copies keep what they were given.
        for (const UniqueKey& key : UniqueKeys()) {
            if (!key.inNewDatabase)
                continue;
            // Compares exact names because the upper-case index doesn't exist yet; a key must
            // spell its table as declared.
            const auto table = std::find_if(c.tables.begin(), c.tables.end(),
                                            [&key](const TableDef& t) { return t.name == key.table; });
            if (table == c.tables.end())
                throw std::logic_error(("a unique key of no table: " + key.index.name).toStdString());
            // Indexes that the key supersedes go first, so a new database doesn't carry both.
            table->indexes.removeIf([&key](const IndexDef& i) { return key.replaces.contains(i.name); });
            table->indexes.append(key.index);
        }
        for (qsizetype i = 0; i < c.tables.size(); ++i) {
            if (c.byUpperName.contains(c.tables[i].name.toUpper()))
                throw std::logic_error(("table defined twice: " + c.tables[i].name).toStdString());
            c.byUpperName.insert(c.tables[i].name.toUpper(), i);
        }
        for (const TableDef& table : c.tables)
            checkOwners(c, table);
        return c;
    }();
    return instance;
}

}  // namespace

const QList<TableDef>& SchemaTables() { return catalogue().tables; }

const TableDef* FindTable(const QString& table) { return find(catalogue(), table); }

const ColumnDef* FindColumn(const QString& table, const QString& column)
{
    const TableDef* t = FindTable(table);
    return t ? t->column(column) : nullptr;
}

const OwnerDef* FindOwner(const QString& childTable, const QString& ownerTable)
{
    const TableDef* child = FindTable(childTable);
    if (!child)
        return nullptr;
    // Owners that aren't held are passed over here and in OwnerPairs, while ChildrenOf reports
    // them too.
    for (const OwnerDef& owner : child->owners)
        if (owner.held && owner.table.compare(ownerTable, Qt::CaseInsensitive) == 0)
            return &owner;
    return nullptr;
}

// For callers that rely on the owner being declared: a missing one throws instead of giving null.
const OwnerDef& DeclaredOwner(const QString& childTable, const QString& ownerTable)
{
    if (const OwnerDef* owner = FindOwner(childTable, ownerTable))
        return *owner;
    throw std::logic_error(("the catalogue declares no owner " + ownerTable + " of " + childTable).toStdString());
}

QList<OwnerPair> OwnerPairs()
{
    QList<OwnerPair> pairs;
    for (const TableDef& table : SchemaTables())
        for (const OwnerDef& owner : table.owners)
            if (owner.held)
                pairs.append({table.name, owner});
    return pairs;
}

QList<OwnerPair> ChildrenOf(const QString& ownerTable)
{
    QList<OwnerPair> children;
    for (const TableDef& table : SchemaTables())
        for (const OwnerDef& owner : table.owners)
            if (owner.table.compare(ownerTable, Qt::CaseInsensitive) == 0)
                children.append({table.name, owner});
    return children;
}

}  // namespace schema

bool IsKnownTable(const QString& table) { return schema::FindTable(table) != nullptr; }

bool IsKnownColumn(const QString& table, const QString& column) { return schema::FindColumn(table, column) != nullptr; }

// Zero stands for an unknown column as well as one that isn't text. NOTE gives 40 in
// KX_CHARGE_TYPE_TABLE but 160 in KX_CHARGE_ITEM_TABLE, so the table matters.
int ColumnWidth(const QString& table, const QString& column)
{
    const schema::ColumnDef* c = schema::FindColumn(table, column);
    return c && c->spec.type == schema::ColumnType::Text ? c->spec.width : 0;
}

int ColumnScale(const QString& table, const QString& column)
{
    const schema::ColumnDef* c = schema::FindColumn(table, column);
    return c && c->spec.type == schema::ColumnType::Numeric ? c->spec.scale : 0;
}

namespace {

// What every catalogue column of a name agrees on, by upper-case name; `disagreed` where two
// columns of the name differ (a result column is known by its name alone).
template <typename T, typename Of>
QHash<QString, T> agreedByName(Of of, T disagreed)
{
    QHash<QString, T> byName;
    for (const schema::TableDef& table : schema::SchemaTables())
        for (const schema::ColumnDef& c : table.columns) {
            const QString name = c.name.toUpper();
            const T value = of(c);
            const auto found = byName.constFind(name);
            // Once two columns differ the name stays at `disagreed`, as later values don't equal
            // it either: scales 4, 2, 4 leave 4, then -1, then -1.
            byName.insert(name, found == byName.constEnd() || *found == value ? value : disagreed);
        }
    return byName;
}

}  // namespace

// Returns -1 for a name that is unknown, not numeric somewhere or of differing scales, so 0
// remains a real scale, unlike in ColumnScale.
int ColumnNameScale(const QString& column)
{
    static const QHash<QString, int> scaleByName = agreedByName(
        [](const schema::ColumnDef& c) { return c.spec.type == schema::ColumnType::Numeric ? c.spec.scale : -1; }, -1);
    return scaleByName.value(column.toUpper(), -1);
}

// One column of the name that isn't money is enough to make the answer false for all of them.
bool IsMoneyColumnName(const QString& column)
{
    static const QHash<QString, bool> moneyByName =
        agreedByName([](const schema::ColumnDef& c) { return c.spec.money; }, false);
    return moneyByName.value(column.toUpper(), false);
}
