#include "receivables/BatchGeneration.h"

#include "charges/ChargeItemRecords.h"
#include "foundation/ChargeFormula.h"
#include "foundation/ChargeFormulaBands.h"
#include "foundation/CodedTree.h"
#include "foundation/DecimalText.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Money.h"
#include "foundation/OwnerHold.h"
#include "foundation/PreparedStatement.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/ValueCheck.h"
#include "foundation/schema/UniqueKeys.h"
#include "foundation/UserStanding.h"
#include "framework/TotalMeterSharing.h"
#include "framework/dataset/DataSet.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <tuple>

namespace {

constexpr const char* kUnchecked = "未审核";
constexpr const char* kNothingGenerated = "，没有生成应收费用";
constexpr int kCounterLimit = 1000;  // the id's counter runs 0 to 999

Decimal decimalOf(const QVariant& value) { return value.isNull() ? Decimal() : MoneyTextToDecimal(value.toString()); }
bool given(const QString& override) { return !override.trimmed().isEmpty(); }

// The run's receivable keys: the server's second as "yymmddhhnnss" and a counter, moving on past
// keys already stored and to the next second once a second's counters are used up.
class OughtIdDraw {
public:
    OughtIdDraw(const QString& connectionName) : m_connection(connectionName)
    {
        auto now = OpenSelectQuery(connectionName, "SELECT " + SqlDialect::of(connectionName).currentDateTime());
        m_second = now->value(0).toDateTime();
        if (!m_second.isValid())
            m_second = QDateTime::currentDateTime();
        // An earlier run of this second, or one that ran ahead of the clock, used its seconds up:
        // go on after the latest of them instead of stepping through their keys.
        const QString latest = SelectFirstValue(connectionName,
                                                "SELECT MAX(CHARGE_OUGHT_ID) FROM KX_CLIENT_OUGHT_MONEY_TABLE "
                                                "WHERE CHARGE_OUGHT_ID >= ?",
                                                {stamp()})
                                   .toString();
        const QDateTime latestSecond = QDateTime::fromString("20" + latest.left(12), "yyyyMMddHHmmss");
        if (latestSecond.isValid() && latestSecond >= m_second)
            m_second = latestSecond.addSecs(1);
        loadTaken();
    }
    // The key stays valid until the next call.
    QByteArrayView next()
    {
        for (;;) {
            if (m_counter >= kCounterLimit) {
                m_second = m_second.addSecs(1);
                m_counter = 0;
                loadTaken();
            }
            char* const end = std::to_chars(m_key + m_stamp.size(), std::end(m_key), m_counter++).ptr;
            const QByteArrayView id(m_key, end - m_key);
            if (m_taken.isEmpty() || !m_taken.contains(QByteArray::fromRawData(id.data(), id.size())))
                return id;
        }
    }
    // Rewritten receivables advance the counter too, as the run always did.
    void pass()
    {
        if (++m_counter >= kCounterLimit) {
            m_second = m_second.addSecs(1);
            m_counter = 0;
            loadTaken();
        }
    }

private:
    QString stamp() const { return m_second.toString("yyMMddHHmmss"); }
    void loadTaken()
    {
        m_taken.clear();
        m_stamp = stamp().toUtf8();
        std::copy(m_stamp.begin(), m_stamp.end(), m_key);
        // The second's keys are the stamp and digits, all below the stamp and ":", read through the key's index.
        QSqlQuery taken = ExecBound(m_connection,
                                    "SELECT CHARGE_OUGHT_ID FROM KX_CLIENT_OUGHT_MONEY_TABLE "
                                    "WHERE CHARGE_OUGHT_ID >= ? AND CHARGE_OUGHT_ID < ?",
                                    {QString::fromUtf8(m_stamp), QString::fromUtf8(m_stamp + ":")});
        while (taken.next())
            m_taken.insert(taken.value(0).toString().toUtf8());
    }

