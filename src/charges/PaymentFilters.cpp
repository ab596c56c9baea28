/*
 * Builds SQL conditions as a text with placeholders plus the values to bind, in the order of the
 * placeholders. Each filter starts from PaidLine, which ties the payment tables to the caller's
 * row by column names; the unpaid filters negate it. The column names go into the text as they
 * are, so they must be fixed names from code, while names and days that come from outside are
 * bound.
 */
#include "charges/PaymentFilters.h"

namespace {

// A paid line covering the day, of the room and item the caller's columns name.
SqlCondition PaidLine(const QString& roomColumn, const QString& itemColumn, const QString& itemName, const QDate& day,
                      const SqlDialect& dialect)
{
    const QString dayText = day.toString("yyyy-MM-dd");
    SqlCondition line;
    line.text = QString("EXISTS (SELECT 1 FROM KX_CLIENT_PAY_MASTER_TABLE PM JOIN KX_CLIENT_PAY_DETAIL_TABLE PD "
                        "ON PD.PAY_RECORD_ID = PM.PAY_RECORD_ID WHERE PM.ROOM_RECORD_ID = %1 AND PM.STATUS IN (?, ?) "
                        "AND PD.CHARGE_ITEM_NAME = %2 AND %3 <= %4 AND %5 >= %4)")
                    .arg(roomColumn, itemColumn.isEmpty() ? QString("?") : itemColumn,
                         dialect.dateOnly("PD.CHARGE_START_DATE"), dialect.dateOnly("?"),
                         dialect.dateOnly("PD.CHARGE_END_DATE"));
    // The order follows the text: two statuses, then the item if it is bound, then the day twice,
    // because %4 occurs twice. That makes five values, or four when the item is a column. Another
    // status would need another placeholder in the IN list.
    line.values = QVariantList(PaidBillStatuses().begin(), PaidBillStatuses().end());
    if (itemColumn.isEmpty())
        line.values << itemName;
    line.values << dayText << dayText;
    return line;
}

// A bare NOT in front is enough because PaidLine yields a single EXISTS; a condition joined with
// AND or OR would need brackets first.
SqlCondition Negated(SqlCondition condition)
{
    condition.text = "NOT " + condition.text;
    return condition;
}

}  // namespace

const QStringList& PaidBillStatuses()
{
    static const QStringList statuses{"已付款", "已对账"};
    return statuses;
}

SqlCondition PaidRoomsFilter(const QString& itemName, const QDate& day, const SqlDialect& dialect)
{
    return PaidLine("A.ROOM_RECORD_ID", {}, itemName.trimmed(), day, dialect);
}

SqlCondition UnpaidRoomsFilter(const QString& itemName, const QDate& day, const SqlDialect& dialect)
{
    // A room that does not carry the item owes nothing of it.
    SqlCondition condition;
    condition.text = "EXISTS (SELECT 1 FROM KX_ROOM_CHARGE_ITEM_TABLE RI WHERE RI.ROOM_RECORD_ID = A.ROOM_RECORD_ID "
                     "AND RI.CHARGE_ITEM_NAME = ?)";
    condition.values << itemName.trimmed();
    const SqlCondition unpaid = Negated(PaidLine("A.ROOM_RECORD_ID", {}, itemName.trimmed(), day, dialect));
    // The brackets keep the pair together when a caller joins it to other conditions. The
    // carried-item test comes first in the text, so its item name must stay ahead of the values
    // appended next.
    condition.text = "(" + condition.text + " AND " + unpaid.text + ")";
    condition.values += unpaid.values;
    return condition;
}

SqlCondition PaidRoomItemsFilter(const QDate& day, const SqlDialect& dialect)
{
    return PaidLine("A.ROOM_RECORD_ID", "A.CHARGE_ITEM_NAME", {}, day, dialect);
}

SqlCondition UnpaidRoomItemsFilter(const QDate& day, const SqlDialect& dialect)
{
    return Negated(PaidRoomItemsFilter(day, dialect));
}

QString RoomsFilterText(const QString& itemName, const QString& dayText)
{
    return itemName.trimmed() + " 费用日期: " + dayText;
}

QString RoomItemsFilterText(const QString& dayText) { return "费用日期: " + dayText; }
