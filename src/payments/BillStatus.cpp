/*
 * Decides which statuses a user may give a bill and carries out the move, for the bill on screen
 * or for one bill of a batch. ChangeBillStatus offers the choices, then checks rights and stored
 * status again under the bill's lock, corrects the total where needed and writes the status.
 * Settling and withdrawing a payment go through the hooks of BillSettlement: the withdrawal runs
 * inside the transaction, the settlement after its commit. Statuses fall into two groups,
 * unsettled (unaudited, awaiting) and settled (paid, reconciled), and most rules turn on whether a
 * move crosses between them.
 */
#include "payments/BillStatus.h"

#include "component/dialog/SetStatusForm.h"
#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Money.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"
#include "framework/KXQuery.h"

#include <QSqlQuery>

namespace {

// A status outside the four known ones is neither unsettled nor settled, so the callers must not
// treat one as the opposite of the other.
bool unsettled(const QString& status) { return status == kBillUnaudited || status == kBillAwaiting; }
bool settled(const QString& status) { return status == kBillPaid || status == kBillReconciled; }

QString rightsRefusal(const QString& status)
{
    return "没有管理权限 和 审核权限，不能修改状态是 " + status + " 的物业收费单据的状态";
}

BillKey keyOf(TKXQuery& head)
{
    return {head.fieldByName("PAY_RECORD_ID").asString(), head.fieldByName("ROOM_RECORD_ID").asString()};
}

QString shortest(const Decimal& value) { return QString::fromStdString(value.toString()); }

// Stores the status with its stamps while the bill is stored as shown; false when it is not.
bool writeStatus(const QString& connectionName, const BillKey& bill, const QString& shown, const QString& chosen)
{
    // The shown status in the WHERE clause makes this a check and a write in one step: if another
    // user changed the bill, no row matches. The audit stamp and the edit stamp both take the
    // current user and the server date.
    const QSqlQuery written =
        ExecBound(connectionName,
                  "UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = ?, VERIFY_NAME = ?, VERIFY_DATE = ?, EDIT_NAME = ?, "
                  "EDIT_DATE = ? WHERE PAY_RECORD_ID = ? AND ROOM_RECORD_ID = ? AND STATUS = ?",
                  {chosen, GCurrentUserName, GServerDate, GCurrentUserName, GServerDate, bill.payRecordId,
                   bill.roomRecordId, shown});
    return written.numRowsAffected() > 0;
}

// The caller's room list shows the balance the bill's room carries now.
void showRoomBalance(const BillSettlementRequest& request, const BillKey& bill)
{
    TKXQuery* room = request.room;
    // A list that is being edited or has unsaved updates is left alone, and so is one that stands
    // on another room, since the balance would land on the wrong row.
    if (!room || !room->GetActive() || room->isEmpty() || room->isEditing() || room->updatesPending() ||
        room->fieldIndex("CLIENT_PAY_SURPLUS") < 0 || room->fieldByName("ROOM_RECORD_ID").asString() != bill.roomRecordId)
        return;
    room->showStoredValues({{"CLIENT_PAY_SURPLUS",
                             SelectFirstValue(room->connectionName,
                                              "SELECT CLIENT_PAY_SURPLUS FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ?",
                                              {bill.roomRecordId})}});
}

}  // namespace

// Returns either the statuses to offer or a refusal, never both. On a paid bill, Verify without
// Currency may only reconcile, Currency with Verify or Edit may also move it back, and Currency
// alone is refused.
BillStatusChoices ChoicesForBill(const QString& shown, const TRightsRecord& rights)
{
    const bool v = rights.Verify, m = rights.Currency, e = rights.Edit;
    if (unsettled(shown)) {
        if (m || e)
            return {{kBillUnaudited, kBillAwaiting, kBillPaid}, {}};
        return {{kBillUnaudited, kBillAwaiting}, {}};
    }
    // Also catches a status outside the four known ones, which no right can change here.
    if (!settled(shown) || (!v && !m))
        return {{}, rightsRefusal(shown)};
    // Where the rights leave only the shown status, nothing can change: say so instead.
    if (shown == kBillPaid) {
        if (v && !m)
            return {{kBillReconciled}, {}};
        if (m && (v || e))
            return {{kBillUnaudited, kBillAwaiting, kBillReconciled}, {}};
        return {{}, rightsRefusal(shown)};
    }
    if (v && !m && !e)
        return {{kBillPaid}, {}};
    if (m && (v || e))
        return {{kBillUnaudited, kBillAwaiting, kBillPaid}, {}};
    return {{}, rightsRefusal(shown)};
}

// Offers a list before the bills are known; BatchMovesBill and BatchMoveRight then decide for each
// bill whether the move applies.
QStringList BatchStatusChoices(const TRightsRecord& rights)
{
    if (rights.Currency || rights.Verify)
        return {kBillUnaudited, kBillAwaiting, kBillReconciled, kBillPaid};
    if (rights.Edit)
        return {kBillUnaudited, kBillAwaiting};
    return {};
}