    QString m_connection;
    QDateTime m_second;
    QByteArray m_stamp;  // of m_second, made once for its keys
    char m_key[16];      // the stamp, then the counter's digits
    int m_counter = 0;
    QSet<QByteArray> m_taken;
};

// The fixed items' columns as the run selects them.
enum ItemColumn {
    Room, ChargeType, StartDate, StartReading, EndDate, EndReading, Usage, Minimum, Loss, Count, Price, Modulus,
    Explain, Note, Client, RoomAdd, RoomId, kItemColumns
};

// The first worked-out figure a receivable's column cannot keep exactly on both engines; empty
// when all fit.
QString figureRefusal(const ChargeFigures& figures, const Decimal& owed)
{
    struct Written {
        const char* column;
        const char* caption;
        Decimal ChargeFigures::*figure;  // none: the amount owed
    };
    static const Written written[] = {
        {"CHARGE_MOVE_DATA", "用量", &ChargeFigures::usage},       {"CHARGE_WEAR", "分摊耗损", &ChargeFigures::loss},
        {"CHARGE_MONTH_NUMBER", "计费次数", &ChargeFigures::count}, {"CHARGE_SUM_DATA", "合计用量", &ChargeFigures::total},
        {"CHARGE_MONEY", "收费金额", &ChargeFigures::amount},       {"CHARGE_OWE_MONEY", "未交金额", nullptr}};
    static const auto columns = [] {
        std::vector<ValueColumn> shapes;
        for (const Written& w : written)
            shapes.push_back(KnownColumn("KX_CLIENT_OUGHT_MONEY_TABLE", w.column));
        return shapes;
    }();
    for (std::size_t i = 0; i < std::size(written); ++i) {
        const Decimal& value = written[i].figure ? figures.*written[i].figure : owed;
        // The sentence is made only for the refused figure: this runs for every row.
        if (const auto fault = NumberFaultOf(value, columns[i]))
            return ValueFaultText(fault->fault, written[i].caption, fault->limit);
    }
    return {};
}

// The stored text of a cell, nullopt for a null, valid while the rows are.
std::optional<QByteArrayView> cellBytes(const CellView& cell)
{
    return cell.null ? std::nullopt : std::optional<QByteArrayView>(QByteArrayView(cell.data, cell.size));
}

// A text of the run as it binds: a null text binds NULL.
std::optional<QByteArray> boundText(const QString& text)
{
    return text.isNull() ? std::nullopt : std::optional<QByteArray>(text.toUtf8());
}

// A date as the run writes it: its first ten characters, nullopt when they are blank. `held` keeps
// the bytes of a text that is not plain ASCII.
std::optional<QByteArrayView> dateOf(QByteArrayView text, QByteArray& held)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        const QString date = QString::fromUtf8(text).left(10);
        if (date.trimmed().isEmpty())
            return std::nullopt;
        held = date.toUtf8();
        return QByteArrayView(held);
    }
    const QByteArrayView date = text.first(std::min<qsizetype>(text.size(), 10));
    if (date.trimmed().isEmpty())
        return std::nullopt;
    return date;
}

void bindOptional(PreparedStatement& query, int index, const std::optional<QByteArrayView>& text)
{
    if (text)
        query.bindText(index, *text);
    else
        query.bindNull(index);
}

void bindOptional(PreparedStatement& query, int index, const std::optional<QByteArray>& text)
{
    bindOptional(query, index, text ? std::optional<QByteArrayView>(*text) : std::nullopt);
}

// Stored numbers are read at their column's scale (SQLite keeps binary numbers).
int scaleOf(int column)
{
    switch (column) {
    case StartReading:
    case EndReading:
    case Count:
        return 2;
    case Minimum:
    case Modulus:
        return 4;
    default:
        return 6;
    }
}

