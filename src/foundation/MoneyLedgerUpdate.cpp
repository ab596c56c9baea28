#include "foundation/DateHelpers.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "foundation/MoneyLedger.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"
#include "foundation/ValueCheck.h"

#include <QSqlQuery>

#include <array>
#include <optional>
#include <utility>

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

// A month's four amounts, in the order the statements name them.
const char* const kAmountColumns[] = {"PRIOR_MONEY", "INTO_MONEY", "OUT_MONEY", "TODAY_MONEY"};
const char* const kAmountCaptions[] = {"前月结转", "本月进账", "本月支出", "本月结存"};
enum Amount { Prior, Into, Out, Today };
using MonthAmounts = std::array<Decimal, 4>;

// Read as text, so that no engine hands a stored amount over through a binary number (PostgreSQL's
// decimals would come as doubles; SQLite's text of a binary cell holds all the digits it keeps).
QString amountsRead()
{
    QStringList columns;
    for (const char* column : kAmountColumns)
        columns << QString("CAST(%1 AS TEXT)").arg(column);
    return columns.join(", ");
}

// An empty cell counts as 0; a cell that reads as no number is never overwritten.
Decimal storedAmount(const QVariant& cell)
{
    const QString text = cell.toString().trimmed();
    if (text.isEmpty())
        return Decimal();
    const std::optional<Decimal> value = Decimal::fromText(text.toStdString());
    if (!value)
        throw ERefused(kUpdateFailed);
    return *value;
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
        carry(auditing ? net : -net);
    }

private:
    QString containsDate() const
    {
        return QString("MONEY_TYPE_ID = ? AND %1 <= %2 AND %3 >= %2")
            .arg(m_dialect.dateOnly("MONEY_START_DATE"), m_dialect.dateOnly("?"), m_dialect.dateOnly("MONEY_END_DATE"));
    }

    QString head() const { return headOf(m_month.label); }
    QString headOf(const QString& label) const { return "收支类别:" + m_typeName + kCrLf + "台账年月:" + label + kCrLf; }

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
        if (!previous.isEmpty()) {
            if (const std::optional<MonthAmounts> before = readMonth(previous))
                opening = (*before)[Today];
        }
        const MonthAmounts amounts{opening, in, out, RoundedByMode(2, QString(), opening + net)};
        const MonthAmounts checked = checkedAmounts(m_month.label, amounts);
        exec("INSERT INTO KX_MONEY_MONTH_TABLE (STATUS, MONEY_MONTH, MONEY_TYPE_ID, MONEY_START_DATE, "
                    "MONEY_END_DATE, PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) VALUES (?, ?, ?, ?, ?, " +
                        QStringList(4, kAmount).join(", ") + ")",
                    {"未审核", m_month.label, m_typeId, isoDate(m_month.start), isoDate(m_month.end),
                     money(checked[Prior]), money(checked[Into]), money(checked[Out]), money(checked[Today])});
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
        const std::optional<MonthAmounts> stored = readMonth(m_month.label);
        if (!stored)
            throw ERefused(goneMessage);
        MonthAmounts sums = *stored;
        sums[Into] = sums[Into] + in;
        sums[Out] = sums[Out] + out;
        sums[Today] = sums[Today] + net;
        writeMonth(m_month.label, sums, goneMessage);
    }

    // Every later month of the type opens and closes by the net more (or less).
    void carry(const Decimal& net)
    {
        auto later = OpenSelectQuery(m_connection,
                                     m_dialect.lockingRead("SELECT MONEY_MONTH, " + amountsRead() +
                                                           " FROM KX_MONEY_MONTH_TABLE WHERE MONEY_TYPE_ID = ? AND "
                                                           "MONEY_MONTH > ? ORDER BY MONEY_MONTH"),
                                     {m_typeId, m_month.label});
        QList<std::pair<QString, MonthAmounts>> months;
        for (bool row = later->isValid(); row; row = later->next())
            months.append({later->value(0).toString(), amountsOf(*later, 1)});
        later.reset();
        for (auto& [label, sums] : months) {
            sums[Prior] = sums[Prior] + net;
            sums[Today] = sums[Today] + net;
            writeMonth(label, sums, kUpdateFailed);
        }
    }

    static MonthAmounts amountsOf(const QSqlQuery& row, int first)
    {
        MonthAmounts sums;
        for (int i = 0; i < 4; ++i)
            sums[i] = storedAmount(row.value(first + i));
        return sums;
    }

    // The month's amounts as stored, read under the lock the posting holds; none without the row.
    std::optional<MonthAmounts> readMonth(const QString& label)
    {
        auto row = OpenSelectQuery(m_connection,
                                   m_dialect.lockingRead("SELECT " + amountsRead() +
                                                         " FROM KX_MONEY_MONTH_TABLE WHERE MONEY_TYPE_ID = ? AND "
                                                         "MONEY_MONTH = ?"),
                                   {m_typeId, label});
        if (!row->isValid())
            return std::nullopt;
        return amountsOf(*row, 0);
    }

    // Each amount as its column keeps it; one that no engine would keep exactly refuses the
    // posting by its caption, in the month it falls in.
    MonthAmounts checkedAmounts(const QString& label, const MonthAmounts& sums) const
    {
        MonthAmounts checked;
        for (int i = 0; i < 4; ++i) {
            const NumberReading reading =
                CheckNumber(sums[i], KnownColumn("KX_MONEY_MONTH_TABLE", kAmountColumns[i]), kAmountCaptions[i]);
            if (!reading.refusal.isEmpty())
                throw ERefused(headOf(label) + reading.refusal);
            checked[i] = reading.value;
        }
        return checked;
    }

    void writeMonth(const QString& label, const MonthAmounts& sums, const QString& goneMessage)
    {
        const MonthAmounts checked = checkedAmounts(label, sums);
        QVariantList params;
        for (const Decimal& amount : checked)
            params << money(amount);
        params << m_typeId << label;
        ExecTouchingRow(m_connection,
                        QString("UPDATE KX_MONEY_MONTH_TABLE SET PRIOR_MONEY = %1, INTO_MONEY = %1, OUT_MONEY = %1, "
                                "TODAY_MONEY = %1 WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH = ?")
                            .arg(kAmount),
                        params, goneMessage);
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
