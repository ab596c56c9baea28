#include "framework/TotalMeterSharing.h"

#include "foundation/ChargeFormula.h"
#include "foundation/CodedTree.h"
#include "foundation/DateHelpers.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Money.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/schema/UniqueKeys.h"
#include "framework/ChargeFigureInputs.h"
#include "framework/dataset/DataSet.h"
#include "framework/dataset/UpdateSql.h"

#include <QStringList>

namespace {

const QString kCannotGenerate = "，不能生成应收费用";
// The decimals and integer digits of CHARGE_MOVE_DATA.
constexpr int kUsageScale = 6;
constexpr int kUsageIntegerDigits = 20;
const QStringList kMonthMeterKey{"ROOM_TYPE_ID", "CHARGE_MONTH", "CHARGE_ITEM_NAME"};
const QStringList kMonthMeterColumns{"ROOM_TYPE_ID",      "CHARGE_MONTH",      "CHARGE_ITEM_NAME", "CHARGE_TYPE_ID",
                                     "CHARGE_START_DATE", "CHARGE_START_DATA", "CHARGE_END_DATE",  "CHARGE_END_DATA",
                                     "CHARGE_MOVE_DATA",  "NOTE",              "STATUS",           "VERIFY_NAME",
                                     "VERIFY_DATE",       "EDIT_NAME",         "EDIT_DATE",        "CREATE_NAME",
                                     "CREATE_DATE"};

const TUpdateSql& monthMeterStatements()
{
    static const TUpdateSql statements = [] {
        QStringList values, assignments, keys;
        for (const QString& column : kMonthMeterColumns) {
            values << ":" + column;
            assignments << column + " = :" + column;
        }
        for (const QString& column : kMonthMeterKey)
            keys << column + " = :OLD_" + column;
        const QString table = "KX_MONTH_TOTAL_METER_TABLE";
        return TUpdateSql{
            QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, kMonthMeterColumns.join(", "), values.join(", ")),
            QString("UPDATE %1 SET %2 WHERE %3").arg(table, assignments.join(", "), keys.join(" AND ")),
            QString("DELETE FROM %1 WHERE %2").arg(table, keys.join(" AND ")), MeterUsageInputs()};
    }();
    return statements;
}

// Digits of a value scaled to an integer at 10^-places.
__int128 scaled(const Decimal& value, int places)
{
    const std::string fixed = value.toFixed(places);
    __int128 result = 0;
    for (char c : fixed)
        if (c >= '0' && c <= '9')
            result = result * 10 + (c - '0');
    return fixed.starts_with('-') ? -result : result;
}

// Periods and item names are typed: a row stored with outer blanks is the same period and item,
// as the trimmed keys compare them.
const QString kMonthRowWhere = TrimmedKeySql("CHARGE_ITEM_NAME") + " = ? AND ROOM_TYPE_ID = ? AND " + TrimmedKeySql("CHARGE_MONTH") + " = ?";

// The room charge items of the item in the project and its sub-projects.
struct RoomItems {
    QString from;
    SqlParams values;
};

RoomItems roomItemsOf(const QString& chargeItemName, const QString& roomTypeId)
{
    const SqlCondition subtree = RoomTypeSubtreeFilter(roomTypeId, "B");
    RoomItems items{"FROM KX_ROOM_CHARGE_ITEM_TABLE A JOIN KX_ROOM_TABLE B ON B.ROOM_RECORD_ID = A.ROOM_RECORD_ID "
                    "WHERE " + TrimmedKeySql("A.CHARGE_ITEM_NAME") + " = ?",
                    {chargeItemName}};
    if (!subtree.isEmpty()) {
        items.from += " AND " + subtree.text;
        items.values += subtree.values;
    }
    return items;
}

class Sharing {
public:
    Sharing(const QString& month, const QString& itemName, const QString& roomTypeId, const QString& roomTypeName)
        : m_month(StoredKeyText(month)),
          m_itemName(StoredKeyText(itemName)),
          m_roomTypeId(roomTypeId),
          m_roomTypeName(roomTypeName),
          m_items(roomItemsOf(m_itemName, roomTypeId)),
          m_dialect(SqlDialect::of(kMainDatabaseName))
    {
    }

