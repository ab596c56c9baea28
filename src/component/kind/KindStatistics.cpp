/*
 * Builds the grouped select that counts and sums a kind's records per room, and the condition that
 * later finds the records behind one line. The find and project conditions are gathered once, put
 * into the select and also returned, so both readings use the same text and values. Column names
 * taken from the description are checked against the catalogue before they are spliced in.
 */
#include "component/kind/KindStatistics.h"

#include "component/kind/KindColumnVariants.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <stdexcept>

namespace {

QString checkedColumn(const QString& table, const QString& column)
{
    if (!IsKnownColumn(table, column))
        throw std::logic_error(("unknown statistics column " + table + "." + column).toStdString());
    return column;
}

}  // namespace

KindStatisticsStatement BuildKindStatistics(const KindSpec& kind, const KindListRequest& request,
                                            const SqlDialect& dialect, const QStringList& columnOrder)
{
    // The heading below reads room columns of "B", so a kind with another owner, or with no joined
    // table, cannot be served.
    if (kind.owner.kind != OwnerKind::Room || kind.owner.joinedTable.isEmpty())
        throw std::logic_error(("statistics of a kind not owned by rooms: " + kind.prefix).toStdString());
    const QString ownerKey = "B." + checkedColumn(kind.owner.joinedTable, kind.owner.column);
    // The owner's key leads; a joined column that repeats it is skipped, so that no name is
    // selected twice.
    QStringList grouped{ownerKey};
    for (const QString& column : kind.owner.joinedColumns) {
        const QString item = "B." + checkedColumn(kind.owner.joinedTable, column);
        if (!grouped.contains(item))
            grouped << item;
    }
    QList<std::pair<QString, QString>> items;
    // The list knows a column by its bare name: mid(2) cuts the "B.", making "B.ROOM_ID" into
    // "ROOM_ID".
    for (const QString& item : grouped)
        items.append({item.mid(2), item});
    const auto text = [&](const QString& column) { return dialect.ifNull(column, "''"); };
    // An empty part becomes '' so that it does not turn the whole heading to null. The three
    // columns read here stand outside any aggregate, so the kind's joined columns have to bring
    // them into the GROUP BY.
    items.append({kRoomHeadingField, dialect.concat({text("B.ROOM_ADD"), text("B.ROOM_ID"), "' '", text("B.CLIENT_NAME")}) +
                                         " AS " + kRoomHeadingField});
    // Counted by the record's key: a room without a number counts its records too.
    const QString count = StatisticsCountField(kind);
    // The count's name must not stand for a column of the records, or ordering by it would be ambiguous.
    if (IsKnownColumn(kind.recordTable, count) || IsKnownColumn(kind.owner.joinedTable, count))
        throw std::logic_error(("statistics count named like a column: " + count).toStdString());
    items.append({count, "COUNT(A." + checkedColumn(kind.recordTable, kind.keyColumns.value(0)) + ") AS " + count});
    // Every number column is summed, whether the design shows it or not; an empty one counts 0.
    for (const PoolEntry& e : kind.pool) {
        if (e.role == UserFieldRole::Number || e.role == UserFieldRole::Area)
            items.append({e.column, dialect.exactSum(dialect.ifNull("A." + checkedColumn(kind.recordTable, e.column), "0"),
                                                     ColumnScale(kind.recordTable, e.column)) +
                                        " AS " + e.column});
    }
    // Only the select list follows the grid's order; the grouping keeps its own.
    const QStringList selected = OrderedSelectItems(items, columnOrder);

    KindStatisticsStatement statement;
    QStringList conditions;
    // Values are appended in the order of their conditions, find first and project second, because
    // each "?" is matched by position.
    if (!request.findCondition.isEmpty()) {
        conditions << request.findCondition;
        statement.records.values << request.findValues;
    }
    const SqlCondition project = ProjectCondition(request.scope, "B", dialect);
    if (!project.isEmpty()) {
        conditions << project.text.trimmed();
        statement.records.values << project.values;
    }
    // The parentheses keep the condition whole when the line's owner is added to it with AND.
    if (!conditions.isEmpty())
        statement.records.text = "(" + conditions.join(" AND ") + ")";
    // The join drops records without a matching room, and a room none of whose records match gets
    // no line.
    statement.sql = "SELECT " + selected.join(", ") + " FROM " + kind.recordTable + " A, " + kind.owner.joinedTable +
                    " B WHERE A." + checkedColumn(kind.recordTable, kind.owner.column) + " = " + ownerKey;
    if (!statement.records.isEmpty())
        statement.sql += " AND " + statement.records.text;
    statement.sql += " GROUP BY " + grouped.join(",");
    if (!request.order.isEmpty())
        statement.sql += " ORDER BY " + request.order;
    statement.values = statement.records.values;
    return statement;
}

// The owner's value goes last, as its "?" does: "(find AND project) AND A.<owner> = ?". With no
// conditions the owner alone remains, so the line still reads only its own room.
SqlCondition StatisticsLineCondition(const KindSpec& kind, const SqlCondition& records, const QString& ownerKey)
{
    SqlCondition line;
    const QString owner = "A." + checkedColumn(kind.recordTable, kind.owner.column) + " = ?";
    line.text = records.isEmpty() ? owner : records.text + " AND " + owner;
    line.values = records.values;
    line.values << ownerKey;
    return line;
}
