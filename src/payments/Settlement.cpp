#include "payments/Settlement.h"

#include "foundation/Dialect.h"
#include "foundation/Money.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"
#include "foundation/ValueCheck.h"
#include "framework/RightsRecord.h"
#include "payments/BillRecords.h"
#include "payments/CashDeskAmounts.h"
#include "receivables/ChargedPeriod.h"

#include <QDate>
#include <QSqlQuery>
#include <vector>

namespace {

QString text(const Decimal& value) { return QString::fromStdString(value.toString()); }
Decimal money(const QVariant& value) { return MoneyTextToDecimal(value.toString()); }

// Occupant names are matched trimmed, one rule for the occupant check, the balance read and its
// write: a stored name that ends in a blank is still the bill's occupant.
bool sameOccupant(const QString& stored, const QString& clientName)
{
    return !stored.trimmed().isEmpty() && stored.trimmed() == clientName.trimmed();
}

// The room's balance for its occupant, with the occupant's name exactly as stored, and the room
// as its messages name it.
struct RoomBalance {
    QString storedName;
    Decimal balance;
    bool found = false;
    QString text;
};

constexpr const char* kRoomBalanceRead =
    "SELECT CLIENT_NAME, CLIENT_PAY_SURPLUS, ROOM_ADD, ROOM_ID FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ?";

RoomBalance roomBalanceOf(const QVariantList& row, const QString& clientName)
{
    if (row.size() < 4 || !sameOccupant(row[0].toString(), clientName))
        return {};
    return {row[0].toString(), money(row[1]).rounded(2), true, row[2].toString() + row[3].toString()};
}

RoomBalance roomBalance(const QString& connectionName, const QString& roomRecordId, const QString& clientName)
{
    return roomBalanceOf(SelectFirstRow(connectionName, kRoomBalanceRead, {roomRecordId}).toList(), clientName);
}

// The same read, holding the room row until the transaction ends: what it says of the occupant
// and the balance stays so up to the balance's write, and a second settlement of the room waits.
RoomBalance heldRoomBalance(const QString& connectionName, const QString& roomRecordId, const QString& clientName)
{
    return roomBalanceOf(
        SelectFirstRow(connectionName, SqlDialect::of(connectionName).lockingRead(kRoomBalanceRead), {roomRecordId})
            .toList(),
        clientName);
}

struct StoredHead {
    QString status;
    QString clientName;
    Decimal total;
    Decimal prior;
    Decimal carried;
    bool found = false;
};

StoredHead storedHead(const QString& connectionName, const BillKey& bill)
{
    const QVariantList row = SelectFirstRow(connectionName,
                                            "SELECT STATUS, CLIENT_NAME, CLIENT_PAY_MONEY, CLIENT_PRIOR_SURPLUS, "
                                            "CLIENT_CURRENTLY_SURPLUS FROM KX_CLIENT_PAY_MASTER_TABLE "
                                            "WHERE PAY_RECORD_ID = ? AND ROOM_RECORD_ID = ?",
                                            {bill.payRecordId, bill.roomRecordId})
                                 .toList();
    if (row.size() < 5)
        return {};
    return {row[0].toString(), row[1].toString().trimmed(), money(row[2]), money(row[3]), money(row[4]), true};
}

constexpr const char* kOtherOccupant = "该单据的住户名称与物业资料的住户名称不同，";

// Moves the held room's balance from `expected` to `value`; false when it no longer holds that.
bool writeRoomBalance(const QString& connectionName, const BillKey& bill, const RoomBalance& room,
                      const Decimal& expected, const Decimal& value)
{
    if (!room.found || room.balance != expected)
        return false;
    const QSqlQuery written = ExecBound(connectionName,
                                        "UPDATE KX_ROOM_TABLE SET CLIENT_PAY_SURPLUS = ? "
                                        "WHERE ROOM_RECORD_ID = ? AND CLIENT_NAME = ?",
                                        {text(value), bill.roomRecordId, room.storedName});
    return written.numRowsAffected() > 0;
}

// A line of the bill as the settlement applies it.
struct BillLine {
    QString oughtId;
    QString item;
    QVariant end;
    Decimal real;  // at its two places
};

// The bill's lines in their order, read once: their total for the check and the lines to apply.
std::vector<BillLine> storedLines(const QString& connectionName, const BillKey& bill)
{
    auto rows = OpenSelectQuery(connectionName,
                                "SELECT CHARGE_OUGHT_ID, CHARGE_ITEM_NAME, CHARGE_END_DATE, CHARGE_REAL_MONEY FROM "
                                "KX_CLIENT_PAY_DETAIL_TABLE WHERE PAY_RECORD_ID = ? ORDER BY DETAIL_RECORD_ID",
                                {bill.payRecordId});
    std::vector<BillLine> lines;
    for (bool row = rows->isValid(); row; row = rows->next())
        lines.push_back({rows->value(0).toString().trimmed(), rows->value(1).toString(), rows->value(2),
                         money(rows->value(3)).rounded(2)});
    return lines;
}

Decimal totalOf(const std::vector<BillLine>& lines)
{
    Decimal total;
    for (const BillLine& line : lines)
        total += line.real;
    return total;
}

// Which other bills already collected the receivable, so that the clerk knows what to do with
// this one; empty when none did.
QString collectedElsewhere(const QString& connectionName, const BillKey& bill, const QString& oughtId,
                           const QString& month)
{
    auto others = OpenSelectQuery(connectionName,
                                  "SELECT DISTINCT M.CLIENT_PAY_ID FROM KX_CLIENT_PAY_DETAIL_TABLE D, "
                                  "KX_CLIENT_PAY_MASTER_TABLE M WHERE D.PAY_RECORD_ID = M.PAY_RECORD_ID "
                                  "AND D.CHARGE_OUGHT_ID = ? AND M.ROOM_RECORD_ID = ? AND M.STATUS IN (?, ?) "
                                  "AND M.PAY_RECORD_ID <> ? ORDER BY M.CLIENT_PAY_ID",
                                  {oughtId, bill.roomRecordId, kBillPaid, kBillReconciled, bill.payRecordId});
    QStringList numbers;
    for (bool row = others->isValid(); row; row = others->next())
        numbers << (others->value(0).toString().trimmed().isEmpty() ? QString("（无编号）") : others->value(0).toString());
    if (numbers.isEmpty())
        return {};
    return QString("\n\r该项%1的应收费用已由收费单据 %2 收款").arg(month, numbers.join("、"));
}

// The receivable's paid money from the lines of the room's paid bills, as now stored.
QString applyReceivable(const QString& connectionName, const BillKey& bill, const QString& oughtId,
                        const QString& itemName, bool settling)
{
    // The receivable is held until the settlement commits, so that what is owed follows the amount
    // as stored; the paid lines are read with it. They are lines of the room's paid bills, which
    // change only under the room the settlement holds already.
    const SqlDialect dialect = SqlDialect::of(connectionName);
    const QVariantList receivable =
        SelectFirstRow(connectionName,
                       dialect.lockingRead("SELECT CHARGE_MONEY, STATUS, CHARGE_MONTH, (SELECT " +
                                           dialect.exactSum("D.CURRENTLY_PAY_MONEY", 2) +
                                           " FROM KX_CLIENT_PAY_DETAIL_TABLE D, KX_CLIENT_PAY_MASTER_TABLE M "
                                           "WHERE D.PAY_RECORD_ID = M.PAY_RECORD_ID AND D.CHARGE_OUGHT_ID = ? "
                                           "AND M.ROOM_RECORD_ID = ? AND M.STATUS IN (?, ?)) "
                                           "FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = ? AND "
                                           "ROOM_RECORD_ID = ?"),
                       {oughtId, bill.roomRecordId, kBillPaid, kBillReconciled, oughtId, bill.roomRecordId})
            .toList();
    const QString item = "收费项目: " + itemName + "\n\r";
    if (receivable.size() < 4)
        return item + "该物业应收费用已经不存在，不能结帐";
    if (settling && receivable[1].toString() != "已审核")
        return item + "该物业应收费用不是已审核状态，不能结帐";
    const Decimal paid = money(receivable[3]);
    const Decimal charge = money(receivable[0]);
    // Paying more than was charged would leave a negative debt behind.
    if (settling && (charge.isNegative() ? paid < charge : paid > charge))
        return item + "本次交费使已收金额大于收费金额，不能结帐" +
               collectedElsewhere(connectionName, bill, oughtId, receivable[2].toString());
    const QSqlQuery written = ExecBound(connectionName,
                                        "UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_PAY_MONEY = ?, CHARGE_OWE_MONEY = ? "
                                        "WHERE CHARGE_OUGHT_ID = ? AND ROOM_RECORD_ID = ?",
                                        {text(paid), text(charge - paid), oughtId, bill.roomRecordId});
    if (written.numRowsAffected() < 1)
        return item + "该物业应收费用已经不存在，不能结帐";
    return {};
}

// Every line of the bill, after its status was written: receivables and fixed items follow.
QString applyLines(const QString& connectionName, const BillKey& bill, const std::vector<BillLine>& lines,
                   const RoomBalance& room, const QString& clientName, bool settling)
{
    for (const BillLine& line : lines) {
        if (!line.oughtId.isEmpty()) {
            if (QString refusal = applyReceivable(connectionName, bill, line.oughtId, line.item, settling);
                !refusal.isEmpty())
                return refusal;
            continue;
        }
        const QVariant& end = line.end;
        ChargedPeriodChange change;
        change.roomRecordId = bill.roomRecordId;
        change.chargeItemName = line.item;
        change.endDate = end.typeId() == QMetaType::QDateTime ? end.toDateTime().date()
                         : end.typeId() == QMetaType::QDate   ? end.toDate()
                                                              : QDate::fromString(end.toString().left(10), "yyyy-MM-dd");
        change.roomText = room.text + " " + clientName;
        if (const QString failed = UpdateRoomItemPriorPeriod(change, connectionName); !failed.isEmpty())
            return failed;
    }
    return {};
}

}  // namespace