    // Before the transaction: refusals are shown, a negative coefficient is asked about.
    std::optional<Decimal> plan()
    {
        const std::optional<Decimal> coefficient = checkedCoefficient();
        if (!coefficient || (coefficient->isNegative() && !confirmNegative(*coefficient)))
            return std::nullopt;
        return coefficient;
    }

    // Inside the transaction: the same checks on what is stored now, refused by ERefused.
    void write(TDataSet& monthQuery, const Decimal& confirmed)
    {
        m_insideTransaction = true;
        holdChargeItem();
        const Decimal coefficient = *checkedCoefficient();
        if (coefficient.isNegative() && coefficient != confirmed)
            refuse(m_roomTypeName + " " + "的该收费项目的抄表数据已被其他用户修改，分摊系数变成 " +
                   QString::fromStdString(coefficient.toString()) + "，请重新生成应收费用");
        writeCoefficient(coefficient);
        writeMonthRow(monthQuery);
    }

private:
    std::optional<Decimal> checkedCoefficient()
    {
        if (monthFrozen() || !readTotalMeter())
            return std::nullopt;
        holdRoomItems();
        if (!periodsAgree() || !sumRooms())
            return std::nullopt;
        const std::optional<Decimal> coefficient = TotalMeterCoefficient(m_total, m_roomSum);
        if (!coefficient)
            refuse(m_roomTypeName + " " + "的该收费项目的总表用量或户表用量合计太大" + kCannotGenerate);
        return coefficient;
    }

    // Shown before the transaction; inside it, thrown to be shown after the rollback.
    bool refuse(const QString& text)
    {
        if (m_insideTransaction)
            throw ERefused(text);
        ShowInfoBox(text);
        return false;
    }

    bool monthFrozen()
    {
        // Inside the transaction the month's row is held until the run writes it, so that an audit
        // meanwhile waits for the run, or is seen by it, and is never set back.
        const QString select = "SELECT STATUS FROM KX_MONTH_TOTAL_METER_TABLE WHERE " + kMonthRowWhere;
        const QString status = SelectFirstValue(kMainDatabaseName,
                                                m_insideTransaction ? m_dialect.lockingRead(select) : select,
                                                {m_itemName, m_roomTypeId, m_month})
                                   .toString();
        if (status != "已审核")
            return false;
        refuse(m_roomTypeName + " " + "的该收费项目的总表抄表的历史数据中该年月的抄表记录的状态是 已审核，不能生成应收费用");
        return true;
    }

    bool readTotalMeter()
    {
        // Inside the transaction the meter is held, so that its delete waits for its month's row.
        const QString select = "SELECT * FROM KX_TOTAL_METER_TABLE WHERE CHARGE_ITEM_NAME = ? AND ROOM_TYPE_ID = ?";
        m_meter.setSql(m_insideTransaction ? OwnersHoldingRead(kMainDatabaseName, select) : select);
        m_meter.setPositionalParams({m_itemName, m_roomTypeId});
        m_meter.open();
        if (m_meter.isEmpty())
            return refuse("没有 " + m_roomTypeName + " " + "的该收费项目的总表抄表数据" + kCannotGenerate);
        m_start = StoredDate(m_meter.fieldByName("CHARGE_START_DATE").value());
        m_end = StoredDate(m_meter.fieldByName("CHARGE_END_DATE").value());
        // An unreadable period would otherwise end the whole generation with a conversion error.
        if (!m_start.isValid() || !m_end.isValid())
            return refuse(m_roomTypeName + " " + "的该收费项目的总表抄表起始日期或终止日期不是有效的日期" + kCannotGenerate);
        m_total = MoneyTextToDecimal(m_meter.fieldByName("CHARGE_MOVE_DATA").value().toString());
        return true;
    }

    // A row lock stops no insert: a room item added for the item meanwhile would be billed with a
    // coefficient it was not summed into. Every write of a room item holds the item's row (by name
    // FOR SHARE, or by its record FOR KEY SHARE), so the run takes that row FOR UPDATE, which both
    // wait for. SQLite's write lock holds it already.
    void holdChargeItem()
    {
        const schema::OwnerDef& item = schema::DeclaredOwner("KX_ROOM_CHARGE_ITEM_TABLE", "KX_CHARGE_ITEM_TABLE");
        LockOwnerRow(kMainDatabaseName, item.table, item.keyColumns, {m_itemName});
    }

