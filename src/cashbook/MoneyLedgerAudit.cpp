#include "cashbook/MoneyLedgerAudit.h"

#include "cashbook/MoneyLedgerRows.h"
#include "component/dialog/SetStatusForm.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionUser.h"
#include "framework/KXQuery.h"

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
    if (chosen.isEmpty() || chosen == listed)
        return false;
    const QString stored = StoredLedgerStatus(rows);
    if (stored != listed) {
        ShowInfoBox("该记录的状态已经被其他用户审核成 " + stored + "，请重新打开窗口刷新数据后再审核");
        return false;
    }
    rows.UserName = GCurrentUserName;
    rows.WorkDate = GServerDate;
    // A conditional write of the status columns: an audit by another user meanwhile is refused.
    rows.VerifyRecord(chosen);
    return rows.fieldByName("STATUS").asString() == chosen;
}
