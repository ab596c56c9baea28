/*
 * Reads and writes single rows of the month ledger, keyed by type and month. Both writers open a
 * transaction, take the type's ledger lock, read the row again and only then decide, so an earlier
 * check by a window is never relied on. They return an empty string on success or a refusal text
 * after rolling back.
 */
#include "cashbook/MoneyLedgerRows.h"

#include "foundation/DateHelpers.h"
#include "foundation/Dialect.h"
#include "foundation/MoneyLedger.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"
#include "framework/KXQuery.h"

namespace {

const QString kGone = "该记录已被其它用户删除或在其它窗口被删除";
const QString kUnaudited = "未审核";

SqlCondition recordsCondition(const QString& connectionName, const QString& typeId, const QDate& start,
                              const QDate& end)
{
    const SqlDialect dialect = SqlDialect::of(connectionName);
    SqlCondition condition = MoneyTypeSubtreeFilter(typeId, "A");
    // Both ends of the range count, and times are cut off: a record at 15:30 on the last day is
    // still inside. The values are appended in placeholder order, behind those the subtree filter
    // brought.
    condition.text = condition.text.trimmed() + " AND A.STATUS = ? AND " + dialect.dateOnly("A.MONEY_DATE") +
                     " >= " + dialect.dateOnly("?") + " AND " + dialect.dateOnly("A.MONEY_DATE") +
                     " <= " + dialect.dateOnly("?");
    condition.values << QStringLiteral("已审核") << start.toString("yyyy-MM-dd") << end.toString("yyyy-MM-dd");
    return condition;
}

bool hasAuditedRecords(const QString& connectionName, const SqlCondition& condition)
{
    return SelectRowExists(connectionName,
                           "SELECT A.MONEY_RECORD_ID FROM KX_INTO_OUT_MONEY_TABLE A WHERE " + condition.text,
                           condition.values);
}

// A row that was not found leaves found false and the dates null, so test found before using the
// rest.
struct StoredLedgerRow {
    QString status;
    QDate start, end;
    bool found = false;
};

// Inside a transaction that holds the type's ledger lock: the row as stored, held to its end.
StoredLedgerRow lockLedgerRow(SqlTransaction& transaction, const QString& connectionName, const LedgerRowKey& row)
{
    // The named lock comes before the read. Another writer using the same lock for this type has
    // then finished, and the status read here is the one it left.
    transaction.lockName(MoneyLedgerLockName(row.typeId));
    const QVariantList stored =
        SelectFirstRow(connectionName,
                       SqlDialect::of(connectionName)
                           .lockingRead("SELECT STATUS, MONEY_START_DATE, MONEY_END_DATE FROM KX_MONEY_MONTH_TABLE "
                                        "WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH = ?"),
                       {row.typeId, row.month})
            .toList();
    if (stored.size() < 3)
        return {};
    return {stored[0].toString(), StoredDate(stored[1]), StoredDate(stored[2]), true};
}

}  // namespace

LedgerRowKey LedgerRowKeyOf(TKXQuery& rows)
{
    // Uses the values as they were loaded, so an unsaved edit in the key cells cannot point a
    // write at another row.
    return {rows.fieldByName("MONEY_TYPE_ID").oldValue().toString(), rows.fieldByName("MONEY_MONTH").oldValue().toString()};
}

QString StoredLedgerStatus(TKXQuery& rows)
{
    // A plain read without the lock, good for an early message only; a missing row gives an empty
    // string.
    const LedgerRowKey row = LedgerRowKeyOf(rows);
    return SelectFirstValue(rows.connectionName,
                            "SELECT STATUS FROM KX_MONEY_MONTH_TABLE WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH = ?",
                            {row.typeId, row.month})
        .toString();
}

SqlCondition LedgerRecordsCondition(TKXQuery& rows)
{
    // Takes the type and dates as the list shows them now, whereas DeleteLedgerRow uses the dates
    // stored in the table.
    return recordsCondition(rows.connectionName, rows.fieldByName("MONEY_TYPE_ID").asString(),
                            StoredDate(rows.fieldByName("MONEY_START_DATE").value()),
                            StoredDate(rows.fieldByName("MONEY_END_DATE").value()));
}

bool LedgerHasAuditedRecords(TKXQuery& rows)
{
    return hasAuditedRecords(rows.connectionName, LedgerRecordsCondition(rows));
}

QString WriteLedgerRowStatus(const QString& connectionName, const LedgerRowKey& row, const QString& shown,
                             const QString& chosen, const QString& user, const QString& date)
{
    UserWriteTransaction transaction(connectionName);
    const StoredLedgerRow stored = lockLedgerRow(transaction, connectionName, row);
    // If the window shows 未审核 but another user has stored 已审核, nothing is written and the message
    // names the stored status. A missing row gets the deleted message.
    if (!stored.found || stored.status != shown) {
        transaction.rollback();
        return stored.found ? "该记录的状态已经被其他用户审核成 " + stored.status + "，请重新打开窗口刷新数据后再审核"
                            : kGone;
    }
    // The expected status is repeated in the WHERE clause, so the update itself cannot match a row
    // in any other state.
    ExecTouchingRow(connectionName,
                    "UPDATE KX_MONEY_MONTH_TABLE SET STATUS = ?, VERIFY_NAME = ?, VERIFY_DATE = ? "
                    "WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH = ? AND STATUS = ?",
                    {chosen, user, date, row.typeId, row.month, shown}, kGone);
    transaction.commit();
    return {};
}

QString DeleteLedgerRow(const QString& connectionName, const LedgerRowKey& row)
{
    UserWriteTransaction transaction(connectionName);
    const StoredLedgerRow stored = lockLedgerRow(transaction, connectionName, row);
    QString refusal;
    // The first reason that applies is the one reported. The range check comes last because it
    // needs the dates of a row that was found.
    if (!stored.found)
        refusal = kGone;
    else if (stored.status != kUnaudited)
        refusal = "该记录的状态已经被其他用户修改成 " + stored.status + "，不能被删除";
    // The audited records of its range were added to it: they would lose their ledger.
    else if (hasAuditedRecords(connectionName, recordsCondition(connectionName, row.typeId, stored.start, stored.end)))
        refusal = "该台账范围内有已审核的收支记录，不能删除";
    if (!refusal.isEmpty()) {
        transaction.rollback();
        return refusal;
    }
    // Matches only an unaudited row, the same condition as checked above.
    ExecTouchingRow(connectionName,
                    "DELETE FROM KX_MONEY_MONTH_TABLE WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH = ? AND STATUS = ?",
                    {row.typeId, row.month, kUnaudited}, kGone);
    transaction.commit();
    return {};
}
