/*
 * Guards the audit and deletion of receivables along one path: open a transaction, read and lock
 * the stored row, check its status and bill lines, then write and commit. The lock must come
 * before the checks, or another writer could change the row between check and write. Audits also
 * pass the stored item and end date to UpdateRoomItemPriorPeriod, so that status and charged
 * period stand or fall together. Functions taking a TKXQuery work on its current row and explain
 * refusals in message boxes; the batch ones take keys and mostly just return false.
 */
#include "receivables/ReceivableRecords.h"

#include "charges/ChargeItemOwnerHold.h"
#include "component/kind/RoomOwnerHold.h"
#include "foundation/DateHelpers.h"
#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/OwnerDelete.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/schema/UniqueKeys.h"
#include "framework/ChargeFigureInputs.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXQuery.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/UserStanding.h"
#include "receivables/ChargedPeriod.h"

#include <QDate>
#include <QSqlQuery>

namespace {

constexpr const char* kAudited = "已审核";
constexpr const char* kUnaudited = "未审核";

// What is owed follows the amount and what the paid bills paid of it.
std::vector<ComputedColumn> owedMoneyInputs()
{
    std::vector<ComputedColumn> computed = ChargeFigureInputs(false);
    computed.push_back({"CHARGE_OWE_MONEY", {"CHARGE_MONEY", "CHARGE_PAY_MONEY"}});
    return computed;
}

}  // namespace

std::vector<TCheckData> ReceivableChecks()
{
    // Built anew on each call, so the messages carry the charge item caption that is set at that
    // time.
    return {MustNotExistRule(kReceivableTable, {"ROOM_RECORD_ID", "CHARGE_MONTH", "CHARGE_ITEM_NAME"},
                             GChargeItemCaption + "重复,该费用年月该物业已有该" + GChargeItemCaption + "记录"),
            MustNotExistRule(kReceivableTable, {"CHARGE_OUGHT_ID"}, "纪录编号重复")};
}

const TUpdateSql& ReceivableStatements()
{
    // Built once, on the first call, from the table's declared columns, so a column added to the
    // schema enters the insert and the update by itself. STATUS, for instance, gives STATUS,
    // :STATUS and STATUS = :STATUS.
    static const TUpdateSql statements = [] {
        const schema::TableDef* table = schema::FindTable(kReceivableTable);
        QStringList columns, values, sets;
        for (const schema::ColumnDef& column : table->columns) {
            columns << column.name;
            values << ":" + column.name;
            sets << column.name + " = :" + column.name;
        }
        // The OLD_ parameters stand beside the new values: an update may set :STATUS while it
        // seeks the row by :OLD_STATUS. If another user has changed the stored status, no row
        // matches.
        const QString where = " WHERE CHARGE_OUGHT_ID = :OLD_CHARGE_OUGHT_ID AND ROOM_RECORD_ID = :OLD_ROOM_RECORD_ID "
                              "AND STATUS = :OLD_STATUS";
        return TUpdateSql{QString("INSERT INTO %1 (%2) VALUES (%3)").arg(kReceivableTable, columns.join(", "),
                                                                         values.join(", ")),
                          QString("UPDATE %1 SET %2").arg(kReceivableTable, sets.join(", ")) + where,
                          QString("DELETE FROM %1").arg(kReceivableTable) + where, owedMoneyInputs(),
                          {RoomOwnerHold(kReceivableTable), ChargeItemOwnerHold(kReceivableTable, "收费项目 %1 已被其它用户删除，不能保存应收费用")}};
    }();
    return statements;
}

QString StoredReceivableStatus(const QString& connectionName, const QString& chargeOughtId, const QString& roomRecordId)
{
    return SelectFirstValue(connectionName,
                            "SELECT STATUS FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = ? AND ROOM_RECORD_ID = ?",
                            {chargeOughtId, roomRecordId})
        .toString();
}

QString StoredReceivableStatus(TKXQuery& receivables)
{
    return SelectFirstValue(receivables.connectionName,
                            "SELECT STATUS FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = ? AND ROOM_RECORD_ID = ?",
                            {receivables.fieldByName("CHARGE_OUGHT_ID").asString(),
                             receivables.fieldByName("ROOM_RECORD_ID").asString()})
        .toString();
}

