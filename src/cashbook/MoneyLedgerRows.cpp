#include "cashbook/MoneyLedgerRows.h"

#include "foundation/DateHelpers.h"
#include "foundation/Dialect.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"

QString StoredLedgerStatus(TKXQuery& rows)
{
    return SelectFirstValue(rows.connectionName,
                            "SELECT STATUS FROM KX_MONEY_MONTH_TABLE WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH = ?",
                            {rows.fieldByName("MONEY_TYPE_ID").oldValue(), rows.fieldByName("MONEY_MONTH").oldValue()})
        .toString();
}

SqlCondition LedgerRecordsCondition(TKXQuery& rows)
{
    const SqlDialect dialect = SqlDialect::of(rows.connectionName);
    SqlCondition condition = MoneyTypeSubtreeFilter(rows.fieldByName("MONEY_TYPE_ID").asString(), "A");
    condition.text = condition.text.trimmed() + " AND A.STATUS = ? AND " + dialect.dateOnly("A.MONEY_DATE") +
                     " >= " + dialect.dateOnly("?") + " AND " + dialect.dateOnly("A.MONEY_DATE") +
                     " <= " + dialect.dateOnly("?");
    condition.values << QStringLiteral("已审核")
                     << StoredDate(rows.fieldByName("MONEY_START_DATE").value()).toString("yyyy-MM-dd")
                     << StoredDate(rows.fieldByName("MONEY_END_DATE").value()).toString("yyyy-MM-dd");
    return condition;
}

bool LedgerHasAuditedRecords(TKXQuery& rows)
{
    const SqlCondition condition = LedgerRecordsCondition(rows);
    return SelectRowExists(rows.connectionName,
                           "SELECT A.MONEY_RECORD_ID FROM KX_INTO_OUT_MONEY_TABLE A WHERE " + condition.text,
                           condition.values);
}
