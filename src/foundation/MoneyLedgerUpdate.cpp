#include "foundation/DateHelpers.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "foundation/MoneyLedger.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"

#include <QSqlQuery>

namespace {

const QString kCrLf = "\r\n";
const QString kLfCr = "\n\r";
const QString kAudited = "已审核";
const QString kUpdateFailed = "修改资金进出台账数据库时发生错误";

QString isoDate(const QDate& date)
{
    return date.toString("yyyy-MM-dd");
}

QString shortDateText(const QVariant& value)
{
    return isoDate(StoredDate(value));
}

// Amounts are bound as exact decimal text; SQLite would otherwise add binary fractions.
QVariant money(const Decimal& value)
{
    return QString::fromStdString(value.toFixed(2));
}

const QString kAmount = "CAST(? AS NUMERIC(20,2))";

// The stored amount plus a bound one, rounded where it is stored so that every engine keeps the
// exact cents.
QString addedTo(const SqlDialect& dialect, const QString& column)
{
    return QString("ROUND(%1 + %2, 2)").arg(dialect.ifNull(column, "0"), kAmount);
}

class LedgerUpdate {
public:
    LedgerUpdate(const QString& dateText, const QString& typeId, const QString& typeName, const QString& connectionName)
        : m_month(LedgerMonthOf(dateText, connectionName)),
          m_dateText(dateText),
          m_typeId(typeId),
          m_typeName(typeName),
          m_connection(connectionName),
          m_dialect(SqlDialect::of(connectionName))
    {
        m_date = isoDate(QDate::fromString(dateText.trimmed().left(10), "yyyy-MM-dd"));
    }

    // Throws ERefused with the reason when the ledger refuses the posting.
    void run(const Decimal& in, const Decimal& out, bool auditing)
    {
        requireRangesAgree();
        const Decimal net = RoundedByMode(2, QString(), in - out);
        if (auditing)
            applyAudit(in, out, net);
        else
            applyWithdrawal(in, out, net);
        exec(QString("UPDATE KX_MONEY_MONTH_TABLE SET PRIOR_MONEY = %1, TODAY_MONEY = %2 "
                            "WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH > ?")
                        .arg(addedTo(m_dialect, "PRIOR_MONEY"), addedTo(m_dialect, "TODAY_MONEY")),
                    {money(auditing ? net : -net), money(auditing ? net : -net), m_typeId, m_month.label});
    }

private:
    QString containsDate() const
    {
        return QString("MONEY_TYPE_ID = ? AND %1 <= %2 AND %3 >= %2")
            .arg(m_dialect.dateOnly("MONEY_START_DATE"), m_dialect.dateOnly("?"), m_dialect.dateOnly("MONEY_END_DATE"));
    }

    QString head() const
    {
        return "收支类别:" + m_typeName + kCrLf + "台账年月:" + m_month.label + kCrLf;
    }

    // The recorded ranges and the closing-day rule must agree on the month of the date, and the
    // month must be open. Read under the type's ledger lock, which the ledger's own audit and
    // delete of a month take too, so the month cannot close or go before this posting commits.
    void requireRangesAgree()
    {
        const int holding = SelectFirstValue(m_connection,
                                             "SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE WHERE " + containsDate(),
                                             {m_typeId, m_date, m_date})
                                .toInt();
        if (holding >= 2)
            throw ERefused("账款日期:" + m_dateText + kLfCr + "收支类别:" + m_typeName + kCrLf + "该日期包含在 " +
                           QString::number(holding) + " 个台账记录里,请先修改这些台账的起始和结束日期范围");
        auto row = OpenSelectQuery(m_connection,
                                   "SELECT MONEY_MONTH, STATUS FROM KX_MONEY_MONTH_TABLE WHERE " + containsDate(),
                                   {m_typeId, m_date, m_date});
        if (!row->isValid())
            return;
        const QString rowMonth = row->value(0).toString();
        if (rowMonth != m_month.label)
            throw ERefused("账款日期:" + m_dateText + kLfCr + "收支类别:" + m_typeName + kCrLf + "台账年月:" +
                           m_month.label + kCrLf + "该账款日期在台账里记录包含在台账年月 " + rowMonth + " 里" + kCrLf +
                           "请先修改台账里的台账年月");
        if (row->value(1).toString() == kAudited)
            throw ERefused(head() + "台账数据库中该年月该收支类别的台账记录是已审核的，不能审核该项收支记录");
        m_rowHoldsDate = true;
    }

