/*
 * Builds the SELECT behind a kind's list windows from its description, with the values for its
 * placeholders in matching order. It gathers the select items from owner, record, lookups,
 * expressions and pairs, puts them in the list's column order, then adds conditions for the owner,
 * the user's search and the chosen project. The record table has the alias A and the owner's table
 * B, and conditions passed in have to use these names. Column names taken from the description's
 * owner data are checked against the schema catalogue, and an unknown one throws.
 */
#include "component/kind/KindListQuery.h"

#include "foundation/schema/SchemaCatalogue.h"

#include <stdexcept>

namespace {

// Returns the name so that the check can stand inside the expression that uses it. A wrong name is
// an error of the description, hence logic_error and not an empty list.
QString checkedColumn(const QString& table, const QString& column)
{
    if (!IsKnownColumn(table, column))
        throw std::logic_error(("unknown list column " + table + "." + column).toStdString());
    return column;
}

// A date column's day as text on both engines, whatever the engine stores.
QString dayText(const QString& column, const SqlDialect& dialect)
{
    // A value cast to "2024-03-05 08:30:00" gives "2024-03-05".
    return dialect.substring("CAST(" + column + " AS VARCHAR(19))", "1", "10");
}

}  // namespace

SqlCondition ProjectCondition(const ProjectScope& scope, const QString& alias, const SqlDialect& dialect)
{
    // A chosen project decides by itself, also for a user who may see all; the rights table is
    // read only at the root.
    if (scope.level >= 1)
        return RoomTypeLevelFilter(scope.projectId, scope.level, alias);
    if (scope.maySeeAll)
        return {};
    const QString column = alias.isEmpty() ? QString("ROOM_TYPE_ID") : alias + ".ROOM_TYPE_ID";
    // Only the first three characters are compared: a record under 001002 is listed for a user
    // with a row for 001. The user's id fills the one placeholder.
    return {dialect.substring(column, "1", "3") +
                " IN (SELECT ROOM_TYPE_ID FROM SYS_USER_REGION_RIGHT_TABLE WHERE USE_ID = ?)",
            {scope.userId}};
}

SqlCondition DepartmentCondition(const ProjectScope& scope)
{
    // At the root everyone is listed, the company's own employees too.
    return scope.level < 1 ? SqlCondition{} : CompanyLevelFilter(scope.projectId, scope.level, "A");
}