    // Inside the transaction the rooms are locked before they are read, so that the rooms summed,
    // their usages and the coefficient are the set the run bills. SQLite's write lock holds them
    // already.
    void holdRoomItems()
    {
        if (!m_insideTransaction || m_dialect.engine() != SqlEngine::PostgreSQL)
            return;
        // A room added to the project or moved into it holds its project until it commits, and a
        // row lock stops no room that is not in the set yet: the projects are locked FOR UPDATE,
        // which that hold waits for, and a room that came in before is read below.
        const SqlCondition projects = RoomTypeSubtreeFilter(m_roomTypeId, "P");
        ExecBound(kMainDatabaseName,
                  "SELECT P.ROOM_TYPE_ID FROM KX_ROOM_TYPE_TABLE P" +
                      (projects.isEmpty() ? QString() : " WHERE " + projects.text) + " FOR UPDATE",
                  projects.values);
        // The items against a reading saved meanwhile, which waits or has committed and is summed;
        // the rooms against a move out of the project.
        ExecBound(kMainDatabaseName, "SELECT A.ROOM_RECORD_ID " + m_items.from + " FOR UPDATE OF A FOR SHARE OF B",
                  m_items.values);
    }

    bool periodsAgree()
    {
        // A dated room item must have the total meter's period. One with a usage but a missing date
        // cannot be shown to cover that period, so it disagrees too; without a usage it adds nothing.
        const QString differs = QString(" AND ((A.CHARGE_START_DATE IS NOT NULL AND %1 <> %2) OR "
                                        "(A.CHARGE_END_DATE IS NOT NULL AND %3 <> %4) OR "
                                        "((A.CHARGE_START_DATE IS NULL OR A.CHARGE_END_DATE IS NULL) AND %5 <> 0))")
                                    .arg(m_dialect.dateOnly("A.CHARGE_START_DATE"), m_dialect.dateOnly("?"),
                                         m_dialect.dateOnly("A.CHARGE_END_DATE"), m_dialect.dateOnly("?"),
                                         m_dialect.ifNull("A.CHARGE_MOVE_DATA", "0"));
        const int count = SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) " + m_items.from + differs,
                                           m_items.values + SqlParams{iso(m_start), iso(m_end)})
                              .toInt();
        if (count < 1)
            return true;
        return refuse("总表的抄表起始日期、终止日期必须与户表的起始日期、终止日期相同，在 " + m_roomTypeName + " " + "下有 " +
                      QString::number(count) + " 个该收费项目的户表抄表起始日期 或 终止日期与总表的不同" + kCannotGenerate);
    }

    bool sumRooms()
    {
        // Summed exactly: a binary sum of 0.3, -0.1 and -0.2 is not zero, and would be divided by.
        const QString sum = m_dialect.exactSum("A.CHARGE_MOVE_DATA", kUsageScale);
        m_roomSum = MoneyTextToDecimal(
            SelectFirstValue(kMainDatabaseName, "SELECT " + sum + " " + m_items.from, m_items.values).toString());
        if (!m_roomSum.isZero())
            return true;
        return refuse(m_roomTypeName + " " + "的该收费项目的户表抄表数据合计是零" + kCannotGenerate);
    }

    // A total meter that shows less than its rooms together is more often misread than lossy.
    bool confirmNegative(const Decimal& coefficient)
    {
        return AskYesNo(m_roomTypeName + " " + "的该收费项目的总表用量小于户表用量合计，分摊系数是 " +
                        QString::fromStdString(coefficient.toString()) + "，是否继续生成应收费用");
    }

    void writeCoefficient(const Decimal& coefficient)
    {
        const QString update = "UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_MODULUS = ? WHERE " + TrimmedKeySql("CHARGE_ITEM_NAME") + " = ? AND "
                               "ROOM_RECORD_ID IN (SELECT A.ROOM_RECORD_ID " +
                               m_items.from + ")";
        if (ExecSqlText(kMainDatabaseName, update,
                        SqlParams{QString::fromStdString(coefficient.toString()), m_itemName} + m_items.values))
            return;
        refuse("将依据计算公式算出的分摊系数写入的该收费项目的分摊系数里时发生错误" + kCannotGenerate);
    }

    void writeMonthRow(TDataSet& monthQuery)
    {
        monthQuery.close();
        monthQuery.cachedUpdates = false;
        monthQuery.updateObject = &monthMeterStatements();
        // A row stored with blanks is rewritten under the period as it is stored now.
        monthQuery.setSql("SELECT * FROM KX_MONTH_TOTAL_METER_TABLE WHERE " + kMonthRowWhere);
        monthQuery.setPositionalParams({m_itemName, m_roomTypeId, m_month});
        monthQuery.open();
        try {
            if (monthQuery.isEmpty())
                monthQuery.append();
            else
                monthQuery.edit();
            // Columns the month row has beyond the meter's (status, verify stamps) keep their values.
            for (int i = 0; i < m_meter.fieldCount(); ++i) {
                const QString name = m_meter.fieldDef(i).name;
                if (monthQuery.fieldIndex(name) >= 0)
                    monthQuery.fieldByName(name).setValue(m_meter.field(i).value());
            }
            monthQuery.fieldByName("CHARGE_MONTH").setValue(m_month);
            monthQuery.fieldByName("STATUS").setValue(QString("未审核"));
            monthQuery.post();
        } catch (const EDatabaseError&) {
            if (monthQuery.isEditing())
                monthQuery.cancel();
            refuse("将总表数据写入的该收费项目的总表数据库时发生错误" + kCannotGenerate);
        }
    }

    static QString iso(const QDate& date) { return date.toString("yyyy-MM-dd"); }

    QString m_month, m_itemName, m_roomTypeId, m_roomTypeName;
    RoomItems m_items;
    SqlDialect m_dialect;
    TDataSet m_meter;
    QDate m_start, m_end;
    Decimal m_total, m_roomSum;
    bool m_insideTransaction = false;
};

}  // namespace

