/*
 * Assembles one grouped SELECT over receivables joined to their rooms: the select list, then the
 * conditions that are not empty, then the grouping and an optional order. The inner join leaves
 * out receivables without a room row. The text is returned with its values, and the two must stay
 * in step.
 */
#include "receivables/ReceivableStatistics.h"

#include "foundation/Dialect.h"
#include "receivables/LedgerPlan.h"

ReceivableStatisticsStatement StatisticsStatement(const SqlCondition& find, const SqlCondition& project,
                                                  const QString& order, const SqlDialect& dialect)
{
    const auto text = [&](const QString& column) { return dialect.ifNull(column, "''"); };
    // In the grid's order.
    QStringList selected{dialect.concat({text("B.ROOM_ADD"), text("B.ROOM_ID"), "' '", text("A.CLIENT_NAME")}) +
                             " AS CLIENT_ROOM_ADD",
                         "B.ROOM_ADD", "B.ROOM_ID", "A.CLIENT_NAME"};
    // A null amount enters the sum as 0, so 100, null and 50 give 150.
    for (const char* money : {"CHARGE_MONEY", "CHARGE_PAY_MONEY", "CHARGE_OWE_MONEY"})
        selected << MoneySumSql(dialect.ifNull(QString("A.") + money, "0"), dialect) + " AS " + money;
    selected << "A.ROOM_RECORD_ID" << "B.ROOM_ORDER";
    ReceivableStatisticsStatement statement;
    statement.sql = "SELECT " + selected.join(", ") +
                    " FROM KX_CLIENT_OUGHT_MONEY_TABLE A JOIN KX_ROOM_TABLE B ON A.ROOM_RECORD_ID = B.ROOM_RECORD_ID";
    QStringList conditions;
    // Each condition adds its text and its values in the same turn, find first, so the values keep
    // the order of the conditions.
    for (const SqlCondition* condition : {&find, &project})
        if (!condition->isEmpty()) {
            conditions << "(" + condition->text + ")";
            statement.values += condition->values;
        }
    if (!conditions.isEmpty())
        statement.sql += " WHERE " + conditions.join(" AND ");
    statement.sql += " GROUP BY A.ROOM_RECORD_ID, B.ROOM_ORDER, B.ROOM_ADD, B.ROOM_ID, A.CLIENT_NAME";
    if (!order.isEmpty())
        statement.sql += " ORDER BY " + order;
    return statement;
}

QStringList StatisticsSortCaptions() { return {"物业位置", "收费金额", "已交金额", "未交金额"}; }

// Each order stands at the index of its caption in StatisticsSortCaptions, so change both lists
// together.
QStringList StatisticsSortOrders()
{
    return {"B.ROOM_ORDER, B.ROOM_ID, A.CLIENT_NAME", "CHARGE_MONEY", "CHARGE_PAY_MONEY", "CHARGE_OWE_MONEY"};
}
