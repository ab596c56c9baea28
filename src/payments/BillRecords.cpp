/*
 * Builds the write statements and duplicate checks for a bill's head and lines, and keeps the
 * head's total equal to the sum of its stored lines. The deletes follow one order inside a
 * transaction: take the bill's named lock, check the session user, read the stored status, then
 * write. LockUnauditedBill does the first three and must come before the writes, since the status
 * it reads is relied on until the transaction ends. Refusals travel as text or as ERefused, and
 * the message box waits until the transaction has been rolled back.
 */
#include "payments/BillRecords.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Money.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"
#include "foundation/ValueCheck.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "component/kind/RoomOwnerHold.h"
#include "framework/ChargeFigureInputs.h"
#include "framework/FieldDescriptions.h"

#include <QSqlQuery>

namespace {

// These are the five columns UpdateBillTotal writes itself. Leaving them out of the head's UPDATE
// keeps a saved edit from putting an outdated total back.
const QStringList kHeadAmounts{"CLIENT_PAY_MONEY", "CLIENT_PRIOR_SURPLUS", "CLIENT_SUM_PAY_MONEY",
                               "CLIENT_REAL_PAY_MONEY", "CLIENT_CURRENTLY_SURPLUS"};

// Builds the three statements from the schema catalogue, so a column added there is written
// without a change here. The table must be known to the catalogue. Columns in `notSet` are left
// out of the UPDATE only; the INSERT still lists them. For columns A and B with B in `notSet`, the
// INSERT binds :A and :B while the UPDATE sets just A = :A.
TUpdateSql statementsOf(const char* tableName, const QString& where, const QStringList& notSet)
{
    const schema::TableDef* table = schema::FindTable(tableName);
    QStringList columns, values, sets;
    for (const schema::ColumnDef& column : table->columns) {
        columns << column.name;
        values << ":" + column.name;
        if (!notSet.contains(column.name))
            sets << column.name + " = :" + column.name;
    }
    return TUpdateSql{QString("INSERT INTO %1 (%2) VALUES (%3)").arg(tableName, columns.join(", "), values.join(", ")),
                      QString("UPDATE %1 SET %2 WHERE %3").arg(tableName, sets.join(", "), where),
                      QString("DELETE FROM %1 WHERE %2").arg(tableName, where)};
}

}  // namespace

// Bill 12 in room 7 gives "BILL|12|7". Writers wait for each other only if they build the same
// name, so each should take it from here.
QString BillLockName(const BillKey& bill) { return "BILL|" + bill.payRecordId + u'|' + bill.roomRecordId; }

const TUpdateSql& BillHeadStatements()
{
    // Built once, on the first call. The old status is part of the key, so an UPDATE or DELETE
    // matches no row once another user has moved the bill on.
    static const TUpdateSql statements = [] {
        TUpdateSql head = statementsOf(
            kBillHeadTable,
            "PAY_RECORD_ID = :OLD_PAY_RECORD_ID AND ROOM_RECORD_ID = :OLD_ROOM_RECORD_ID AND STATUS = :OLD_STATUS",
            kHeadAmounts);
        // From its first write on, a head holds its room: the room's delete waits, then finds the bill.
        OwnerHoldSpec room = RoomOwnerHold(kBillHeadTable, kBillRoomGoneMessage);
        // The fields whose values name the room in the refusal message.
        room.nameFields = {"ROOM_ADD", "ROOM_ID"};
        head.owners = {room};
        return head;
    }();
    return statements;
}

const TUpdateSql& BillLineStatements()
{
    static const TUpdateSql statements = [] {
        TUpdateSql line = statementsOf(
            kBillLineTable, "PAY_RECORD_ID = :OLD_PAY_RECORD_ID AND DETAIL_RECORD_ID = :OLD_DETAIL_RECORD_ID", {});
        // What is owed follows the amount, what is paid now what is owed, and the sums the late fee
        // and the reduction.
        line.computed = ChargeFigureInputs(false);
        // Each entry names a figure and the fields it is worked out from. They chain: a changed
        // CHARGE_MONEY reaches the owed money, the payment, the sum and at last CHARGE_REAL_MONEY.
        line.computed.push_back({"CHARGE_OWE_MONEY", {"CHARGE_MONEY"}});
        line.computed.push_back({"CURRENTLY_PAY_MONEY", {"CHARGE_OWE_MONEY"}});
        line.computed.push_back({"CHARGE_SUM_MONEY", {"CURRENTLY_PAY_MONEY", "CHARGE_AMERCEF_MONEY"}});
        line.computed.push_back({"CHARGE_REAL_MONEY", {"CHARGE_SUM_MONEY", "CHARGE_REDUCTION_MONEY"}});
        return line;
    }();
    return statements;
}

