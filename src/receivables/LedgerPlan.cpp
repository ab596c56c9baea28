#include "receivables/LedgerPlan.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"

#include <QMap>
#include <algorithm>
#include <optional>
#include <QSqlQuery>
#include <QStringList>

namespace {

bool hasMeters(const LedgerSource& source) { return !source.startReading.isEmpty() && !source.endReading.isEmpty(); }

// The conditions every statement of the ledger applies, with their values in order.
struct Where {
    QStringList parts;
    SqlParams values;
    void add(const QString& text, const SqlParams& with = {})
    {
        if (text.isEmpty())
            return;
        parts << "(" + text + ")";
        values += with;
    }
    QString text() const { return parts.isEmpty() ? QString() : " WHERE " + parts.join(" AND "); }
};

Where sourceWhere(const LedgerRequest& request, bool withFind)
{
    Where where;
    const LedgerSource& source = request.source;
    where.add(source.baseCondition, source.baseValues);
    where.add(request.project.text, request.project.values);
    if (withFind)
        where.add(request.find.text, request.find.values);
    // Rows without a key have no column; they are left out of the totals too.
    where.add(source.columnKey + " IS NOT NULL AND " + source.columnKey + " <> ''");
    return where;
}

// The scale of money, which the readings and the usage are shown at too.
constexpr int kLedgerScale = 2;

}  // namespace

QString MoneySumSql(const QString& expr, const SqlDialect& dialect, const QString& filter)
{
    return dialect.exactSum(expr, kLedgerScale, filter);
}

QString LedgerColumnField(int index) { return "SUM_DATA" + QString::number(index + 1); }

QList<LedgerItem> FindLedgerItems(const LedgerRequest& request, const QString& databaseName)
{
    const LedgerSource& source = request.source;
    const SqlDialect dialect = SqlDialect::of(databaseName);
    const QString caption = source.columnCaption.isEmpty() ? source.columnKey : source.columnCaption;
    const bool ordered = !source.columnOrder.isEmpty();
    // Without meter columns an item's readings do not matter, and testing them costs a pass.
    QString metered = "0";
    if (hasMeters(source) && (request.display.showReadings || request.display.showUsage))
        metered = "CASE WHEN " + dialect.ifNull(source.startReading, "0") + " <> 0 OR " +
                  dialect.ifNull(source.endReading, "0") + " <> 0 THEN 1 ELSE 0 END";
    const Where where = sourceWhere(request, source.findNarrowsColumns);
    QString sql;
    if (dialect.engine() == SqlEngine::SQLite) {
        // DISTINCT keeps the few keys in a small index instead of sorting every source row.
        sql = "SELECT DISTINCT " + source.columnKey + ", " + caption + ", " + metered +
              (ordered ? ", " + source.columnOrder : QString()) + " FROM " + source.from + where.text();
    } else {
        // Grouped on the key and caption, whose few values PostgreSQL estimates and hashes; as a
        // DISTINCT the meter test would make it expect many and sort every source row.
        sql = "SELECT " + source.columnKey + ", " + caption + ", MAX(" + metered + ")" +
              (ordered ? ", MIN(" + source.columnOrder + ")" : QString()) + " FROM " + source.from + where.text() +
              " GROUP BY " + source.columnKey + ", " + caption;
    }
    struct Found {
        LedgerItem item;
        std::optional<double> order;  // the least; none sorts last
    };
    QMap<QString, Found> found;
    const auto query = OpenSelectQuery(databaseName, sql, where.values);
    // The query stands on its first row.
    for (bool row = query->isValid(); row; row = query->next()) {
        Found& f = found[query->value(0).toString()];
        f.item.key = query->value(0).toString();
        f.item.caption = std::max(f.item.caption, query->value(1).toString());
        f.item.metered = f.item.metered || query->value(2).toInt() != 0;
        if (ordered && !query->value(3).isNull()) {
            const double at = query->value(3).toDouble();
            f.order = f.order ? std::min(*f.order, at) : at;
        }
    }
    QList<Found> sorted = found.values();
    // Stable: equal orders keep the keys' order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Found& a, const Found& b) {
        if (a.order && b.order)
            return *a.order < *b.order;
        return a.order.has_value() && !b.order.has_value();
    });
    QList<LedgerItem> items;
    for (Found& f : sorted) {
        f.item.caption += source.captionSuffix;
        items << f.item;
    }
    return items;
}

