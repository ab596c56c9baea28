/*
 * Builds the text and bound values of two selects on the room table: the count per status, and the
 * rooms behind it. The placeholders are positional, so in both the values are joined in the order
 * their conditions stand in the WHERE clause. The project filter made for the count is returned
 * with it and handed to the detail select.
 */
#include "roommap/RoomSumStatement.h"

#include "foundation/schema/SchemaCatalogue.h"
#include "roommap/RoomSumColumns.h"

namespace {

// Blank conditions are left out, so they leave no stray AND: an empty text and "1 = 0" give "
// WHERE 1 = 0", and two empty texts give no WHERE at all.
QString whereClause(const QStringList& conditions)
{
    QStringList present;
    for (const QString& condition : conditions)
        if (!condition.trimmed().isEmpty())
            present << condition.trimmed();
    return present.isEmpty() ? QString() : " WHERE " + present.join(" AND ");
}

}  // namespace

RoomSumStatement BuildRoomSumStatement(const SqlCondition& find, const ProjectScope& scope, const QString& order,
                                       const QStringList& areaColumns, const SqlDialect& dialect)
{
    RoomSumStatement statement;
    statement.projectFilter = ProjectCondition(scope, "B", dialect);
    QStringList selected{"B.STATUS", QString("COUNT(B.ROOM_RECORD_ID) AS ") + kRoomCountField};
    // A null counts as 0, so a status whose rooms all lack a number still sums to 0 instead of
    // null.
    for (const QString& column : RoomSumSummedColumns(areaColumns))
        selected << dialect.exactSum(dialect.ifNull("B." + column, "0"), ColumnScale("KX_ROOM_TABLE", column)) + " AS " +
                        column;
    statement.sql = "SELECT " + selected.join(", ") + " FROM KX_ROOM_TABLE B" +
                    whereClause({statement.projectFilter.text, find.text}) + " GROUP BY B.STATUS ORDER BY " +
                    (order.isEmpty() ? QString("B.STATUS") : order);
    // Project values first, as in the WHERE clause above; the detail select has the find condition
    // first.
    statement.values = statement.projectFilter.values + find.values;
    return statement;
}

RoomSumStatement BuildRoomDetailStatement(const SqlCondition& find, const SqlCondition& projectFilter,
                                          const std::optional<QString>& status, const SqlDialect& dialect)
{
    RoomSumStatement statement;
    statement.projectFilter = projectFilter;
    // Each part is replaced by an empty text when null, so one missing part cannot blank the
    // joined address.
    const auto text = [&](const QString& column) { return dialect.ifNull(column, "''"); };
    const QString address =
        dialect.concat({text("B.ROOM_ADD"), text("B.ROOM_ID"), "' '", text("B.CLIENT_NAME")}) + " AS CLIENT_ROOM_ADD";
    statement.sql = "SELECT B.*, " + address + " FROM KX_ROOM_TABLE B" +
                    whereClause({find.text, projectFilter.text, status ? QString("B.STATUS = ?") : QString()}) +
                    " ORDER BY B.ROOM_ORDER, B.ROOM_ID";
    statement.values = find.values + projectFilter.values;
    if (status)
        statement.values << *status;
    return statement;
}