std::vector<TCheckData> BillHeadChecks()
{
    TCheckData number = MustNotExistRule(kBillHeadTable, {"CLIENT_PAY_ID"}, "单据编号重复");
    // Lets several bills stand without a number; only a typed one has to be unique.
    number.SkipWhenEmpty = true;
    return {number, MustNotExistRule(kBillHeadTable, {"PAY_RECORD_ID"}, "纪录编号重复")};
}

std::vector<TCheckData> BillLineChecks()
{
    TCheckData item = MustNotExistRule(kBillLineTable, {"PAY_RECORD_ID", "CHARGE_ITEM_NAME"}, "收费项目重复,是否保存");
    item.KeyField = "CHARGE_ITEM_NAME";
    // A repeated item only asks the user whether to save, while a repeated line number, checked by
    // the second rule, refuses the write.
    item.WarnOnly = true;
    return {item, MustNotExistRule(kBillLineTable, {"PAY_RECORD_ID", "DETAIL_RECORD_ID"}, "纪录编号重复")};
}

QString StoredBillStatus(const QString& connectionName, const BillKey& bill)
{
    return SelectFirstValue(connectionName,
                            "SELECT STATUS FROM KX_CLIENT_PAY_MASTER_TABLE WHERE PAY_RECORD_ID = ? AND ROOM_RECORD_ID = ?",
                            {bill.payRecordId, bill.roomRecordId})
        .toString();
}

QString StaleBillStatusText(const QString& stored)
{
    return stored.isEmpty() ? QString("该单据已被其它用户删除")
                            : "该单据的状态已经被其他用户审核成 " + stored + "，请重新打开窗口刷新数据后再审核";
}

QString LockUnauditedBill(SqlTransaction& transaction, const QString& connectionName, const BillKey& bill,
                          const QString& tail)
{
    // The lock comes before the status is read. In the other order another workstation could
    // change the status between the read and the lock.
    transaction.lockName(BillLockName(bill));
    // Every write of the bill's lines and head comes here first: the user it is made for must stand.
    if (QString refusal = SessionUserRefusal(connectionName); !refusal.isEmpty())
        return refusal;
    const QString stored = StoredBillStatus(connectionName, bill);
    if (stored == kBillUnaudited)
        return {};
    return stored.isEmpty() ? QString("该单据已被其它用户删除") : "该单据的状态已经被其他用户修改成 " + stored + tail;
}

QString HoldLineReceivable(const QString& connectionName, const QString& chargeOughtId, const QString& name)
{
    const QString receivable = "应收费用 " + name.trimmed();
    try {
        // Holding the row first keeps the status read below valid until the transaction ends. A
        // receivable that is already gone arrives as ERefused and is turned into the returned
        // text.
        HoldDeclaredOwner(connectionName, kBillLineTable, "KX_CLIENT_OUGHT_MONEY_TABLE", {chargeOughtId},
                          receivable + " 已被其它用户删除，不能收取", OwnerHoldStrength::Update);
    } catch (const ERefused& gone) {
        return gone.engineText();
    }
    const QString status = SelectFirstValue(connectionName,
                                            "SELECT STATUS FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = ?",
                                            {chargeOughtId})
                               .toString();
    if (status == "已审核")
        return {};
    return receivable + " 的状态已经被其他用户修改成 " + status + "，不能收取";
}

Decimal StoredLinesTotal(const QString& connectionName, const QString& payRecordId)
{
    // Each line is read at its scale and summed exactly, whatever the engine keeps.
    auto lines = OpenSelectQuery(connectionName, "SELECT CHARGE_REAL_MONEY FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE "
                                                 "PAY_RECORD_ID = ?",
                                 {payRecordId});
    // The query is taken as already standing on its first row, hence isValid before the first
    // next. A bill without lines gives 0.
    Decimal total;
    for (bool row = lines->isValid(); row; row = lines->next())
        total = total + MoneyTextToDecimal(lines->value(0).toString()).rounded(2);
    return total;
}

QString BillTotalRefusal(const Decimal& total)
{
    return CheckNumber(total, KnownColumn(kBillHeadTable, "CLIENT_PAY_MONEY"), "交费金额").refusal;
}

// Works out the coming total without writing: stored total, minus the replaced line, plus the new
// money. With lines of 100.00 and 50.00, changing the second to 70.00 checks 150 - 50 + 70 =
// 120.00. A new line has nothing to subtract, so 70.00 more checks 220.00.
QString BillTotalRefusalWithLine(const QString& connectionName, const QString& payRecordId,
                                 const std::optional<int>& replacedLine, const Decimal& lineMoney)
{
    Decimal replaced;
    if (replacedLine)
        replaced = MoneyTextToDecimal(
                       SelectFirstValue(connectionName,
                                        "SELECT CHARGE_REAL_MONEY FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE "
                                        "PAY_RECORD_ID = ? AND DETAIL_RECORD_ID = ?",
                                        {payRecordId, *replacedLine})
                           .toString())
                       .rounded(2);
    return BillTotalRefusal(StoredLinesTotal(connectionName, payRecordId) - replaced + lineMoney.rounded(2));
}

