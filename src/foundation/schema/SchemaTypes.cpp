/*
 * Fills a TableDef step by step and looks up its columns. Each builder method changes the one
 * table the builder holds and returns the builder, so a table is written as a chain of calls.
 * Their order matters: columns keep it, and the calls that set a delete rule change the owner
 * added last. Names are not checked here against the table or the catalogue.
 */
#include "foundation/schema/SchemaTypes.h"

namespace schema {

// The pointer leads into this table's own list, so it holds only while the table lives and its
// columns stay unchanged.
const ColumnDef* TableDef::column(const QString& columnName) const
{
    for (const ColumnDef& c : columns) {
        if (c.name.compare(columnName, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

TableBuilder& TableBuilder::column(const QString& name, ColumnSpec spec, const ColumnDefault& defaultValue)
{
    m_table.columns.append({name, spec, false, defaultValue});
    return *this;
}

TableBuilder& TableBuilder::notNull(const QString& name, ColumnSpec spec, const ColumnDefault& defaultValue)
{
    m_table.columns.append({name, spec, true, defaultValue});
    return *this;
}

// Both ends count: the prefix ITEM with 1 and 3 gives ITEM1, ITEM2 and ITEM3. A first above last
// adds nothing.
TableBuilder& TableBuilder::columns(const QString& prefix, int first, int last, ColumnSpec spec)
{
    for (int n = first; n <= last; ++n)
        column(prefix + QString::number(n), spec);
    return *this;
}

TableBuilder& TableBuilder::audit()
{
    return column("EDIT_NAME", UserName)
        .column("EDIT_DATE", DateTime)
        .column("CREATE_NAME", UserName)
        .column("CREATE_DATE", DateTime);
}

TableBuilder& TableBuilder::meterReading()
{
    // The readings have 20 - 2 = 18 digits before the point, the usage 26 - 6 = 20.
    return column("CHARGE_START_DATE", DateTime)
        .column("CHARGE_START_DATA", Numeric(20, 2))
        .column("CHARGE_END_DATE", DateTime)
        .column("CHARGE_END_DATA", Numeric(20, 2))
        .column("CHARGE_MOVE_DATA", Numeric(26, 6));
}

TableBuilder& TableBuilder::verification() { return column("VERIFY_NAME", UserName).column("VERIFY_DATE", DateTime); }

TableBuilder& TableBuilder::key(const QStringList& columns) { return key("PK_" + m_table.name, columns); }

// Assigns, so a later call replaces the key, whereas foreign keys, indexes and owners add up.
TableBuilder& TableBuilder::key(const QString& name, const QStringList& columns)
{
    m_table.primaryKey = {name, columns};
    return *this;
}

TableBuilder& TableBuilder::foreignKey(const QString& name, const QStringList& columns, const QString& referencedTable,
                                       const QStringList& referencedColumns)
{
    m_table.foreignKeys.append({name, columns, referencedTable, referencedColumns});
    return *this;
}

// The name depends on the table alone, so a second call would repeat it.
TableBuilder& TableBuilder::index(const QStringList& columns)
{
    m_table.indexes.append({m_table.name + "_INDEX", columns, false, {}});
    return *this;
}

TableBuilder& TableBuilder::uniqueIndex(const QString& name, const QStringList& columns, const QString& where)
{
    m_table.indexes.append({name, columns, true, where});
    return *this;
}

// The new owner starts as held and refusing, without a message, until a later call changes it.
TableBuilder& TableBuilder::ownedBy(const QString& ownerTable, const QStringList& columns,
                                    const QStringList& keyColumns)
{
    m_table.owners.append({ownerTable, columns, keyColumns.isEmpty() ? columns : keyColumns});
    return *this;
}

TableBuilder& TableBuilder::naming(const QString& ownerTable, const QStringList& columns, const QStringList& keyColumns)
{
    ownedBy(ownerTable, columns, keyColumns);
    m_table.owners.last().held = false;
    return *this;
}

// Needs an ownedBy or naming call before it, since last() requires a list that is not empty.
TableBuilder& TableBuilder::refusing(std::function<QString()> message)
{
    m_table.owners.last().onDelete = OwnerDelete::Refuse;
    m_table.owners.last().message = std::move(message);
    return *this;
}

TableBuilder& TableBuilder::refusing(const QString& message)
{
    return refusing([message] { return message; });
}

TableBuilder& TableBuilder::cascading(std::function<QString()> failure)
{
    m_table.owners.last().onDelete = OwnerDelete::Cascade;
    m_table.owners.last().message = std::move(failure);
    return *this;
}

TableBuilder& TableBuilder::seed(const QStringList& columns, const QList<QVariantList>& rows)
{
    m_table.seeds = {columns, rows};
    return *this;
}

// Matches names by exact case, unlike TableDef::column. The key and indexes are left alone, so a
// dropped column must not be one of theirs.
TableBuilder& TableBuilder::without(const QStringList& columns)
{
    m_table.columns.removeIf([&columns](const ColumnDef& c) { return columns.contains(c.name); });
    return *this;
}

TableBuilder& TableBuilder::columnAfter(const QString& after, const QString& name, ColumnSpec spec)
{
    // Without a match the column goes to the end. With A, B, C and after = B, the match at 1 gives
    // position 2, between B and C.
    qsizetype position = m_table.columns.size();
    for (qsizetype i = 0; i < m_table.columns.size(); ++i)
        if (m_table.columns[i].name == after)
            position = i + 1;
    m_table.columns.insert(position, ColumnDef{name, spec, false, {}});
    return *this;
}

TableBuilder CopyOf(const TableDef& source, const QString& name)
{
    TableDef copy = source;
    // From KX_ROOM_TABLE to KX_YEAR_ROOM_TABLE, KX_ROOM_TABLE_INDEX becomes
    // KX_YEAR_ROOM_TABLE_INDEX and PK_KX_ROOM_TABLE becomes PK_KX_YEAR_ROOM_TABLE; a name of
    // neither form stays.
    const auto renamed = [&](const QString& object) {
        return object.startsWith(source.name) ? name + object.mid(source.name.size())
               : object == "PK_" + source.name ? "PK_" + name
                                               : object;
    };
    copy.name = name;
    copy.primaryKey.name = renamed(copy.primaryKey.name);
    for (IndexDef& index : copy.indexes)
        index.name = renamed(index.name);
    copy.seeds = {};
    copy.owners = {};
    return TableBuilder(std::move(copy));
}

}  // namespace schema
