/*
 * Builds the SELECT of the rooms list from the wanted columns, the find condition and the project
 * condition, and collects the bound values in the order of their placeholders.
 */
#include "rooms/RoomListQuery.h"

#include "component/kind/KindListQuery.h"
#include "foundation/CodedTree.h"
#include "rooms/RoomListColumns.h"

// Recognises a charge find by a piece of its SQL, so the text must match the condition's table
// list to the letter, spaces included.
bool AsksForChargePayments(const QString& findCondition)
{
    return findCondition.contains("KX_CLIENT_PAY_MASTER_TABLE A,KX_CLIENT_PAY_DETAIL_TABLE B");
}

RoomListStatement BuildRoomListStatement(const RoomListRequest& request, const SqlDialect& dialect)
{
    RoomListStatement statement;
    // Also with a charge find: the user still sees only his granted projects.
    const SqlCondition project = ProjectCondition(
        {request.projectId, request.level, request.maySeeAllProjects, request.userId}, "A", dialect);
    statement.projectFilter = project.text.trimmed();

    QStringList selected;
    for (const QString& column : request.columns)
        selected << "A." + column;
    const auto text = [&](const char* column) { return dialect.ifNull(QString("A.") + column, "''"); };
    selected << dialect.concat({text("ROOM_ADD"), text("ROOM_ID"), "' '", text("CLIENT_NAME")}) + " AS " +
                    kClientRoomAddField;

    QStringList conditions;
    // This condition has no placeholder and so adds nothing to the values.
    if (AsksForChargePayments(request.findCondition))
        conditions << "EXISTS (SELECT 1 FROM KX_ROOM_CHARGE_ITEM_TABLE B WHERE B.ROOM_RECORD_ID = A.ROOM_RECORD_ID)";
    if (!request.findCondition.isEmpty())
        conditions << request.findCondition;
    if (!project.isEmpty())
        conditions << statement.projectFilter;
    statement.sql = "SELECT " + selected.join(", ") + " FROM KX_ROOM_TABLE A";
    if (!conditions.isEmpty())
        statement.sql += " WHERE " + conditions.join(" AND ");
    statement.sql += " ORDER BY A.ROOM_ORDER, A.ROOM_ID";
    // Placeholders are filled by position: the find condition stands before the project condition
    // in the WHERE, so its values must come first.
    if (!request.findCondition.isEmpty())
        statement.values = request.findValues;
    statement.values << project.values;
    return statement;
}
