/*
 * Recomputes the prior period and reminder date kept on a room's charge item when one of its
 * receivables is audited or un-audited. The item's row is locked first. The latest period is then
 * taken from the audited receivables and from the lines of paid or reconciled bills, and the one
 * ending later is written back with a reminder on the following day. No transaction is opened
 * here: the caller's transaction must span the call, and its commit releases the lock. An empty
 * result means there is nothing to report, otherwise the text is the failure message.
 */
#include "receivables/ChargedPeriod.h"

#include "foundation/Dialect.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/UniqueKeys.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

constexpr const char* kPaid = "已付款";
constexpr const char* kReconciled = "已对账";

// Accepts a date, a date with time or text. Text counts by its first ten characters, so
// "2024-03-31 00:00:00" gives 2024-03-31; null or unreadable text gives an invalid date, which
// callers test with isValid().
QDate dateOf(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return QDate::fromString(value.toString().left(10), "yyyy-MM-dd");
}

// The group of the latest start, and that group's latest end, over the rows' (start, end).
ChargedPeriod latestGroup(QSqlQuery& rows, ChargedPeriod period = {})
{
    bool any = period.start.isValid() || period.end.isValid();
    while (rows.next()) {
        const QDate start = dateOf(rows.value(0));
        const QDate end = dateOf(rows.value(1));
        // The start decides before the end: January 1 to December 31 followed by March 1 to March
        // 31 of the same year yields March. The first row is taken even when its dates are null.
        if (!any || start > period.start) {
            period = {start, end};
            any = true;
        } else if (start == period.start && end > period.end) {
            period.end = end;
        }
    }
    return period;
}

// An invalid date becomes a null value, so writing it clears the column.
QVariant dateValue(const QDate& date) { return date.isValid() ? QVariant(date.toString("yyyy-MM-dd")) : QVariant(); }

}  // namespace

bool IsPaidBillStatus(const QString& status) { return status == kPaid || status == kReconciled; }

ChargedPeriod LaterChargedPeriod(const ChargedPeriod& receivables, const ChargedPeriod& billLines)
{
    // Here the ends are compared, not the starts; on a tie, or without a valid bill end, the
    // receivables' period stands.
    if (billLines.end.isValid() && (!receivables.end.isValid() || billLines.end > receivables.end))
        return billLines;
    return receivables;
}

QString UpdateRoomItemPriorPeriod(const ChargedPeriodChange& change, const QString& connectionName)
{
    if (!change.endDate.isValid())
        return {};
    // The item's rows are met by the trimmed name, as the receivable key compares it, so an item,
    // receivable or line stored with blanks is the same item's.
    const QString itemName = StoredKeyText(change.chargeItemName);
    // Held until the caller commits, so that two audits of one item's receivables take turns and
    // the second sees the first's status.
    auto item = OpenSelectQuery(connectionName,
                                SqlDialect::of(connectionName)
                                    .lockingRead("SELECT PRIOR_END_DATE FROM KX_ROOM_CHARGE_ITEM_TABLE "
                                                 "WHERE ROOM_RECORD_ID = ? AND " +
                                                 TrimmedKeySql("CHARGE_ITEM_NAME") + " = ?"),
                                {change.roomRecordId, itemName});
    if (!item->isValid())
        return {};
    const QDate priorEnd = dateOf(item->value(0));
    // A stored end of March 31 is left alone by a change ending February 29. An equal end goes on,
    // since un-auditing the receivable that set it must move the period back.
    if (priorEnd.isValid() && priorEnd > change.endDate)
        return {};
    const QString failed = "物业位置: " + change.roomText + "\r\n收费项目: " + change.chargeItemName +
                           "\n\r修改该物业该项收费的提醒日期发生错误";
    try {
        ChargedPeriod own;
        // The changed receivable is counted by its id when auditing, whatever its stored status,
        // and left out when un-auditing, even if still stored as audited.
        QSqlQuery receivables = ExecBound(
            connectionName,
            "SELECT CHARGE_START_DATE, CHARGE_END_DATE, CHARGE_OUGHT_ID, STATUS FROM KX_CLIENT_OUGHT_MONEY_TABLE "
            "WHERE ROOM_RECORD_ID = ? AND " + TrimmedKeySql("CHARGE_ITEM_NAME") +
                " = ? AND (STATUS = '已审核' OR CHARGE_OUGHT_ID = ?) "
            "AND NOT (CHARGE_OUGHT_ID = ? AND ? = 0)",
            {change.roomRecordId, itemName, change.chargeOughtId, change.chargeOughtId,
             change.auditing ? 1 : 0});
        const ChargedPeriod fromReceivables = latestGroup(receivables);
        QSqlQuery lines = ExecBound(connectionName,
                                    "SELECT D.CHARGE_START_DATE, D.CHARGE_END_DATE FROM KX_CLIENT_PAY_DETAIL_TABLE D, "
                                    "KX_CLIENT_PAY_MASTER_TABLE M WHERE D.PAY_RECORD_ID = M.PAY_RECORD_ID "
                                    "AND M.ROOM_RECORD_ID = ? AND " + TrimmedKeySql("D.CHARGE_ITEM_NAME") +
                                        " = ? AND M.STATUS IN (?, ?)",
                                    {change.roomRecordId, itemName, kPaid, kReconciled});
        const ChargedPeriod period = LaterChargedPeriod(fromReceivables, latestGroup(lines));
        // An end of March 31 reminds on April 1. With no period left, all three columns are
        // cleared.
        const QDate reminder = period.end.isValid() ? period.end.addDays(1) : QDate();
        const QSqlQuery written =
            ExecBound(connectionName,
                      "UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET PRIOR_START_DATE = ?, PRIOR_END_DATE = ?, CHARGE_AWAKE_DATE = ? "
                      "WHERE ROOM_RECORD_ID = ? AND " + TrimmedKeySql("CHARGE_ITEM_NAME") + " = ?",
                      {dateValue(period.end.isValid() ? period.start : QDate()), dateValue(period.end),
                       dateValue(reminder), change.roomRecordId, itemName});
        // Read under its lock above: an item gone all the same is no period kept.
        if (written.numRowsAffected() < 1)
            return failed;
    } catch (const std::exception&) {
        return failed;
    }
    return {};
}
