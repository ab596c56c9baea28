#include "cashbook/MoneyAudit.h"

#include "component/kind/KindDescription.h"
#include "foundation/DateHelpers.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/MoneyLedger.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"
#include "framework/KXQuery.h"

#include <optional>

namespace {

// What another user did to the record since it was listed: deleted it, or moved its status on.
QString staleText(const QString& stored)
{
    return stored.isEmpty() ? QString("该记录已被其它用户删除或在其它窗口被删除")
                            : "该记录的状态已经被其他用户审核成 " + stored + "，请重新打开窗口刷新数据后再审核";
}

QString recordKey(TKXQuery& records) { return records.fieldByName("MONEY_RECORD_ID").asString(); }

// A rollback that fails leaves the engine to drop the transaction with the connection's error.
void rollBack(SqlTransaction& transaction)
{
    try {
        transaction.rollback();
    } catch (const EDatabaseError&) {
        ShowInfoBox("数据回滚错误");
    }
}

QString amountText(const QVariant& value)
{
    const QString text = value.toString().trimmed();
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// What an audit posts, as stored: read in the audit's transaction and held against other writers
// until it ends, so that the ledger takes the record's amounts and date, never the list's copy.
struct StoredMoneyRecord {
    QVariant status, date, typeId, into, out;
    bool found = false;
};

StoredMoneyRecord lockStoredRecord(TKXQuery& records)
{
    const QVariantList row =
        SelectFirstRow(records.connectionName,
                       SqlDialect::of(records.connectionName)
                           .lockingRead("SELECT STATUS, MONEY_DATE, MONEY_TYPE_ID, MONEY_INTO_NUMBER, MONEY_OUT_NUMBER "
                                        "FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = ?"),
                       {recordKey(records)})
            .toList();
    if (row.size() < 5)
        return {};
    return {row[0], row[1], row[2], row[3], row[4], true};
}

}  // namespace

QString StoredMoneyStatus(TKXQuery& records)
{
    return SelectFirstValue(records.connectionName,
                            "SELECT STATUS FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = ? AND MONEY_TYPE_ID = ?",
                            {recordKey(records), records.fieldByName("MONEY_TYPE_ID").asString()})
        .toString();
}

void RereadMoneyStatus(TKXQuery& records)
{
    if (records.isEditing() || records.isEmpty())
        return;
    const QVariantList row =
        SelectFirstRow(records.connectionName,
                       "SELECT STATUS, VERIFY_NAME, VERIFY_DATE FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = ?",
                       {recordKey(records)})
            .toList();
    if (row.size() < 3)
        return;
    // Only shown, never written: the status rules of an edit do not apply.
    const bool statusRules = records.ActiveStatus;
    records.ActiveStatus = false;
    try {
        records.edit();
        records.fieldByName("STATUS").setValue(row.at(0));
        records.fieldByName("VERIFY_NAME").setValue(row.at(1));
        records.fieldByName("VERIFY_DATE").setValue(row.at(2));
        records.postAsStored();
    } catch (...) {
        records.ActiveStatus = statusRules;
        if (records.isEditing())
            records.cancel();
        throw;
    }
    records.ActiveStatus = statusRules;
}

MoneyAuditResult AuditMoneyRecord(TKXQuery& records, const QString& chosen, const QString& noTopType,
                                  MoneyBatchReport* batch)
{
    const QString listed = records.fieldByName("STATUS").asString();
    // A record's own refusal: a box alone, a line of the report in a batch.
    const auto refuse = [&](const QString& text) {
        if (batch)
            batch->passedOver << records.fieldByName("MONEY_ID").asString() + "\n" + text;
        else
            ShowInfoBox(text);
    };
    std::optional<SqlTransaction> transaction;
    try {
        transaction.emplace(records.connectionName);
        // The same lock as every status write of the record takes.
        transaction->lockName("STATUS|KX_INTO_OUT_MONEY_TABLE|" + recordKey(records));
    } catch (const EDatabaseError&) {
        transaction.reset();
        ShowInfoBox("数据提交错误");
        return MoneyAuditResult::Failed;
    }
    // Read under the transaction's lock, so that no other audit or edit comes between it and the write.
    const StoredMoneyRecord record = lockStoredRecord(records);
    if (const QString refusal = SessionUserRefusal(records.connectionName); !refusal.isEmpty()) {
        rollBack(*transaction);
        ShowInfoBox(refusal);
        // It holds for every record after it.
        return batch ? MoneyAuditResult::Failed : MoneyAuditResult::Refused;
    }
    const QString stored = record.found ? record.status.toString() : QString();
    // In a batch, a record another user brought to the chosen status takes this user's stamp.
    const bool stampOnly = batch && record.found && stored == chosen && stored != listed;
    if (stored != listed && !stampOnly) {
        rollBack(*transaction);
        RereadMoneyStatus(records);
        refuse(staleText(stored));
        return MoneyAuditResult::Refused;
    }
    const QDate date = StoredDate(record.date);
    QString top;
    GetMoneyTypeTopLevel(record.typeId.toString(), top);
    if (!stampOnly && (!date.isValid() || top.isEmpty())) {
        rollBack(*transaction);
        if (!date.isValid()) {
            refuse("没有: 账款日期不能审核");
            return MoneyAuditResult::Refused;
        }
        ShowInfoBox(noTopType);
        return MoneyAuditResult::NoTopType;
    }
    try {
        if (stampOnly) {
            // Its status is written as stored, with this user's stamp; its amounts were posted.
            RereadMoneyStatus(records);
        } else {
            // The list shows what is posted.
            records.showStoredValues({{"MONEY_DATE", record.date},
                                      {"MONEY_TYPE_ID", record.typeId},
                                      {"MONEY_INTO_NUMBER", record.into},
                                      {"MONEY_OUT_NUMBER", record.out}});
            const QString topName =
                SelectFirstValue(records.connectionName,
                                 "SELECT MONEY_TYPE_NAME FROM KX_MONEY_INTO_OUT_TYPE_TABLE WHERE MONEY_TYPE_ID = ?", {top})
                    .toString();
            try {
                UpdateMoneyMonthLedger(date.toString("yyyy-MM-dd"), top, topName, amountText(record.into),
                                       amountText(record.out), chosen == kCheckedStatus, records.connectionName);
            } catch (const ERefused& refusal) {
                // Said once the type's ledger lock is let go, so no other audit waits on the box.
                rollBack(*transaction);
                RereadMoneyStatus(records);
                ShowInfoBox(refusal.engineText());
                return MoneyAuditResult::LedgerRefused;
            }
        }
        records.UserName = GCurrentUserName;
        records.WorkDate = GServerDate;
        records.VerifyRecord(chosen);
    } catch (...) {
        rollBack(*transaction);
        RereadMoneyStatus(records);
        throw;
    }
    if (records.fieldByName("STATUS").asString() != chosen ||
        (stampOnly && records.fieldByName("VERIFY_NAME").asString() != GCurrentUserName)) {
        rollBack(*transaction);
        RereadMoneyStatus(records);
        refuse(staleText(StoredMoneyStatus(records)));
        return MoneyAuditResult::Refused;
    }
    try {
        transaction->commit();
    } catch (const EDatabaseError&) {
        rollBack(*transaction);
        RereadMoneyStatus(records);
        ShowInfoBox("数据提交保存错误");
        return MoneyAuditResult::Failed;
    }
    return stampOnly ? MoneyAuditResult::Stamped : MoneyAuditResult::Written;
}
