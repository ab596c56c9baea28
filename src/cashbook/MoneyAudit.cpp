#include "cashbook/MoneyAudit.h"

#include "component/kind/KindDescription.h"
#include "foundation/DateHelpers.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/MoneyLedger.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"

#include <optional>

namespace {

const QString kStaleHead = "该记录的状态已经被其他用户审核成 ";
const QString kStaleTail = "，请重新打开窗口刷新数据后再审核";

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

QString amountText(TKXQuery& records, const char* field)
{
    const QString text = records.fieldByName(field).asString().trimmed();
    return text.isEmpty() ? QStringLiteral("0") : text;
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
                                  bool passOverStored)
{
    const QString listed = records.fieldByName("STATUS").asString();
    const QString dateText = records.fieldByName("MONEY_DATE").asString().trimmed();
    if (dateText.isEmpty()) {
        ShowInfoBox("没有: 账款日期不能审核");
        return MoneyAuditResult::Refused;
    }
    QString top;
    GetMoneyTypeTopLevel(records.fieldByName("MONEY_TYPE_ID").asString(), top);
    if (top.isEmpty()) {
        ShowInfoBox(noTopType);
        return MoneyAuditResult::NoTopType;
    }
    const QString topName =
        SelectFirstValue(records.connectionName,
                         "SELECT MONEY_TYPE_NAME FROM KX_MONEY_INTO_OUT_TYPE_TABLE WHERE MONEY_TYPE_ID = ?", {top})
            .toString();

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
    // Read under the transaction's lock, so that no other audit comes between it and the write.
    const QString stored = StoredMoneyStatus(records);
    if (stored != listed) {
        rollBack(*transaction);
        RereadMoneyStatus(records);
        if (passOverStored && stored == chosen)
            return MoneyAuditResult::AlreadyStored;
        ShowInfoBox(kStaleHead + stored + kStaleTail);
        return MoneyAuditResult::Refused;
    }
    try {
        const QString isoDate = StoredDate(records.fieldByName("MONEY_DATE").value()).toString("yyyy-MM-dd");
        if (!UpdateMoneyMonthLedger(isoDate, top, topName, amountText(records, "MONEY_INTO_NUMBER"),
                                    amountText(records, "MONEY_OUT_NUMBER"), chosen == kCheckedStatus)) {
            rollBack(*transaction);
            RereadMoneyStatus(records);
            return MoneyAuditResult::LedgerRefused;
        }
        records.UserName = GCurrentUserName;
        records.WorkDate = GServerDate;
        records.VerifyRecord(chosen);
    } catch (...) {
        rollBack(*transaction);
        RereadMoneyStatus(records);
        throw;
    }
    if (records.fieldByName("STATUS").asString() != chosen) {
        rollBack(*transaction);
        RereadMoneyStatus(records);
        ShowInfoBox(kStaleHead + StoredMoneyStatus(records) + kStaleTail);
        return MoneyAuditResult::Refused;
    }
    try {
        transaction->commit();
    } catch (const EDatabaseError&) {
        ShowInfoBox("数据提交保存错误");
        rollBack(*transaction);
        RereadMoneyStatus(records);
        return MoneyAuditResult::Failed;
    }
    return MoneyAuditResult::Written;
}