Decimal RoomCarriedBalance(const QString& connectionName, const QString& roomRecordId, const QString& clientName)
{
    return roomBalance(connectionName, roomRecordId, clientName).balance;
}

QString CarriedBalanceRefusal(const Decimal& balance) { return DeskAmountRefusal(balance, "收费余额"); }

QString CarriedInRefusal(const Decimal& prior, const Decimal& due)
{
    if (QString refusal = CarriedBalanceRefusal(prior); !refusal.isEmpty())
        return refusal;
    return DeskAmountRefusal(due, "应交金额");
}

QString SettleBill(const QString& connectionName, const SettlementEntry& entry, const TRightsRecord& rights)
{
    if (!rights.Edit)
        return "没有收款权限，不能结帐";
    // What is written must be what both engines keep, named by what is at fault: the room's
    // balance before the amount typed, and the balance carried out only when neither is.
    if (QString refusal = CarriedInRefusal(entry.prior, entry.due); !refusal.isEmpty())
        return refusal;
    if (QString refusal = DeskAmountRefusal(entry.paid, "实交金额"); !refusal.isEmpty())
        return refusal;
    const Decimal carried = CarriedAmount(entry.paid, entry.due);
    if (QString refusal = DeskAmountRefusal(carried, "本次结存"); !refusal.isEmpty())
        return refusal;
    const struct {
        QString value;
        const char* caption;
        const char* column;
    } texts[] = {{entry.payModel.trimmed(), "付款方式", "CLIENT_PAY_MODEL"},
                 {entry.collector, "收费人员", "EMPLOYEE_NAME_PAY"},
                 {entry.note, "备注", "NOTE"}};
    for (const auto& t : texts)
        if (QString refusal = TextRefusal(t.value, KnownColumn(kBillHeadTable, t.column).width, t.caption);
            !refusal.isEmpty())
            return refusal;
    const BillKey& bill = entry.bill;
    SqlTransaction transaction(connectionName);
    const auto refuse = [&](const QString& message) {
        transaction.rollback();
        return message;
    };
    // The collector may have been deleted, stopped or lost the right since the cash desk opened.
    // His row and the bill's named lock are held in one round trip.
    if (QString refusal = SessionUserRefusal(connectionName, {"EDIT_RIGHT", "物业收费管理", "物业收费单据录入编辑"},
                                             BillLockName(bill));
        !refusal.isEmpty())
        return refuse(refusal);
    const StoredHead stored = storedHead(connectionName, bill);
    if (!stored.found || stored.status != entry.shownStatus ||
        (entry.shownStatus != kBillUnaudited && entry.shownStatus != kBillAwaiting))
        return refuse(StaleBillStatusText(stored.status));
    // The room whose balance the bill carries: its present occupant must be the bill's.
    const RoomBalance room = heldRoomBalance(connectionName, bill.roomRecordId, stored.clientName);
    if (!room.found)
        return refuse(kOtherOccupant + QString("不能结帐"));
    // The bill was changed after the cash desk showed it.
    const std::vector<BillLine> lines = storedLines(connectionName, bill);
    if (stored.total.rounded(2) != entry.total.rounded(2) || totalOf(lines) != stored.total.rounded(2))
        return refuse("该单据的交费金额已经被其他用户修改，请重新打开窗口刷新数据后再结帐");
    const QSqlQuery head = ExecBound(
        connectionName,
        "UPDATE KX_CLIENT_PAY_MASTER_TABLE SET CLIENT_PAY_MODEL = ?, CLIENT_PAY_DATE = ?, CLIENT_PRIOR_SURPLUS = ?, "
        "CLIENT_SUM_PAY_MONEY = ?, CLIENT_REAL_PAY_MONEY = ?, CLIENT_CURRENTLY_SURPLUS = ?, NOTE = ?, "
        "EMPLOYEE_NAME_PAY = ?, STATUS = ?, VERIFY_NAME = ?, VERIFY_DATE = ?, EDIT_NAME = ?, EDIT_DATE = ? "
        "WHERE PAY_RECORD_ID = ? AND ROOM_RECORD_ID = ? AND STATUS = ?",
        {entry.payModel.trimmed(), entry.payDate.trimmed(), text(entry.prior), text(entry.due), text(entry.paid),
         text(carried), entry.note, entry.collector, kBillPaid, GCurrentUserName, GServerDate, GCurrentUserName,
         GServerDate, bill.payRecordId, bill.roomRecordId, entry.shownStatus});
    if (head.numRowsAffected() <= 0)
        return refuse(StaleBillStatusText(storedHead(connectionName, bill).status));
    if (QString refusal = applyLines(connectionName, bill, lines, room, stored.clientName, true); !refusal.isEmpty())
        return refuse(refusal);
    if (!writeRoomBalance(connectionName, bill, room, entry.prior, carried))
        return refuse("前次结转数据读取错误");
    transaction.commit();
    return {};
}