bool IsRoomFixedItem(const QString& connectionName, const QString& roomRecordId, const QString& chargeItemName)
{
    // The stored name is trimmed in the SQL and the sought one by StoredKeyText; both must follow
    // the same rule, or a match is missed.
    return SelectRowExists(connectionName,
                           "SELECT ROOM_RECORD_ID FROM KX_ROOM_CHARGE_ITEM_TABLE "
                           "WHERE ROOM_RECORD_ID = ? AND " + TrimmedKeySql("CHARGE_ITEM_NAME") + " = ?",
                           {roomRecordId, StoredKeyText(chargeItemName)});
}

bool ReceivableHasBillLines(const QString& connectionName, const QString& chargeOughtId)
{
    // Any refusal counts here, so a further table declared under the receivable would make this
    // true as well.
    return !ReceivableDeleteRefusal(connectionName, chargeOughtId).isEmpty();
}

QString ReceivableDeleteRefusal(const QString& connectionName, const QString& chargeOughtId)
{
    // What the catalogue declares under a receivable: its bill lines.
    return DeclaredRefusalOf(connectionName, "KX_CLIENT_OUGHT_MONEY_TABLE", {"CHARGE_OUGHT_ID"}, {chargeOughtId});
}

namespace {

// What an audit posts from, as stored: read in the audit's transaction and held against other
// writers until it ends, so that the period upkeep takes the receivable's item and end, never the
// list's copy.
struct StoredReceivable {
    QString status;
    QString item;
    QDate end;
};

// Call it only inside an open transaction: the lock ends with the transaction, and without one
// nothing would hold these values until the write.
StoredReceivable lockStoredReceivable(const QString& connectionName, const QString& chargeOughtId,
                                      const QString& roomRecordId)
{
    const QVariantList row =
        SelectFirstRow(connectionName,
                       SqlDialect::of(connectionName)
                           .lockingRead("SELECT STATUS, CHARGE_ITEM_NAME, CHARGE_END_DATE FROM KX_CLIENT_OUGHT_MONEY_TABLE "
                                        "WHERE CHARGE_OUGHT_ID = ? AND ROOM_RECORD_ID = ?"),
                       {chargeOughtId, roomRecordId})
            .toList();
    // Too few values mean that no row was found. The default result has an empty status, which
    // both audit functions take as a deleted receivable.
    if (row.size() < 3)
        return {};
    return {row[0].toString(), row[1].toString(), StoredDate(row[2])};
}

}  // namespace

bool AuditStoredReceivable(const QString& connectionName, const QString& chargeOughtId, const QString& roomRecordId,
                           const QString& listed, const QString& chosen, const QString& roomText,
                           const UserRight& needed)
{
    UserWriteTransaction transaction(connectionName, needed);
    const StoredReceivable stored = lockStoredReceivable(connectionName, chargeOughtId, roomRecordId);
    // The empty status is tested on its own because an empty `listed` would otherwise equal the
    // status of a missing row.
    if (stored.status.isEmpty() || stored.status != listed)
        return false;
    // Bill lines bar only a withdrawal, not an audit. They are looked up after the lock, so a
    // writer that needs this row cannot slip in between.
    if (chosen == kUnaudited && ReceivableHasBillLines(connectionName, chargeOughtId))
        return false;
    // The status in the WHERE clause ties the write to the value the list showed. The user's name
    // and the date are stored for a withdrawal as well as for an audit.
    const QSqlQuery status = ExecBound(connectionName,
                                       "UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = ?, VERIFY_NAME = ?, VERIFY_DATE = ? "
                                       "WHERE CHARGE_OUGHT_ID = ? AND ROOM_RECORD_ID = ? AND STATUS = ?",
                                       {chosen, GCurrentUserName, GServerDate, chargeOughtId, roomRecordId, listed});
    // The period follows only a status this write changed.
    if (status.numRowsAffected() <= 0)
        return false;
    // The status is already written here, so a failed upkeep has to roll it back too. The rollback
    // comes before the message box, or the row would stay locked while the user reads.
    if (const QString failed = UpdateRoomItemPriorPeriod(
            {roomRecordId, stored.item, stored.end, chargeOughtId, chosen == kAudited, roomText}, connectionName);
        !failed.isEmpty()) {
        transaction.rollback();
        ShowInfoBox(failed);
        return false;
    }
    transaction.commit();
    return true;
}

