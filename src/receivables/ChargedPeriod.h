#pragma once
// The last charged period of a room's fixed charge item (PRIOR_START_DATE, PRIOR_END_DATE) and its
// reminder date (CHARGE_AWAKE_DATE, the day after), recomputed from what is stored: the latest
// audited receivable of the room and item, or a paid bill line of the item when that ends later.
// Audits and withdrawals of receivables, settlements and reversals of bills keep it in step.

#include <QDate>
#include <QString>
#include <optional>

struct ChargedPeriodChange {
    QString roomRecordId;
    QString chargeItemName;
    QDate endDate;            // the changing record's end; an empty one changes nothing
    QString chargeOughtId;    // the receivable being audited or withdrawn; empty for none
    bool auditing = true;     // counted as audited (true) or left out (false)
    QString roomText;         // the room for the failure message
};

// One candidate period: the group of the latest start, with that group's latest end.
struct ChargedPeriod {
    QDate start;
    QDate end;
};

// The later of the two: the bill lines' period wins when it has an end and the receivables' has
// none, or when it ends later; equal ends keep the receivables'.
ChargedPeriod LaterChargedPeriod(const ChargedPeriod& receivables, const ChargedPeriod& billLines);

// Runs inside the caller's transaction and shows nothing: returns the failure message, for the
// caller to show after its rollback, or empty when done. The caller then leaves the status as it
// was.
QString UpdateRoomItemPriorPeriod(const ChargedPeriodChange& change, const QString& connectionName);

// "已付款" and "已对账": the bill statuses whose lines count as paid.
bool IsPaidBillStatus(const QString& status);