std::optional<QList<LedgerColumn>> LayOutLedgerColumns(const QList<LedgerItem>& items, const LedgerDisplay& display,
                                                       int limit)
{
    QList<LedgerColumn> columns;
    const bool meters = display.showReadings || display.showUsage;
    for (const LedgerItem& item : items) {
        const auto add = [&](const QString& suffix, LedgerColumnKind kind) {
            columns.push_back({item.key, item.caption + suffix, kind, true});
        };
        if (!meters || !item.metered) {
            columns.push_back({item.key, item.caption, LedgerColumnKind::Amount, false});
        } else {
            if (display.showReadings) {
                add("前期表数", LedgerColumnKind::PriorReading);
                add("本期表数", LedgerColumnKind::Reading);
            }
            if (display.showUsage)
                add("用量", LedgerColumnKind::Usage);
            add("金额", LedgerColumnKind::Amount);
        }
        if (columns.size() > limit)
            return std::nullopt;
    }
    return columns;
}

LedgerStatement LedgerRowsStatement(const LedgerRequest& request, const QList<LedgerColumn>& columns,
                                    const QString& databaseName)
{
    const LedgerSource& source = request.source;
    const SqlDialect dialect = SqlDialect::of(databaseName);
    const bool months = !source.month.isEmpty();
    bool latest = false;
    for (const LedgerColumn& column : columns)
        latest = latest || column.kind == LedgerColumnKind::PriorReading || column.kind == LedgerColumnKind::Reading;

    QStringList inner{source.roomKey + " AS ROOM_RECORD_ID", source.clientName + " AS CLIENT_NAME",
                      source.columnKey + " AS LEDGER_KEY", request.amount + " AS LEDGER_AMOUNT"};
    if (months)
        inner << source.month + " AS CHARGE_MONTH";
    if (!source.usage.isEmpty())
        inner << source.usage + " AS LEDGER_USAGE";
    if (hasMeters(source))
        inner << source.startReading + " AS LEDGER_START" << source.endReading + " AS LEDGER_END";
    if (latest)
        inner << source.latestOrder + " AS LEDGER_LATEST_ORDER" << source.latestTie + " AS LEDGER_LATEST_TIE";
    // On PostgreSQL the room's columns come along from the source, which has the room joined
    // already, and no second join of the groups is sorted and hashed; SQLite finds each group's
    // room by its key for less than three more aggregates over every source row cost it.
    const bool carryRoom = dialect.engine() == SqlEngine::PostgreSQL;
    if (carryRoom) {
        const QString room = source.roomAlias + ".";
        inner << room + "ROOM_ORDER AS ROOM_ORDER" << room + "ROOM_ID AS ROOM_ID" << room + "ROOM_ADD AS ROOM_ADD";
    }
    const Where where = sourceWhere(request, true);

    // Grouped on the row's key alone, narrow to hash or sort.
    QStringList keys{"S.ROOM_RECORD_ID", "S.CLIENT_NAME"};
    if (months)
        keys << "S.CHARGE_MONTH";
    QStringList grouped = keys;
    if (carryRoom)
        grouped << "MAX(S.ROOM_ORDER) AS ROOM_ORDER" << "MAX(S.ROOM_ID) AS ROOM_ID" << "MAX(S.ROOM_ADD) AS ROOM_ADD";
    SqlParams values;
    QStringList cells;
    for (int i = 0; i < columns.size(); ++i) {
        const LedgerColumn& column = columns[i];
        // A filter, not a CASE: the rows of other columns skip the aggregate's call.
        const QString ofColumn = "S.LEDGER_KEY = ?";
        QString expr;
        switch (column.kind) {
        case LedgerColumnKind::Amount:
            expr = MoneySumSql(dialect.ifNull("S.LEDGER_AMOUNT", "0"), dialect, ofColumn);
            cells << dialect.ifNull("G." + LedgerColumnField(i), "0");
            break;
        case LedgerColumnKind::Usage:
            // Usage keeps two decimals, as the ledger's other columns.
            expr = dialect.roundedSum(dialect.ifNull("S.LEDGER_USAGE", "0"), kLedgerScale, ofColumn);
            break;
        case LedgerColumnKind::PriorReading:
        case LedgerColumnKind::Reading:
            // The group's latest row of the column, picked in the grouping's own pass.
            expr = dialect.latestValue(column.kind == LedgerColumnKind::Reading ? "S.LEDGER_END" : "S.LEDGER_START",
                                       "S.LEDGER_LATEST_ORDER", "S.LEDGER_LATEST_TIE", ofColumn);
            break;
        }
        grouped << expr + " AS " + LedgerColumnField(i);
        values << column.key;
    }
    // Every source row has its column, so the total is the sum of the row's amount cells. They are
    // exact; rounded, their sum is exact too on SQLite, whose addition is binary, far beyond any
    // ledger's amounts (an error of 34 units in the last place of 10^12 is below a half fen).
    const QString total = (cells.isEmpty() ? QString("0") : "ROUND(" + cells.join(" + ") + ", " +
                                                               QString::number(kLedgerScale) + ")") +
                          " AS " + kLedgerTotalField;

    const auto text = [&](const QString& column) { return dialect.ifNull(column, "''"); };
    LedgerStatement statement;
    const QString groups = "SELECT " + grouped.join(", ") + " FROM (SELECT " + inner.join(", ") + " FROM " +
                           source.from + where.text() + ") S GROUP BY " + keys.join(", ");
    // In the grid's order: the row's key and address, then the cells and the total.
    QStringList outer{"G.ROOM_RECORD_ID", "G.CLIENT_NAME"};
    if (months)
        outer << "G.CHARGE_MONTH";
    const QString room = carryRoom ? "G." : "R.";
    outer << dialect.concat({text(room + "ROOM_ADD"), text(room + "ROOM_ID"), "' '", text("G.CLIENT_NAME")}) +
                 " AS CLIENT_ROOM_ADD"
          << room + "ROOM_ID" << room + "ROOM_ORDER" << room + "ROOM_ADD";
    for (int i = 0; i < columns.size(); ++i)
        outer << "G." + LedgerColumnField(i);
    outer << total;
    statement.sql = "SELECT " + outer.join(", ") + " FROM (" + groups + ") G" +
                    (carryRoom ? QString() : QString(" JOIN KX_ROOM_TABLE R ON R.ROOM_RECORD_ID = G.ROOM_RECORD_ID")) +
                    " ORDER BY " + room + "ROOM_ORDER, " + room + "ROOM_ID, G.CLIENT_NAME" +
                    (months ? ", G.CHARGE_MONTH" : "");
    statement.values = values + where.values;
    return statement;
}

LedgerPlan PlanLedger(const LedgerRequest& request, const QString& databaseName)
{
    LedgerPlan plan;
    if (request.project.isEmpty())
        return plan;
    const QList<LedgerItem> items = FindLedgerItems(request, databaseName);
    plan.outcome = LedgerPlan::NoColumns;
    if (items.isEmpty())
        return plan;
    const std::optional<QList<LedgerColumn>> columns = LayOutLedgerColumns(items, request.display);
    plan.outcome = LedgerPlan::TooManyColumns;
    if (!columns)
        return plan;
    plan.outcome = LedgerPlan::Built;
    plan.columns = *columns;
    plan.statement = LedgerRowsStatement(request, plan.columns, databaseName);
    return plan;
}