// The fixed items' numbers repeat from room to room (prices, counts, minimums): each column keeps
// the last text it read and its number.
class ItemNumbers {
public:
    const Decimal& at(const CellView& cell, ItemColumn column)
    {
        Last& last = m_last[static_cast<std::size_t>(column)];
        const QByteArrayView text(cell.data, cell.size);
        if (last.read && last.null == cell.null && last.text == text)
            return last.value;
        last.read = true;
        last.null = cell.null;
        last.text.resize(text.size());  // keeps the buffer from row to row
        std::copy(text.begin(), text.end(), last.text.begin());
        last.value = cell.null ? Decimal()
                               : Decimal::fromText(std::string_view(cell.data, static_cast<std::size_t>(cell.size)))
                                     .value_or(Decimal())
                                     .rounded(scaleOf(column));
        return last.value;
    }

private:
    struct Last {
        bool read = false;
        bool null = true;
        QByteArray text;
        Decimal value;
    };
    std::array<Last, kItemColumns> m_last;
};

struct Existing {
    QByteArray id;
    QString status;
    Decimal paid;
    std::optional<QByteArray> paidAsRead;  // the stored text; nullopt for NULL
};

// The receivable's columns the run writes, in the order of the statements below.
const QStringList kWritten{"CLIENT_NAME",      "CHARGE_TYPE_ID",    "CHARGE_START_DATE", "CHARGE_START_DATA",
                           "CHARGE_END_DATE",  "CHARGE_END_DATA",   "CHARGE_MOVE_DATA",  "CHARGE_MIN_NUMBER",
                           "CHARGE_WEAR",      "CHARGE_MONTH_NUMBER", "CHARGE_SUM_DATA", "CHARGE_PRICE",
                           "CHARGE_MONEY",     "CHARGE_PAY_MONEY",  "CHARGE_OWE_MONEY",  "CHARGE_EXPLAIN",
                           "CHARGE_LIMIT_DATE", "NOTE"};

QString insertStatement()
{
    QStringList columns{"CHARGE_OUGHT_ID", "ROOM_RECORD_ID", "CHARGE_MONTH", "CHARGE_ITEM_NAME"};
    columns << kWritten << QStringList{"STATUS", "CREATE_NAME", "CREATE_DATE"};
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << "?";
    return "INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")";
}

QString updateStatement(const SqlDialect& dialect)
{
    QStringList sets;
    for (const QString& column : kWritten)
        sets << column + " = ?";
    sets << "EDIT_NAME = ?" << "EDIT_DATE = ?";
    // Another workstation's audit or payment since the lookup leaves no row to rewrite: what is
    // owed follows the paid amount as read.
    return "UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET " + sets.join(", ") +
           " WHERE CHARGE_OUGHT_ID = ? AND ROOM_RECORD_ID = ? AND STATUS = '未审核' AND " +
           dialect.nullSafeEquals("ROUND(CHARGE_PAY_MONEY, 2)", "ROUND(?, 2)");
}

}  // namespace

namespace {

// A number of the run has the shape it is kept in with the parameters.
ValueColumn batchNumberColumn(const char* column)
{
    return KnownColumn("KX_CLIENT_BATCH_OUGHT_MONEY_TABLE", column);
}

}  // namespace

QString BatchParameterProblem(const BatchParameters& p)
{
    if (p.month.trimmed().isEmpty())
        return "必须有要批量生成的费用年月";
    if (p.chargeItemName.trimmed().isEmpty())
        return "必须有要批量生成的物业收费项目";
    if (p.startDate.trimmed().isEmpty())
        return "必须有要批量生成的物业收费项目的起始日期";
    if (p.endDate.trimmed().isEmpty())
        return "必须有要批量生成的物业收费项目的终止日期";
    return BatchValueProblem(p);
}