KindListStatement BuildKindListStatement(const KindSpec& kind, const KindListRequest& request,
                                         const SqlDialect& dialect, const QStringList& columnOrder)
{
    // Called only for its throw: without it, a record table missing from the catalogue would just
    // add no columns below.
    checkedColumn(kind.recordTable, kind.keyColumns.value(0));
    const bool lookedUp = !kind.ownerLookups.isEmpty();
    // The two ways to read the owner exclude each other, as both use the alias B. The plain join
    // drops a record whose owner row is gone; the lookup keeps it.
    const bool joined = !kind.owner.joinedTable.isEmpty() && !kind.owner.column.isEmpty() && !lookedUp;
    // Each selected item under the name the list knows it by.
    QList<std::pair<QString, QString>> items;
    if (joined) {
        for (const QString& column : kind.owner.joinedColumns)
            items.append({column, "B." + checkedColumn(kind.owner.joinedTable, column)});
    }
    if (const schema::TableDef* table = schema::FindTable(kind.recordTable)) {
        for (const schema::ColumnDef& column : table->columns)
            items.append({column.name, "A." + column.name});
    }
    // Looked up through an outer join as "B", so that a find condition names them as a joined
    // owner's columns are named.
    for (const auto& [column, listedAs] : kind.ownerLookups)
        items.append({listedAs, "B." + checkedColumn(kind.owner.joinedTable, column) + " AS " + listedAs});
    if (kind.listExpressions) {
        // The name is what follows the last " AS ", so "CAST(A.X AS VARCHAR(9)) AS Y" is known as
        // Y.
        for (const QString& expression : kind.listExpressions(dialect))
            items.append({expression.section(" AS ", -1).trimmed(), expression});
    }
    // A null part would otherwise make the whole joined text null on engines that follow the SQL
    // standard.
    const auto text = [&](const QString& column) { return dialect.ifNull(column, "''"); };
    for (const PoolEntry& e : kind.pool) {
        if (e.isPair())
            items.append({e.column, dialect.concat({text(dayText("A." + e.dateColumn, dialect)), "' '",
                                                    text("A." + e.timeColumn)}) +
                                        " AS " + e.column});
    }
    if (joined && kind.owner.kind == OwnerKind::Room)
        items.append({kRoomHeadingField,
                      dialect.concat({text("B.ROOM_ADD"), text("B.ROOM_ID"), "' '", text("B.CLIENT_NAME")}) +
                          " AS " + kRoomHeadingField});
    // The grid shows the fields in the order the data set holds them: the list's columns first.
    const QStringList selected = OrderedSelectItems(items, columnOrder);

    QStringList conditions;
    if (joined)
        conditions << "A." + kind.owner.column + " = B." + checkedColumn(kind.owner.joinedTable, kind.owner.column);
    if (!request.owner.isNull())
        conditions << "A." + checkedColumn(kind.recordTable, kind.owner.column) + " = ?";
    if (!request.findCondition.isEmpty())
        conditions << request.findCondition;
    // The project lies with the owner when the owner is a room, else with the record.
    const bool projectOnOwner = joined && IsKnownColumn(kind.owner.joinedTable, "ROOM_TYPE_ID") &&
                                !IsKnownColumn(kind.recordTable, "ROOM_TYPE_ID");
    // Department kinds filter by the company tree; others by ROOM_TYPE_ID on the record or on the
    // joined owner, and with neither there is no project filter.
    SqlCondition project = kind.owner.kind == OwnerKind::Department
                               ? DepartmentCondition(request.scope)
                           : IsKnownColumn(kind.recordTable, "ROOM_TYPE_ID") || projectOnOwner
                               ? ProjectCondition(request.scope, projectOnOwner ? "B" : "A", dialect)
                               : SqlCondition{};
    // Records filed under a type tree: the chosen type and every type below it.
    if (kind.owner.kind == OwnerKind::MoneyType && request.scope.level >= 1)
        project = MoneyTypeLevelFilter(request.scope.projectId, request.scope.level, "A");
    KindListStatement statement;
    // Also handed out by itself, as text only; its values are the last ones in statement.values.
    statement.projectFilter = project.text.trimmed();
    if (!project.isEmpty())
        conditions << statement.projectFilter;
    statement.sql = "SELECT " + selected.join(", ") + " FROM " + kind.recordTable + " A";
    if (joined)
        statement.sql += ", " + kind.owner.joinedTable + " B";
    else if (lookedUp)
        statement.sql += " LEFT JOIN " + kind.owner.joinedTable + " B ON B." +
                         checkedColumn(kind.owner.joinedTable, kind.owner.column) + " = A." +
                         checkedColumn(kind.recordTable, kind.owner.column);
    if (!conditions.isEmpty())
        statement.sql += " WHERE " + conditions.join(" AND ");
    if (!request.order.isEmpty())
        statement.sql += " ORDER BY " + request.order;
    // Placeholders are bound by position, so the values follow the conditions: owner, search,
    // project. A select item must not contain a placeholder, as it would shift them all.
    if (!request.owner.isNull())
        statement.values << request.owner;
    if (!request.findCondition.isEmpty())
        statement.values << request.findValues;
    statement.values << project.values;
    return statement;
}

// Takes the items by value because it removes each one it places. Items A, B, C with the order c,
// a give C, A, B; a name without an item is skipped.
QStringList OrderedSelectItems(QList<std::pair<QString, QString>> items, const QStringList& columnOrder)
{
    QStringList selected;
    for (const QString& name : columnOrder) {
        // Goes on after a match, so items of the same name from owner and record both stay, in
        // their given order.
        for (auto it = items.begin(); it != items.end();) {
            if (it->first.compare(name, Qt::CaseInsensitive) == 0) {
                selected << it->second;
                it = items.erase(it);
            } else {
                ++it;
            }
        }
    }
    // What the order does not name still has to be selected, so it follows at the end.
    for (const auto& item : items)
        selected << item.second;
    return selected;
}

// Compares the key with its own column name, as in A.ROOM_ID ='ROOM_ID', which yields an empty
// list as long as no record has that text as its key.
QString NoRecordCondition(const KindSpec& kind)
{
    const QString key = kind.keyColumns.value(0);
    return "A." + key + " ='" + key + "'";
}
