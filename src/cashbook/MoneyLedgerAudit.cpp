/*
 * Puts the questions and message boxes around the ledger writes of MoneyLedgerRows. The calls
 * there return an empty string when the write is done and the refusal text otherwise, so no box is
 * open while the ledger lock is held. AuditLedgerRow asks for a status and passes it to
 * WriteListedLedgerStatus, which can also be called without the question.
 */
#include "cashbook/MoneyLedgerAudit.h"

#include "cashbook/MoneyLedgerRows.h"
#include "component/dialog/SetStatusForm.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"

namespace {

void showStoredStatus(TKXQuery& rows, const LedgerRowKey& row)
{
    const QVariantList stored = SelectFirstRow(rows.connectionName,
                                               "SELECT STATUS, VERIFY_NAME, VERIFY_DATE FROM KX_MONEY_MONTH_TABLE "
                                               "WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH = ?",
                                               {row.typeId, row.month})
                                    .toList();
    // If the row no longer exists, the select does not give three values and the list is left
    // unchanged.
    if (stored.size() == 3)
        rows.showStoredValues({{"STATUS", stored[0]}, {"VERIFY_NAME", stored[1]}, {"VERIFY_DATE", stored[2]}});
}

}  // namespace

bool AuditLedgerRow(TKXQuery& rows, bool verifyRight)
{
    if (!rows.GetActive() || rows.isEmpty() || rows.isEditing())
        return false;
    if (!verifyRight) {
        ShowInfoBox("有审核权限才能审核单位收支台账");
        return false;
    }
    const QString listed = rows.fieldByName("STATUS").asString();
    const QString chosen = ChooseStatus({"未审核", "已审核"}, listed);
    // Cancelling and choosing the present status both end here without a write.
    if (chosen.isEmpty() || chosen == listed)
        return false;
    return WriteListedLedgerStatus(rows, chosen);
}

bool WriteListedLedgerStatus(TKXQuery& rows, const QString& chosen)
{
    const LedgerRowKey row = LedgerRowKeyOf(rows);
    // The listed status goes along as the expected one, so a row someone else has audited
    // meanwhile is refused and not overwritten.
    const QString refusal = WriteLedgerRowStatus(rows.connectionName, row, rows.fieldByName("STATUS").asString(), chosen,
                                                 GCurrentUserName, GServerDate);
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return false;
    }
    showStoredStatus(rows, row);
    return true;
}

bool DeleteListedLedgerRow(TKXQuery& rows)
{
    if (!rows.GetActive() || rows.isEmpty() || rows.isEditing())
        return false;
    // Said before the question where it is known already; asked again under the lock.
    if (StoredLedgerStatus(rows) == "已审核") {
        ShowInfoBox("该记录的状态已经被其他用户修改成 已审核，不能被删除");
        return false;
    }
    if (LedgerHasAuditedRecords(rows)) {
        ShowInfoBox("该台账范围内有已审核的收支记录，不能删除");
        return false;
    }
    if (!AskYesNo("请确认是否删除"))
        return false;
    const QString refusal = DeleteLedgerRow(rows.connectionName, LedgerRowKeyOf(rows));
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return false;
    }
    // Reached only once the delete is committed; after a refusal the row stays listed.
    rows.deleteAsStored();
    return true;
}