// Works in the opposite order to AuditStoredReceivable: the period moves first and the status is
// written last, through the query's VerifyRecord, so the query's row is touched only after the
// checks have passed.
bool AuditReceivable(TKXQuery& receivables, const QString& chosen, const QString& roomText)
{
    if (!receivables.GetActive() || receivables.isEmpty() || receivables.isEditing())
        return false;
    const QString listed = receivables.fieldByName("STATUS").asString();
    // Choosing nothing, or the status already shown, is not a refusal and ends without a message.
    if (chosen.isEmpty() || chosen == listed)
        return false;
    UserWriteTransaction transaction(receivables.connectionName);
    const StoredReceivable record =
        lockStoredReceivable(receivables.connectionName, receivables.fieldByName("CHARGE_OUGHT_ID").asString(),
                             receivables.fieldByName("ROOM_RECORD_ID").asString());
    const QString stored = record.status;
    // If the list shows 未审核 while 已审核 is stored, the message names 已审核; a missing row gets the
    // deletion text instead.
    if (stored != listed) {
        transaction.rollback();
        // No stored status: another workstation deleted it.
        ShowInfoBox(stored.isEmpty() ? QString("该记录已被其它用户删除或在其它窗口被删除")
                                     : "该记录的状态已经被其他用户审核成 " + stored + "，请重新打开窗口刷新数据后再审核");
        return false;
    }
    const QString id = receivables.fieldByName("CHARGE_OUGHT_ID").asString();
    if (chosen == kUnaudited && ReceivableHasBillLines(receivables.connectionName, id)) {
        transaction.rollback();
        ShowInfoBox("有该应收费用的收费记录，不能取消该应收费用的审核");
        return false;
    }
    // The item and end date come from the locked row, the keys from the list. The flag is true for
    // 已审核 and false for any other choice.
    const ChargedPeriodChange change{receivables.fieldByName("ROOM_RECORD_ID").asString(), record.item, record.end,
                                     id, chosen == kAudited, roomText};
    if (const QString failed = UpdateRoomItemPriorPeriod(change, receivables.connectionName); !failed.isEmpty()) {
        transaction.rollback();
        ShowInfoBox(failed);
        return false;
    }
    receivables.VerifyRecord(chosen);
    transaction.commit();
    // Success is read back from the query, so a VerifyRecord that left the status unchanged gives
    // false.
    return receivables.fieldByName("STATUS").asString() == chosen;
}

bool DeleteReceivable(TKXQuery& receivables, const QString& auditedMessage)
{
    if (!receivables.GetActive() || receivables.isEmpty() || receivables.isEditing())
        return false;
    // Ask before the transaction opens, so that no row is locked while the question waits for its
    // answer.
    if (!AskYesNo("请确认是否删除"))
        return false;
    UserWriteTransaction transaction(receivables.connectionName);
    // The row first: a bill line being stored for it (which holds it) is waited for, then found.
    if (lockStoredReceivable(receivables.connectionName, receivables.fieldByName("CHARGE_OUGHT_ID").asString(),
                             receivables.fieldByName("ROOM_RECORD_ID").asString())
            .status == kAudited) {
        transaction.rollback();
        ShowInfoBox(auditedMessage);
        return false;
    }
    // An unaudited receivable can still have bill lines. The lookup returns the finished message,
    // which is shown as it is.
    if (const QString refusal =
            ReceivableDeleteRefusal(receivables.connectionName, receivables.fieldByName("CHARGE_OUGHT_ID").asString());
        !refusal.isEmpty()) {
        transaction.rollback();
        ShowInfoBox(refusal);
        return false;
    }
    receivables.NotAsk = true;
    try {
        receivables.DeleteRecord();
    } catch (...) {
        receivables.NotAsk = false;
        throw;
    }
    transaction.commit();
    return true;
}

bool DeleteUnauditedReceivable(const QString& connectionName, const QString& chargeOughtId,
                               const QString& roomRecordId, const UserRight& needed)
{
    UserWriteTransaction transaction(connectionName, needed);
    // The result is not needed: the call locks the row, so bill lines are looked for only after a
    // writer holding it has finished.
    lockStoredReceivable(connectionName, chargeOughtId, roomRecordId);
    if (ReceivableHasBillLines(connectionName, chargeOughtId))
        return false;
    // The statement itself tests the status: an audited or missing row matches nothing, the count
    // is 0, and the function returns false after committing without a change.
    QSqlQuery deleted = ExecBound(connectionName,
                                  "DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = ? AND ROOM_RECORD_ID = ? "
                                  "AND STATUS = ?",
                                  {chargeOughtId, roomRecordId, kUnaudited});
    const bool done = deleted.numRowsAffected() > 0;
    transaction.commit();
    return done;
}