// Reads the lines again rather than taking a total from the caller, so it must run after the
// line's write and in the same transaction.
Decimal UpdateBillTotal(const QString& connectionName, const BillKey& bill, const QString& status)
{
    const Decimal total = StoredLinesTotal(connectionName, bill.payRecordId);
    // A total the head would not keep exactly is refused, not stored rounded by the engine.
    if (const QString refusal = BillTotalRefusal(total); !refusal.isEmpty())
        throw ERefused(refusal);
    const QString text = QString::fromStdString(total.toString());
    const QSqlQuery written =
        ExecBound(connectionName,
                  "UPDATE KX_CLIENT_PAY_MASTER_TABLE SET CLIENT_PAY_MONEY = ?, CLIENT_PRIOR_SURPLUS = 0, "
                  "CLIENT_SUM_PAY_MONEY = ?, CLIENT_REAL_PAY_MONEY = ?, CLIENT_CURRENTLY_SURPLUS = 0 "
                  "WHERE PAY_RECORD_ID = ? AND ROOM_RECORD_ID = ? AND STATUS = ?",
                  {text, text, text, bill.payRecordId, bill.roomRecordId, status});
    // No matching row means the bill is gone or its status has moved on; the stored status is read
    // again to say which.
    if (written.numRowsAffected() < 1)
        throw ERefused(StaleBillStatusText(StoredBillStatus(connectionName, bill)));
    return total;
}

// Runs the batch delete for a single bill and shows its refusal, by which time that transaction
// has ended.
bool DeleteBill(const QString& connectionName, const BillKey& bill)
{
    const QString refusal = DeleteBillRefusal(connectionName, bill);
    if (!refusal.isEmpty())
        ShowInfoBox(refusal);
    return refusal.isEmpty();
}

QString DeleteBillRefusal(const QString& connectionName, const BillKey& bill, const UserRight& needed)
{
    // A user who no longer stands is refused once for a whole batch, not for each bill.
    UserWriteTransaction transaction(connectionName, needed);
    QString refusal = LockUnauditedBill(transaction, connectionName, bill, "，不能删除该单据");
    if (refusal.isEmpty()) {
        try {
            // The lines go first and the head after them. Both share one transaction, so a failure
            // at the head also restores the lines.
            ExecBound(connectionName, "DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE PAY_RECORD_ID = ?",
                      {bill.payRecordId});
            // The head was read unaudited under the bill's lock: a delete that finds none takes the
            // lines back.
            ExecTouchingRow(connectionName,
                            "DELETE FROM KX_CLIENT_PAY_MASTER_TABLE WHERE PAY_RECORD_ID = ? AND ROOM_RECORD_ID = ? "
                            "AND STATUS = ?",
                            {bill.payRecordId, bill.roomRecordId, kBillUnaudited}, StaleBillStatusText({}));
            transaction.commit();
            return {};
        } catch (const EUserRefused&) {
            // Handlers are tried in order, so this one stands first: a refused user must reach the
            // caller as an exception, not become one bill's refusal text.
            throw;
        } catch (const ERefused& refused) {
            refusal = refused.engineText();
        }
    }
    // Reached only by a refusal, either from the lock step or from a failed delete; success has
    // already returned.
    transaction.rollback();
    return refusal;
}

// Unlike DeleteBill, this has to leave the head with a correct total, so the total is checked
// before the line is removed and stored after it.
bool DeleteBillLine(const QString& connectionName, const BillKey& bill, int detailRecordId)
{
    SqlTransaction transaction(connectionName);
    QString refusal = LockUnauditedBill(transaction, connectionName, bill, "，不能删除单据明细记录");
    // The total without the line (a line may be negative) must be one the head keeps.
    if (refusal.isEmpty())
        refusal = BillTotalRefusalWithLine(connectionName, bill.payRecordId, detailRecordId, Decimal());
    // The rollback releases the bill's lock before the message box waits for the user.
    if (!refusal.isEmpty()) {
        transaction.rollback();
        ShowInfoBox(refusal);
        return false;
    }
    ExecBound(connectionName, "DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE PAY_RECORD_ID = ? AND DETAIL_RECORD_ID = ?",
              {bill.payRecordId, detailRecordId});
    // Throws ERefused if the head cannot take the total; the commit below is then not reached and
    // the line is not lost.
    UpdateBillTotal(connectionName, bill);
    transaction.commit();
    return true;
}