QString BatchValueProblem(const BatchParameters& p)
{
    // Each value must be one its column keeps exactly on every engine.
    const std::pair<const char*, const QString*> dates[] = {
        {"起始日期", &p.startDate}, {"终止日期", &p.endDate}, {"交费期限", &p.limitDate}};
    for (const auto& [caption, text] : dates)
        if (!text->trimmed().isEmpty())
            if (const QString refusal = DateRefusal(*text, caption); !refusal.isEmpty())
                return refusal;
    const std::tuple<const char*, const char*, const QString*> numbers[] = {
        {"计费次数", "CHARGE_MONTH_NUMBER", &p.count},
        {"收费价格", "CHARGE_PRICE", &p.price},
        {"分摊系数", "CHARGE_MODULUS", &p.modulus},
        {"分摊耗损", "CHARGE_WEAR", &p.loss}};
    for (const auto& [caption, column, text] : numbers)
        if (!text->trimmed().isEmpty())
            if (const QString refusal = ReadNumber(*text, batchNumberColumn(column), caption).refusal; !refusal.isEmpty())
                return refusal;
    const std::tuple<const char*, const char*, const QString*> texts[] = {
        {"费用年月", "CHARGE_MONTH", &p.month},
        {"收费项目", "CHARGE_ITEM_NAME", &p.chargeItemName},
        {"收费说明", "CHARGE_EXPLAIN", &p.explain}};
    for (const auto& [caption, column, text] : texts)
        if (const QString refusal = TextRefusal(text->trimmed(), BatchTextColumn(column).width, caption);
            !refusal.isEmpty())
            return refusal;
    return {};
}

Decimal BatchNumber(const QString& typed, const char* column)
{
    if (typed.trimmed().isEmpty())
        return {};
    return ReadNumber(typed, batchNumberColumn(column), {}).value;
}

ValueColumn BatchTextColumn(const QString& column)
{
    ValueColumn kept = KnownColumn("KX_CLIENT_BATCH_OUGHT_MONEY_TABLE", column);
    kept.width = std::min(kept.width, KnownColumn("KX_CLIENT_OUGHT_MONEY_TABLE", column).width);
    return kept;
}