// Brings an unsettled head's total in line with its stored lines and returns the notice to show,
// or nothing if they agree. For a head of 100.00 over lines of 120.00, it stores 120.00 and the
// notice names both. Needs the caller's transaction, because UpdateBillTotal may throw.
QString KeepTotalOfStoredLines(const QString& connectionName, const BillKey& bill)
{
    const QVariantList row = SelectFirstRow(connectionName,
                                            "SELECT STATUS, CLIENT_PAY_MONEY FROM KX_CLIENT_PAY_MASTER_TABLE "
                                            "WHERE PAY_RECORD_ID = ? AND ROOM_RECORD_ID = ?",
                                            {bill.payRecordId, bill.roomRecordId})
                                 .toList();
    // A settled bill keeps the amounts it was settled with, and a bill that is gone has nothing to
    // correct.
    if (row.size() < 2 || !unsettled(row.at(0).toString()))
        return {};
    const Decimal stored = MoneyTextToDecimal(row.at(1).toString()).rounded(2);
    const Decimal lines = StoredLinesTotal(connectionName, bill.payRecordId);
    if (stored == lines)
        return {};
    // Passes on the status just read, because the bill may be awaiting payment, while the default
    // would match only an unaudited one.
    UpdateBillTotal(connectionName, bill, row.at(0).toString());
    return "该单据的交费金额是：" + shortest(stored) + "\n\r" + "该单据的收费项目的实际应交合计是：" + shortest(lines) +
           "\n\r" + "两个金额不同，将按该单据的收费项目的实际应交合计修改单据的交费金额";
}

// Reads the head's stored values again and shows them without writing anything. A head still being
// inserted has no stored row, so it is left as it is.
void ShowStoredHead(TKXQuery& head)
{
    if (!head.GetActive() || head.isEmpty() || head.state() == DataSetState::Insert)
        return;
    static const QStringList columns{"STATUS",           "VERIFY_NAME",          "VERIFY_DATE",
                                     "EDIT_NAME",        "EDIT_DATE",            "CLIENT_PAY_MONEY",
                                     "CLIENT_PRIOR_SURPLUS", "CLIENT_SUM_PAY_MONEY", "CLIENT_REAL_PAY_MONEY",
                                     "CLIENT_CURRENTLY_SURPLUS", "CLIENT_PAY_DATE", "CLIENT_PAY_MODEL",
                                     "EMPLOYEE_NAME_PAY"};
    const BillKey bill = keyOf(head);
    const QVariantList row = SelectFirstRow(head.connectionName,
                                            "SELECT " + columns.join(", ") +
                                                " FROM KX_CLIENT_PAY_MASTER_TABLE WHERE PAY_RECORD_ID = ? AND "
                                                "ROOM_RECORD_ID = ?",
                                            {bill.payRecordId, bill.roomRecordId})
                                 .toList();
    if (row.size() < columns.size())
        return;
    std::vector<std::pair<QString, QVariant>> values;
    // While the head is in edit only positions 5 to 9, the five amounts, are refreshed. The other
    // columns may hold what the user has typed and would be overwritten.
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (head.fieldIndex(columns[i]) >= 0 && (!head.isEditing() || (i >= 5 && i < 10)))
            values.emplace_back(columns[i], row.at(i));
    head.showStoredValues(values);
}

// Each entry of the list must be met, and an entry is met by any one of its rights. Unsettled to
// paid needs two entries, both of which EDIT_RIGHT satisfies. Paid back to unaudited needs
// CURRENCY_RIGHT together with VERIFY_RIGHT or EDIT_RIGHT.
QList<UserRight> StatusChangeRights(const QString& shown, const QString& chosen)
{
    const auto anyOf = [](const QStringList& rights) {
        return AnyOfRights(rights, kBillRightsGroup, kBillRightsProgram);
    };
    QList<UserRight> needed{anyOf({"VERIFY_RIGHT", "EDIT_RIGHT"})};
    if (unsettled(shown) && chosen == kBillPaid)
        needed << anyOf({"CURRENCY_RIGHT", "EDIT_RIGHT"});
    else if (settled(shown) && settled(chosen))
        // The verify right, or the management right with the collection right.
        needed << anyOf({"VERIFY_RIGHT", "CURRENCY_RIGHT"});
    else if (settled(shown))
        needed << anyOf({"CURRENCY_RIGHT"});
    return needed;
}