std::optional<Decimal> TotalMeterCoefficient(const Decimal& total, const Decimal& roomSum)
{
    // Within the column the scaled values have at most 26 digits, and the numerator 37.
    const Decimal limit = Decimal::fromParts(1, kUsageIntegerDigits);
    if (total.abs() >= limit || roomSum.abs() >= limit)
        return std::nullopt;
    const __int128 divisor = scaled(roomSum, kUsageScale);
    if (divisor == 0)
        return std::nullopt;
    // Ten places, cut, are enough for the four that are kept: the cut digits never carry a half.
    const __int128 numerator = scaled(total - roomSum, kUsageScale) * static_cast<__int128>(10'000'000'000LL);
    const __int128 quotient = numerator / divisor;
    const std::string digits = [quotient] {
        __int128 v = quotient < 0 ? -quotient : quotient;
        std::string text;
        do {
            text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
            v /= 10;
        } while (v != 0);
        return (quotient < 0 ? "-" : "") + text + "e-10";
    }();
    return RoundedByMode(4, QString(), *Decimal::fromText(digits));
}

std::optional<TotalMeterSharingPlan> PlanTotalMeterSharing(const QString& month, const QString& calculateExp,
                                                           const QString& chargeItemName, const QString& roomTypeId,
                                                           const QString& roomTypeName)
{
    if (LossCodeOf(calculateExp) != kLossSharedByTotalMeter)
        return TotalMeterSharingPlan{};
    const std::optional<Decimal> coefficient = Sharing(month, chargeItemName, roomTypeId, roomTypeName).plan();
    if (!coefficient)
        return std::nullopt;
    return TotalMeterSharingPlan{true, *coefficient};
}

void WriteTotalMeterSharing(TDataSet& monthQuery, const TotalMeterSharingPlan& plan, const QString& month,
                            const QString& chargeItemName, const QString& roomTypeId, const QString& roomTypeName)
{
    if (plan.shares)
        Sharing(month, chargeItemName, roomTypeId, roomTypeName).write(monthQuery, plan.coefficient);
}

bool PrepareTotalMeterSharing(TDataSet& monthQuery, const QString& month, const QString& calculateExp,
                              const QString& chargeItemName, const QString& roomTypeId, const QString& roomTypeName)
{
    const std::optional<TotalMeterSharingPlan> plan =
        PlanTotalMeterSharing(month, calculateExp, chargeItemName, roomTypeId, roomTypeName);
    if (!plan)
        return false;
    try {
        UserWriteTransaction transaction(kMainDatabaseName);
        WriteTotalMeterSharing(monthQuery, *plan, month, chargeItemName, roomTypeId, roomTypeName);
        transaction.commit();
    } catch (const ERefused& refusal) {
        ShowInfoBox(refusal.engineText());
        return false;
    }
    return true;
}