namespace {

// The run inside its transaction; a refusal throws ERefused, to be shown once it has rolled back.
BatchOutcome writeRun(const BatchParameters& p, const QString& projectId, const QString& projectName,
                      const MoneyRounding& rounding, const QString& connectionName,
                      const std::function<void(int, int)>& progress, const QString& formula,
                      const TotalMeterSharingPlan& sharing, const UserRight& needed)
{
    const FormulaCodes codes = CodesOf(formula);
    const int chargeCode = codes.charge;
    const int lossCode = codes.loss;

    UserWriteTransaction transaction(connectionName, needed);
    // Two runs at once would draw the same keys and rewrite the same rows.
    transaction.lockName("receivables batch");
    // The item stays until the run commits: its delete waits, and then finds what the run wrote.
    // A shared loss holds it against new room items too (the sharing locks it FOR UPDATE): taken
    // at that strength here, not raised later past another workstation's share of it.
    HoldDeclaredOwner(connectionName, "KX_CLIENT_OUGHT_MONEY_TABLE", kChargeItemTable, {p.chargeItemName},
                      "收费项目 " + p.chargeItemName + " 已被其它用户删除，不能生成应收费用",
                      sharing.shares ? OwnerHoldStrength::Update : OwnerHoldStrength::Share);
    TDataSet monthMeter(connectionName);
    WriteTotalMeterSharing(monthMeter, sharing, p.month, p.chargeItemName, projectId, projectName);

    int level = 0;
    for (QString id = projectId; !id.isEmpty() && id != kTreeRootId; id.chop(3))
        ++level;
    const SqlCondition subtree = RoomTypeLevelFilter(projectId, level, "R");
    TDataSet items(connectionName);
    items.setSql("SELECT C.ROOM_RECORD_ID, C.CHARGE_TYPE_ID, C.CHARGE_START_DATE, C.CHARGE_START_DATA, "
                 "C.CHARGE_END_DATE, C.CHARGE_END_DATA, C.CHARGE_MOVE_DATA, C.CHARGE_MIN_NUMBER, C.CHARGE_WEAR, "
                 "C.CHARGE_MONTH_NUMBER, C.CHARGE_PRICE, C.CHARGE_MODULUS, C.CHARGE_EXPLAIN, C.NOTE, R.CLIENT_NAME, "
                 "R.ROOM_ADD, R.ROOM_ID FROM KX_ROOM_CHARGE_ITEM_TABLE C, KX_ROOM_TABLE R "
                 "WHERE C.ROOM_RECORD_ID = R.ROOM_RECORD_ID AND " + TrimmedKeySql("C.CHARGE_ITEM_NAME") + " = ? AND " +
                 subtree.text + " ORDER BY R.ROOM_ORDER, R.ROOM_ID, C.CHARGE_ITEM_ORDER" +
                 // Each room stays until the run commits: its delete waits, and a room deleted
                 // before is not read.
                 HoldingOwnersClause(connectionName, "R"));
    items.setPositionalParams(SqlParams{p.chargeItemName} + subtree.values);
    items.open();
    if (items.recordCount() == 0)
        throw ERefused("收费项目：" + p.chargeItemName + "\r\n物业的固定收费项目里没有该名称的收费项目");

    QHash<QByteArray, Existing> existing;
    // Ordered by an expression of the key: SQLite would otherwise walk the key's index and fetch
    // every receivable of every period row by row instead of scanning the table once. Period and
    // item compare as the key compares them, so rows stored with blanks are this period's too.
    QSqlQuery stored = ExecBound(connectionName,
                                 "SELECT CHARGE_OUGHT_ID, ROOM_RECORD_ID, STATUS, CAST(CHARGE_PAY_MONEY AS TEXT) "
                                 "FROM KX_CLIENT_OUGHT_MONEY_TABLE "
                                 "WHERE " + TrimmedKeySql("CHARGE_MONTH") + " = ? AND " + TrimmedKeySql("CHARGE_ITEM_NAME") + " = ? "
                                 "ORDER BY CHARGE_OUGHT_ID || ''",
                                 {p.month, p.chargeItemName});
    while (stored.next()) {
        const QByteArray room = stored.value(1).toString().toUtf8();
        if (!existing.contains(room))
            existing.insert(room, {stored.value(0).toString().toUtf8(), stored.value(2).toString(), decimalOf(stored.value(3)),
                                   stored.value(3).isNull() ? std::nullopt
                                                            : std::optional(stored.value(3).toString().toUtf8())});
    }

    const ChargeBands bands = chargeCode == kChargeByBands ? ReadChargeBands(p.chargeItemName) : ChargeBands{};
    const Decimal typedCount = BatchNumber(p.count, "CHARGE_MONTH_NUMBER");
    const Decimal windowCount = typedCount.isZero() ? Decimal(1) : typedCount;
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    PreparedStatement insert(db, insertStatement());
    PreparedStatement update(db, updateStatement(SqlDialect::of(connectionName)));
    OughtIdDraw ids(connectionName);

    // The run's own values as the statements bind them, made once.
    const QString explainGiven = p.explain.trimmed();
    CheckBoundText(explainGiven, insert.sql());
    const QByteArray explainBytes = explainGiven.toUtf8();
    const QByteArray month = p.month.toUtf8(), item = p.chargeItemName.toUtf8();
    const std::optional<QByteArray> user = boundText(GCurrentUserName);
    const QByteArray runStart = p.startDate.toUtf8(), runEnd = p.endDate.toUtf8(), limit = p.limitDate.toUtf8(),
                     today = GServerDate.toUtf8();
    QByteArray heldStart, heldEnd, heldLimit, heldToday;
    const std::optional<QByteArrayView> limitDate = dateOf(limit, heldLimit), todayDate = dateOf(today, heldToday);
    const bool areaItem = chargeCode == kChargeByBuildArea || chargeCode == kChargeByInsideArea;
    const bool explainOverride = given(p.explain), priceOverride = given(p.price), modulusOverride = given(p.modulus),
               lossOverride = given(p.loss);
    const Decimal priceGiven = BatchNumber(p.price, "CHARGE_PRICE"), modulusGiven = BatchNumber(p.modulus, "CHARGE_MODULUS"),
                  lossGiven = BatchNumber(p.loss, "CHARGE_WEAR");
    // A typed loss prices by the charge code alone, without the formula's loss code.
    const QString typedLossFormula = QString::number(chargeCode);
    const FormulaCodes typedLossCodes = CodesOf(typedLossFormula);

    ItemNumbers numbers;
    BatchOutcome outcome;
    const int total = items.recordCount();
    std::array<CellView, kItemColumns> cells;
    for (int index = 0; index < total; ++index) {
        if (progress)
            progress(index + 1, total);
        items.storedRow(index, cells.data(), kItemColumns);
        const auto bytesAt = [&](ItemColumn column) { return cellBytes(cells[column]); };
        const auto numberAt = [&](ItemColumn column) { return numbers.at(cells[column], column); };
        const auto roomText = [&] {
            return QString::fromUtf8(bytesAt(RoomAdd).value_or(QByteArrayView())) +
                   QString::fromUtf8(bytesAt(RoomId).value_or(QByteArrayView()));
        };
        const QByteArrayView room = bytesAt(Room).value_or(QByteArrayView());
        const auto match = existing.constFind(QByteArray::fromRawData(room.data(), room.size()));
        if (match != existing.constEnd() && match->status != kUnchecked) {
            ++outcome.skipped;
            continue;
        }

        const Decimal startReading = numberAt(StartReading);
        const Decimal endReading = numberAt(EndReading);
        const bool metered = !startReading.isZero() || !endReading.isZero();
        Decimal usage = numberAt(Usage);
        std::optional<QByteArrayView> startDate, endDate;
        Decimal count;
        if (metered) {
            startDate = dateOf(bytesAt(StartDate).value_or(QByteArrayView()), heldStart);
            endDate = dateOf(bytesAt(EndDate).value_or(QByteArrayView()), heldEnd);
            count = numberAt(Count);
        } else {
            startDate = dateOf(runStart, heldStart);
            endDate = dateOf(runEnd, heldEnd);
            count = windowCount;
            // An area item without an area stays at 0 and is reported, not charged for one unit.
            if (usage.isZero() && !areaItem)
                usage = Decimal(1);
        }
        if (usage.isZero() && areaItem)
            outcome.unpricedRooms << roomText();

        ChargeRecord record;
        // The formula's codes, worked out once for the run, stand for its text.
        const FormulaCodes* recordCodes = &codes;
        record.usage = usage;
        record.minimum = numberAt(Minimum);
        record.coefficient = modulusOverride ? modulusGiven : numberAt(Modulus);
        record.loss = numberAt(Loss);
        record.count = count;
        record.price = priceOverride ? priceGiven : numberAt(Price);
        record.bands = &bands;
        if (lossCode == kLossSharedByTotalMeter) {
            // The sharing's coefficient, just written on the row, always wins.
            record.coefficient = numberAt(Modulus);
        } else if (lossOverride) {
            // A typed loss wins over the loss formula.
            recordCodes = &typedLossCodes;
            record.loss = lossGiven;
        }
        const ChargeFigures figures = PriceCharge(record, *recordCodes, rounding);
        const Decimal paid = match != existing.constEnd() ? match->paid : Decimal();
        const Decimal owed = figures.amount - paid;
        if (const QString refusal = figureRefusal(figures, owed); !refusal.isEmpty())
            throw ERefused(roomText() + "的" + refusal + kNothingGenerated);

        // The written columns, bound from `offset` on, in the order of kWritten.
        const auto bindWritten = [&](PreparedStatement& query, int offset) {
            bindOptional(query, offset + 0, bytesAt(Client));
            bindOptional(query, offset + 1, bytesAt(ChargeType));
            bindOptional(query, offset + 2, startDate);
            query.bindDecimal(offset + 3, startReading);
            bindOptional(query, offset + 4, endDate);
            query.bindDecimal(offset + 5, endReading);
            query.bindDecimal(offset + 6, figures.usage);
            query.bindDecimal(offset + 7, record.minimum);
            query.bindDecimal(offset + 8, figures.loss);
            query.bindDecimal(offset + 9, figures.count);
            query.bindDecimal(offset + 10, figures.total);
            query.bindDecimal(offset + 11, record.price);
            query.bindDecimal(offset + 12, figures.amount);
            query.bindDecimal(offset + 13, paid);
            query.bindDecimal(offset + 14, owed);
            bindOptional(query, offset + 15, explainOverride ? QByteArrayView(explainBytes) : bytesAt(Explain));
            bindOptional(query, offset + 16, limitDate);
            bindOptional(query, offset + 17, bytesAt(Note));
            return offset + 18;
        };
        if (match != existing.constEnd()) {
            const int at = bindWritten(update, 0);
            bindOptional(update, at, user);
            bindOptional(update, at + 1, todayDate);
            update.bindText(at + 2, match->id);
            update.bindText(at + 3, room);
            bindOptional(update, at + 4, match->paidAsRead);
            if (update.execWrite() == 0) {
                ++outcome.skipped;
                continue;
            }
            ids.pass();
        } else {
            insert.bindText(0, ids.next());
            insert.bindText(1, room);
            insert.bindText(2, month);
            insert.bindText(3, item);
            const int at = bindWritten(insert, 4);
            insert.bindText(at, QByteArrayView(kUnchecked));
            bindOptional(insert, at + 1, user);
            bindOptional(insert, at + 2, todayDate);
            try {
                insert.execWrite();
            } catch (const EDatabaseError& error) {
                // Another workstation stored the room's receivable of the period and item meanwhile;
                // the insert waited for it to commit.
                if (!IsUniqueKeyViolation(error, schema::kReceivableKey))
                    throw;
                throw ERefused("物业位置: " + roomText() + "\r\n费用年月: " + p.month + "\r\n收费项目: " +
                               p.chargeItemName + "\r\n该物业的该费用年月的该收费项目的应收费用已被其他用户录入" +
                               kNothingGenerated);
            }
        }
        ++outcome.written;
    }
    transaction.commit();
    return outcome;
}

}  // namespace