QString ReverseSettlement(const QString& connectionName, const BillKey& bill, const QString& shown, const QString& chosen)
{
    SqlTransaction transaction(connectionName);
    const auto refuse = [&](const QString& message) {
        transaction.rollback();
        return message;
    };
    if (QString refusal = SessionUserRefusal(connectionName, {}, BillLockName(bill)); !refusal.isEmpty())
        return refuse(refusal);
    const StoredHead stored = storedHead(connectionName, bill);
    if (!stored.found || stored.status != shown || (shown != kBillPaid && shown != kBillReconciled) ||
        (chosen != kBillUnaudited && chosen != kBillAwaiting))
        return refuse(StaleBillStatusText(stored.status));
    const RoomBalance room = heldRoomBalance(connectionName, bill.roomRecordId, stored.clientName);
    if (!room.found)
        return refuse(kOtherOccupant + QString("不能取消收款"));
    // The balance given back must be one the next settlement can carry, or nothing is written.
    const Decimal balance = room.balance + stored.prior - stored.carried;
    if (QString refusal = CarriedBalanceRefusal(balance); !refusal.isEmpty())
        return refuse(refusal);
    // The status first: the lines then count as unpaid when the receivables are recomputed.
    const QSqlQuery head = ExecBound(
        connectionName,
        "UPDATE KX_CLIENT_PAY_MASTER_TABLE SET CLIENT_PRIOR_SURPLUS = 0, CLIENT_CURRENTLY_SURPLUS = 0, "
        "CLIENT_SUM_PAY_MONEY = CLIENT_PAY_MONEY, CLIENT_REAL_PAY_MONEY = CLIENT_PAY_MONEY, STATUS = ?, "
        "VERIFY_NAME = ?, VERIFY_DATE = ?, EDIT_NAME = ?, EDIT_DATE = ? "
        "WHERE PAY_RECORD_ID = ? AND ROOM_RECORD_ID = ? AND STATUS = ?",
        {chosen, GCurrentUserName, GServerDate, GCurrentUserName, GServerDate, bill.payRecordId, bill.roomRecordId,
         shown});
    if (head.numRowsAffected() <= 0)
        return refuse(StaleBillStatusText(storedHead(connectionName, bill).status));
    if (QString refusal = applyLines(connectionName, bill, storedLines(connectionName, bill), room, stored.clientName, false);
        !refusal.isEmpty())
        return refuse(refusal);
    if (!writeRoomBalance(connectionName, bill, room, room.balance, balance))
        return refuse("前次结转数据读取错误");
    transaction.commit();
    return {};
}
