/*
 * Writes one catalogue item into many rooms' fixed charges, or deletes it from them, each run in a
 * single transaction. Both runs first lock the item names and read the item's name from its record
 * id, because the rooms' rows refer to the item by name. Adding then reads the chosen rooms,
 * prices each one through PriceCharge and updates or inserts its row. Leaving before the commit,
 * by an exception or an early return, keeps none of the run's writes.
 */
#include "charges/ChargeItemAssignment.h"

#include "charges/ChargeItemRecords.h"
#include "foundation/ChargeFormula.h"
#include "foundation/ChargeFormulaBands.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "foundation/OwnerHold.h"
#include "foundation/PreparedStatement.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A null column counts as 0. Both helpers go through text, so amounts do not pass through a binary
// floating-point number on their way in or out.
Decimal decimalOf(const QVariant& value) { return value.isNull() ? Decimal() : MoneyTextToDecimal(value.toString()); }
QString text(const Decimal& value) { return QString::fromStdString(value.toString()); }

// The condition's text holds placeholders only; its values must be bound separately, in the same
// order, by whoever uses the clause.
QString roomsWhere(const SqlCondition& rooms)
{
    return rooms.isEmpty() ? QString() : " WHERE " + rooms.text;
}

}  // namespace

int AddChargeItemToRooms(const ChargeItemAssignment& assignment, const MoneyRounding& rounding,
                         const QString& connectionName, const std::function<void(int, int)>& progress)
{
    UserWriteTransaction transaction(connectionName);
    // The item's name stays what it is read as until the rows naming it are written.
    transaction.lockName(kChargeItemNamesLock);
    // The item stays until its rooms' rows are written: its delete waits, and then finds them.
    QSqlQuery item = ExecBound(connectionName,
                               OwnersHoldingRead(connectionName,
                                                 "SELECT CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_CYCLE, CHARGE_PRICE, "
                                                 "CHARGE_EXPLAIN, CHARGE_MODULUS, CHARGE_MIN_NUMBER, CALCULATE_EXP "
                                                 "FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_RECORD_ID = ?"),
                               {assignment.chargeItemRecordId});
    // No row means the item was deleted before this run could hold it; the exception leaves before
    // anything is written.
    if (!item.next())
        throw ERefused("该收费项目已被其它用户删除，不能添加到" + GRoomWord);
    const QString name = item.value(0).toString();
    const QString formula = CalculateExpText(item.value(7));
    const Decimal price = decimalOf(item.value(3));
    const Decimal coefficient = decimalOf(item.value(5));
    const Decimal minimum = decimalOf(item.value(6));
    // Read once for the whole run. Each room's record below points at this one object, so it has
    // to outlive the loop.
    const ChargeBands bands = ComputedChargeCode(formula) == kChargeByBands ? ReadChargeBands(name) : ChargeBands{};

    // The rooms stay until their items are written: a room's delete waits for the run.
    const QString roomsSelect = "SELECT ROOM_RECORD_ID, ROOM_BUILD_AREA, ROOM_INSIDE_AREA FROM KX_ROOM_TABLE" +
                                roomsWhere(assignment.rooms) + " ORDER BY ROOM_ORDER, ROOM_ID";
    QSqlQuery rooms = ExecBound(connectionName, OwnersHoldingRead(connectionName, roomsSelect), assignment.rooms.values);
    struct Room {
        QString id;
        QVariant buildArea, insideArea;
    };
    // The rooms are collected before any is written, which gives the progress its total and lets
    // an empty choice end the run here.
    std::vector<Room> chosen;
    while (rooms.next())
        chosen.push_back({rooms.value(0).toString(), rooms.value(1), rooms.value(2)});
    if (chosen.empty())
        return 0;

    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    const SqlDialect dialect = SqlDialect::of(connectionName);
    PreparedStatement readStored(db, dialect.lockingRead("SELECT CHARGE_MOVE_DATA, CHARGE_WEAR, CHARGE_MONTH_NUMBER FROM "
                                                         "KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = ? AND "
                                                         "CHARGE_ITEM_NAME = ?"));
    // Both statements take the same fifteen values in the same order: thirteen for the item's
    // columns, then the room id and the item name. Those last two are the update's WHERE and the
    // insert's final columns. A column added to one has to be added to the other at the same
    // position, and to the values below.
    PreparedStatement update(db, "UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_TYPE_ID = ?, CHARGE_CYCLE = ?, CHARGE_PRICE = ?, "
                                 "CHARGE_EXPLAIN = ?, CHARGE_MODULUS = ?, CHARGE_MIN_NUMBER = ?, CREATE_NAME = ?, CREATE_DATE = ?, "
                                 "CHARGE_MOVE_DATA = ?, CHARGE_WEAR = ?, CHARGE_MONTH_NUMBER = ?, CHARGE_SUM_DATA = ?, "
                                 "CHARGE_MONEY = ? WHERE ROOM_RECORD_ID = ? AND CHARGE_ITEM_NAME = ?");
    PreparedStatement insert(db, "INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (CHARGE_TYPE_ID, CHARGE_CYCLE, CHARGE_PRICE, "
                                 "CHARGE_EXPLAIN, CHARGE_MODULUS, CHARGE_MIN_NUMBER, CREATE_NAME, CREATE_DATE, CHARGE_MOVE_DATA, "
                                 "CHARGE_WEAR, CHARGE_MONTH_NUMBER, CHARGE_SUM_DATA, CHARGE_MONEY, ROOM_RECORD_ID, "
                                 "CHARGE_ITEM_NAME) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const int total = static_cast<int>(chosen.size());
    for (int i = 0; i < total; ++i) {
        // Called before the room is handled, so "total of total" is reported while the last room
        // is still to be written and the run is not yet committed.
        if (progress)
            progress(i + 1, total);
        const Room& room = chosen[static_cast<std::size_t>(i)];
        // Held until the run commits, so that no reading saved meanwhile is priced over.
        QSqlQuery stored = readStored.run({room.id, name});
        // Decides between update and insert below. A room without a row starts with usage, loss
        // and count at 0.
        const bool exists = stored.next();
        ChargeRecord record;
        record.formula = formula;
        record.usage = exists ? decimalOf(stored.value(0)) : Decimal();
        record.loss = exists ? decimalOf(stored.value(1)) : Decimal();
        // The loss a total meter shared out is the sharing's to change, not the catalogue's.
        record.keepLoss = LossCodeOf(formula) == kLossSharedByTotalMeter;
        record.count = exists ? decimalOf(stored.value(2)) : Decimal();
        record.minimum = minimum;
        record.coefficient = coefficient;
        record.price = price;
        record.bands = &bands;
        // A null area is not passed on as 0; the record keeps its own initial state for it.
        if (!room.buildArea.isNull())
            record.buildArea = decimalOf(room.buildArea);
        if (!room.insideArea.isNull())
            record.insideArea = decimalOf(room.insideArea);
        const ChargeFigures figures = PriceCharge(record, rounding);
        // Usage, loss and count are taken from the priced figures, not from the stored row, so
        // what PriceCharge settled on is what is saved beside the total and the amount. The
        // formula is not among the columns written. Only the first ten characters of the server
        // date are kept.
        const SqlParams values{item.value(1),     item.value(2),         text(price),
                               item.value(4),     text(coefficient),     text(minimum),
                               GCurrentUserName,  GServerDate.left(10),  text(figures.usage),
                               text(figures.loss), text(figures.count),  text(figures.total),
                               text(figures.amount)};
        (exists ? update : insert).run(values + SqlParams{room.id, name});
    }
    // One commit for all rooms: a failure in the last room also undoes the first.
    transaction.commit();
    return total;
}

int RemoveChargeItemFromRooms(const ChargeItemAssignment& assignment, const QString& connectionName)
{
    UserWriteTransaction transaction(connectionName);
    transaction.lockName(kChargeItemNamesLock);
    // The rows to delete carry the item's name and not its record id, so the current name is
    // looked up under the name lock.
    const QString name = SelectFirstValue(connectionName,
                                          "SELECT CHARGE_ITEM_NAME FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_RECORD_ID = ?",
                                          {assignment.chargeItemRecordId})
                             .toString();
    // Nothing of it is left in any room to take away, and the run says so.
    if (name.isEmpty())
        throw ERefused("该收费项目已被其它用户删除，不能从" + GRoomWord + "删除");
    // The item name is bound first and the room condition's values after it, matching the
    // placeholders. With an empty condition the subselect covers the whole room table, and the
    // item is taken from every room.
    QSqlQuery removed = ExecBound(connectionName,
                                  "DELETE FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = ? AND ROOM_RECORD_ID IN "
                                  "(SELECT ROOM_RECORD_ID FROM KX_ROOM_TABLE" +
                                      roomsWhere(assignment.rooms) + ")",
                                  SqlParams{name} + assignment.rooms.values);
    // Counts deleted rows, not rooms chosen: 10 chosen rooms of which 4 have the item give 4.
    const int count = removed.numRowsAffected();
    transaction.commit();
    return count;
}