BatchParameters TrimmedBatchKeys(BatchParameters parameters)
{
    parameters.month = StoredKeyText(parameters.month);
    parameters.chargeItemName = StoredKeyText(parameters.chargeItemName);
    return parameters;
}

std::optional<BatchOutcome> GenerateBatchReceivables(const BatchParameters& typed, const QString& projectId,
                                                     const QString& projectName, const MoneyRounding& rounding,
                                                     const QString& connectionName,
                                                     const std::function<void(int, int)>& progress,
                                                     const UserRight& needed)
{
    // The sharing, the lookups and the rows written all take the period as it is stored.
    const BatchParameters p = TrimmedBatchKeys(typed);
    // Checked here too, for a caller without the batch window.
    if (const QString problem = BatchParameterProblem(p); !problem.isEmpty()) {
        ShowInfoBox(problem);
        return std::nullopt;
    }
    Decimal minimum, catalogueModulus;
    const QString formula = ReadChargeFormula(minimum, catalogueModulus, p.chargeItemName, {});
    // Every question is asked before the run's transaction and lock, so that no other workstation
    // waits on an answer.
    const std::optional<TotalMeterSharingPlan> sharing =
        PlanTotalMeterSharing(p.month, formula, p.chargeItemName, projectId, projectName);
    if (!sharing)
        return std::nullopt;
    try {
        return writeRun(p, projectId, projectName, rounding, connectionName, progress, formula, *sharing, needed);
    } catch (const ERefused& refusal) {
        ShowInfoBox(refusal.engineText());
        return std::nullopt;
    }
}