    void applyAudit(const Decimal& in, const Decimal& out, const Decimal& net)
    {
        if (m_rowHoldsDate) {
            addToMonth(in, out, net, head() + "台账数据库中该年月该收支类别的台账记录已被其它用户删除，不能审核该项收支记录");
            return;
        }
        auto sameMonth = OpenSelectQuery(m_connection,
                                         "SELECT MONEY_START_DATE, MONEY_END_DATE FROM KX_MONEY_MONTH_TABLE "
                                         "WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH = ?",
                                         {m_typeId, m_month.label});
        if (sameMonth->isValid())
            throw ERefused(head() + "日期范围 " + m_month.startDate + " <----> " + m_month.endDate + kCrLf +
                           "台账年月:" + m_month.label + kCrLf + "日期范围 " + shortDateText(sameMonth->value(0)) +
                           " <----> " + shortDateText(sameMonth->value(1)) + kCrLf +
                           "同一台账年月,不同的日期范围,不能审核记录,请修改台账里面的该台账年月的日期范围");
        // The opening balance is the closing balance of the latest earlier month, however far back.
        const QString previous = SelectFirstValue(m_connection,
                                                  "SELECT MAX(MONEY_MONTH) FROM KX_MONEY_MONTH_TABLE "
                                                  "WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH < ?",
                                                  {m_typeId, m_month.label})
                                     .toString();
        Decimal opening;
        if (!previous.isEmpty())
            opening = MoneyTextToDecimal(SelectFirstValue(m_connection,
                                                          "SELECT TODAY_MONEY FROM KX_MONEY_MONTH_TABLE "
                                                          "WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH = ?",
                                                          {m_typeId, previous})
                                             .toString());
        const Decimal closing = RoundedByMode(2, QString(), opening + net);
        exec("INSERT INTO KX_MONEY_MONTH_TABLE (STATUS, MONEY_MONTH, MONEY_TYPE_ID, MONEY_START_DATE, "
                    "MONEY_END_DATE, PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) VALUES (?, ?, ?, ?, ?, " +
                        QStringList(4, kAmount).join(", ") + ")",
                    {"未审核", m_month.label, m_typeId, isoDate(m_month.start), isoDate(m_month.end), money(opening),
                     money(in), money(out), money(closing)});
    }

    // Taking an audit back from a month that has no ledger row would shift the later months by
    // an amount that was never added to them: refuse it instead.
    void applyWithdrawal(const Decimal& in, const Decimal& out, const Decimal& net)
    {
        const QString noMonth = head() + "台账数据库中没有该年月该收支类别的台账记录，不能取消审核该项收支记录";
        const int rows = SelectFirstValue(m_connection,
                                          "SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE WHERE MONEY_TYPE_ID = ? AND "
                                          "MONEY_MONTH = ?",
                                          {m_typeId, m_month.label})
                             .toInt();
        if (rows == 0)
            throw ERefused(noMonth);
        addToMonth(-in, -out, -net, noMonth);
    }

    // The month was read under the lock; a row gone all the same is never a posting made.
    void addToMonth(const Decimal& in, const Decimal& out, const Decimal& net, const QString& goneMessage)
    {
        ExecTouchingRow(m_connection,
                        QString("UPDATE KX_MONEY_MONTH_TABLE SET INTO_MONEY = %1, OUT_MONEY = %2, TODAY_MONEY = %3 "
                                "WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH = ?")
                            .arg(addedTo(m_dialect, "INTO_MONEY"), addedTo(m_dialect, "OUT_MONEY"),
                                 addedTo(m_dialect, "TODAY_MONEY")),
                        {money(in), money(out), money(net), m_typeId, m_month.label}, goneMessage);
    }

    void exec(const QString& sql, const SqlParams& params)
    {
        if (!ExecSqlText(m_connection, sql, params))
            throw ERefused(kUpdateFailed);
    }

    LedgerMonth m_month;
    QString m_dateText;
    QString m_date;
    QString m_typeId;
    QString m_typeName;
    QString m_connection;
    SqlDialect m_dialect;
    bool m_rowHoldsDate = false;
};

}  // namespace

QString MoneyLedgerLockName(const QString& moneyTypeId) { return "MONEY_LEDGER|" + moneyTypeId; }

void UpdateMoneyMonthLedger(const QString& dateText, const QString& moneyTypeId, const QString& moneyTypeName,
                            const QString& inText, const QString& outText, bool auditing, const QString& connectionName)
{
    LedgerUpdate update(dateText, moneyTypeId, moneyTypeName, connectionName);
    SqlTransaction transaction(connectionName);
    // The later months' balances are read and shifted: another posting of the type must wait.
    transaction.lockName(MoneyLedgerLockName(moneyTypeId));
    update.run(MoneyTextToDecimal(inText), MoneyTextToDecimal(outText), auditing);
    transaction.commit();
}