// Returns true only when the move was completed. A cancelled choice, the same status chosen again
// and a refusal all give false.
bool ChangeBillStatus(BillSettlementRequest& request)
{
    TKXQuery& head = request.head;
    if (!head.GetActive() || head.isEmpty() || head.isEditing())
        return false;
    const BillKey bill = keyOf(head);
    const QString shown = head.fieldByName("STATUS").asString();
    const BillStatusChoices choices = ChoicesForBill(shown, request.rights);
    if (!choices.refusal.isEmpty()) {
        ShowInfoBox(choices.refusal);
        return false;
    }
    const QString chosen = ChooseStatus(choices.statuses, shown);
    if (chosen.isEmpty() || chosen == shown)
        return false;
    request.chosenStatus = chosen;
    const QString& connection = head.connectionName;
    // A move to paid and a withdrawal cross between the groups in opposite directions, so at most
    // one of these is true. If both are false, writeStatus stores the move.
    const bool toPaid = chosen == kBillPaid && unsettled(shown);
    const bool reversing = unsettled(chosen) && settled(shown);
    // Tested before the transaction opens, so that nothing is locked or written for a withdrawal
    // that cannot run.
    if (reversing && !BillSettlement().reverse) {
        ShowInfoBox("收款窗口还没有安装，不能取消已付款单据的收款");
        return false;
    }
    // What the transaction finds is said after it ended, so that no box stands while the bill's
    // lock (and on SQLite the database's write lock) is held.
    QString refusal;
    QString totalNotice;
    {
        SqlTransaction transaction(connection);
        // The user and the rights the choice was offered on, with the bill's lock in one round trip.
        const QList<UserRight> needed = StatusChangeRights(shown, chosen);
        // The lock name goes only with the first check, since the lock then lasts for the
        // transaction. The loop ends at the first refusal.
        for (qsizetype i = 0; i < needed.size() && refusal.isEmpty(); ++i)
            refusal = SessionUserRefusal(connection, needed[i], i == 0 ? BillLockName(bill) : QString());
        // After a refusal the shown status stands in for the stored one, which saves a read and
        // keeps the first refusal from being replaced.
        const QString stored = refusal.isEmpty() ? StoredBillStatus(connection, bill) : shown;
        if (refusal.isEmpty() && stored != shown)
            refusal = StaleBillStatusText(stored);
        if (refusal.isEmpty()) {
            // The total is checked when a bill leaves the unaudited status and again just before
            // it is paid. It comes before the status write, because UpdateBillTotal looks for the
            // bill under its old status.
            if (shown == kBillUnaudited || toPaid)
                totalNotice = KeepTotalOfStoredLines(connection, bill);
            // Paid is the cash desk's to store, in its own transaction after this one; the
            // withdrawal stores the chosen status itself, before the lines are recomputed.
            if (reversing)
                refusal = BillSettlement().reverse(request);
            else if (!toPaid && !writeStatus(connection, bill, shown, chosen))
                refusal = StaleBillStatusText(StoredBillStatus(connection, bill));
        }
        if (refusal.isEmpty())
            transaction.commit();
        else
            transaction.rollback();
    }
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return false;
    }
    // Shown only after the commit, when the corrected total it speaks of is really stored.
    if (!totalNotice.isEmpty())
        ShowInfoBox(totalNotice);
    // The settlement below works on this head, so it must first show the total the transaction may
    // have corrected.
    ShowStoredHead(head);
    if (toPaid) {
        // At this point the status is still unsettled; the transaction above has stored at most a
        // corrected total.
        if (!BillSettlement().settle) {
            ShowInfoBox("收款窗口还没有安装，不能把单据审核成 已付款");
            return false;
        }
        const bool done = BillSettlement().settle(request);
        // Runs after a cancelled settlement too, so the head shows what is stored whatever the
        // outcome.
        ShowStoredHead(head);
        if (done)
            showRoomBalance(request, bill);
        return done;
    }
    if (reversing)
        showRoomBalance(request, bill);
    return true;
}

// A batch moves bills only within their group: unaudited to awaiting or paid to reconciled, and
// back. Unaudited to paid is left out because it needs a settlement.
bool BatchMovesBill(const QString& shown, const QString& chosen)
{
    return shown != chosen && ((unsettled(shown) && unsettled(chosen)) || (settled(shown) && settled(chosen)));
}

UserRight BatchMoveRight(const QString& shown, const QString& chosen, const QString& group, const QString& program)
{
    // The collection right moves only the unsettled bills, as the batch's choices offer.
    if (settled(shown) || settled(chosen))
        return AnyOfRights({"CURRENCY_RIGHT", "VERIFY_RIGHT"}, group, program);
    return AnyOfRights({"CURRENCY_RIGHT", "VERIFY_RIGHT", "EDIT_RIGHT"}, group, program);
}

// Moves one bill in its own transaction, so a bill that fails does not undo those moved before it.
// False means the move is not one a batch makes, or the bill no longer has the shown status; a
// refused user is reported by exception.
bool MoveListedBill(const QString& connectionName, const BillKey& bill, const QString& shown, const QString& chosen,
                    const UserRight& program)
{
    if (!BatchMovesBill(shown, chosen))
        return false;
    UserWriteTransaction transaction(connectionName, BatchMoveRight(shown, chosen, program.group, program.program));
    transaction.lockName(BillLockName(bill));
    // The status is not read beforehand: writeStatus matches the shown one itself, and the bill's
    // lock is already held.
    if (!writeStatus(connectionName, bill, shown, chosen)) {
        transaction.rollback();
        return false;
    }
    transaction.commit();
    return true;
}
