#include "framework/RecordKeyDraw.h"

#include "foundation/Dialect.h"
#include "foundation/Money.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <QHash>
#include <QMutex>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// How far a draw walks past stored values before it gives up.
constexpr int kMaxProbes = 100000;

QMutex ledgerMutex;
QHash<QString, qint64> ledger;  // the last value handed out per scope

std::optional<qint64> lastHandedOut(const QString& key)
{
    QMutexLocker lock(&ledgerMutex);
    const auto it = ledger.constFind(key);
    return it == ledger.constEnd() ? std::nullopt : std::optional<qint64>(*it);
}

void handOut(const QString& key, qint64 value, TDrawnKey& drawn)
{
    QMutexLocker lock(&ledgerMutex);
    qint64& last = ledger[key];
    last = std::max(last, value);
    drawn.ledgerKey = key;
    drawn.value = value;
}

QString scopeText(const TKeyScope& scope) { return scope.table.toUpper() + u'|' + scope.field.toUpper(); }

// The same name on every workstation for the same table, field, prefix and period.
QString lockNameOf(const TKeyScope& scope, const QString& prefix, const QString& period)
{
    return "KEY|" + scopeText(scope) + u'|' + prefix + u'|' + period;
}

// The condition's own text goes in brackets so that an OR in it keeps to itself.
QString withCondition(QString sql, QStringList tests, const QString& where)
{
    if (!where.trimmed().isEmpty())
        tests.append("(" + where + ")");
    return tests.isEmpty() ? sql : sql + " WHERE " + tests.join(" AND ");
}

QString storedProbeSql(const TKeyScope& scope, const QString& where)
{
    return withCondition("SELECT COUNT(*) FROM " + scope.table, {scope.field + " = ?"}, where);
}

// Whether `value` is stored, by the probe of storedProbeSql.
bool isStored(const TKeyScope& scope, const QString& probeSql, const QVariant& value,
              const QVariantList& whereValues = {})
{
    return SelectFirstNumber(scope.connectionName, probeSql, SqlParams{value} + whereValues).toDouble() > 0;
}

// A key field the table does not hold (a query over a join) has nothing stored to look at.
bool holdsStoredKeys(const TKeyScope& scope)
{
    return !scope.table.isEmpty() && (!IsKnownTable(scope.table) || IsKnownColumn(scope.table, scope.field));
}

bool isDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

qint64 readNumber(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : static_cast<qint64>(std::floor(MoneyTextToFloat(text)));
}

}  // namespace

QString DrawTimeKey(const TKeyScope& scope, const QString& prefix, const QDateTime& now, TDrawnKey& drawn)
{
    const QString ledgerKey = "T|" + scope.connectionName + u'|' + scopeText(scope) + u'|' + prefix;
    auto keyAt = [&](qint64 second) {
        return prefix + QDateTime::fromSecsSinceEpoch(second).toString("yyMMddhhmmss");
    };
    drawn.scope = scope;
    drawn.lockName = lockNameOf(scope, prefix, {});
    SqlTransaction transaction(scope.connectionName);
    transaction.lockName(drawn.lockName);
    qint64 second = now.toSecsSinceEpoch();
    if (const auto last = lastHandedOut(ledgerKey); last && *last >= second)
        second = *last + 1;
    if (holdsStoredKeys(scope)) {
        const QString probeSql = storedProbeSql(scope, {});
        for (int probe = 0; probe < kMaxProbes && isStored(scope, probeSql, keyAt(second)); ++probe)
            ++second;
    }
    transaction.commit();
    handOut(ledgerKey, second, drawn);
    drawn.keyValue = keyAt(second);
    return drawn.keyValue.toString();
}

TCounterSelect CounterSelect(const TKeyScope& scope, const TCounterRequest& request)
{
    const bool plain = request.length == 0 && request.periodLength == 0;
    TCounterSelect select;
    QStringList tests;
    QString read = scope.field;
    if (plain) {
        select.numberAt = 0;
    } else if (request.period.size() == request.periodLength) {
        // A fixed width: the keys of the prefix and period are one range of the key's index, and
        // the largest of them is the largest counter.
        const QString head = request.prefix + request.period;
        const int width = request.length - request.periodLength;
        tests << scope.field + " >= ?" << scope.field + " <= ?"
              << QString("LENGTH(%1) = %2").arg(scope.field).arg(head.size() + width);
        // A typed key with other characters in the number's place is no counter value, though as
        // text it may outrank every real one; the select that passes over such keys reads more
        // than the index's last entry, so it runs only when the plain one finds one of them.
        const SqlDialect dialect = SqlDialect::of(scope.connectionName);
        QStringList strict = tests;
        strict << dialect.digitsOnly(dialect.substring(scope.field, QString::number(head.size() + 1),
                                                       QString::number(width)));
        select.digitsOnlySql = withCondition("SELECT MAX(" + read + ") FROM " + scope.table, strict, request.where);
        select.values << head + QString(width, u'0') << head + QString(width, u'9');
        select.numberAt = static_cast<int>(head.size());
    } else {
        // A period of another width than its place: only the parts of the key can be compared.
        const SqlDialect dialect = SqlDialect::of(scope.connectionName);
        const int start = static_cast<int>(request.prefix.size()) + 1;
        auto part = [&](int from, int count) {
            return dialect.substring(scope.field, QString::number(from), QString::number(count));
        };
        read = part(start + request.periodLength, request.length);
        if (request.periodLength > 0) {
            tests.append(part(start, request.periodLength) + " = ?");
            select.values.append(request.period);
        }
        if (!request.prefix.isEmpty()) {
            tests.append(part(1, start - 1) + " = ?");
            select.values.append(request.prefix);
        }
        select.numberAt = 0;
    }
    select.sql = withCondition("SELECT MAX(" + read + ") FROM " + scope.table, tests, request.where);
    select.values += request.whereValues;
    return select;
}

namespace {

// What a counter's draws share: the statements, the lock's name and the ledger's key depend on
// the request alone, so a run of draws builds them once.
struct CounterTexts {
    TCounterSelect select;
    QString probeSql;
    QString lockName;
    QString ledgerKey;
};

struct CounterTextsKey {
    SqlEngine engine;
    TKeyScope scope;
    TCounterRequest request;

    bool operator==(const CounterTextsKey& other) const
    {
        return engine == other.engine && scope.connectionName == other.scope.connectionName &&
               scope.table == other.scope.table && scope.field == other.scope.field &&
               request.prefix == other.request.prefix && request.period == other.request.period &&
               request.periodLength == other.request.periodLength && request.length == other.request.length &&
               request.where == other.request.where && request.whereValues == other.request.whereValues;
    }
};

size_t qHash(const CounterTextsKey& key, size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(key.engine), key.scope.connectionName, key.scope.table,
                      key.scope.field, key.request.prefix, key.request.period, key.request.periodLength,
                      key.request.length, key.request.where, key.request.whereValues.size());
}

// Periods move on and conditions differ, so the texts of old requests are let go now and then.
constexpr qsizetype kMostCounterTexts = 512;
QMutex counterTextsMutex;
QHash<CounterTextsKey, std::shared_ptr<const CounterTexts>> counterTexts;

std::shared_ptr<const CounterTexts> textsOf(const TKeyScope& scope, const TCounterRequest& request)
{
    CounterTextsKey key{EngineOf(scope.connectionName), scope, request};
    {
        QMutexLocker lock(&counterTextsMutex);
        if (const auto found = counterTexts.constFind(key); found != counterTexts.constEnd())
            return *found;
    }
    auto texts = std::make_shared<CounterTexts>();
    texts->select = CounterSelect(scope, request);
    texts->probeSql = storedProbeSql(scope, request.where);
    texts->lockName = lockNameOf(scope, request.prefix, request.period);
    texts->ledgerKey = QStringList{"C", scope.connectionName, scopeText(scope), request.prefix, request.period,
                                   QString::number(request.length), request.where,
                                   QVariant(request.whereValues).toStringList().join(u'\x1f')}
                           .join(u'|');
    QMutexLocker lock(&counterTextsMutex);
    if (counterTexts.size() >= kMostCounterTexts)
        counterTexts.clear();
    counterTexts.insert(std::move(key), texts);
    return texts;
}

}  // namespace

std::optional<QString> DrawCounter(const TKeyScope& scope, const TCounterRequest& request, TDrawnKey& drawn)
{
    const bool plain = request.length == 0 && request.periodLength == 0;
    const int width = request.length - request.periodLength;
    if (!plain && width <= 0)
        return std::nullopt;
    const std::shared_ptr<const CounterTexts> texts = textsOf(scope, request);
    const TCounterSelect& select = texts->select;

    auto valueOf = [&](qint64 number) -> QVariant {
        if (plain)
            return request.prefix.isEmpty() ? QVariant(number) : QVariant(request.prefix + QString::number(number));
        return request.prefix + request.period + QString::number(number).rightJustified(width, u'0');
    };
    auto fits = [&](qint64 number) { return plain || QString::number(number).size() <= width; };

    drawn.scope = scope;
    drawn.lockName = texts->lockName;
    drawn.where = request.where;
    drawn.whereValues = request.whereValues;
    SqlTransaction transaction(scope.connectionName);
    transaction.lockName(drawn.lockName);
    QString largest = SelectFirstValue(scope.connectionName, select.sql, select.values).toString().mid(select.numberAt);
    if (!select.digitsOnlySql.isEmpty() && !isDigits(largest))
        largest = SelectFirstValue(scope.connectionName, select.digitsOnlySql, select.values).toString().mid(select.numberAt);
    qint64 next =
        1 + (plain ? readNumber(largest) : readNumber((largest + QString(std::max(9, width), u'0')).left(width)));
    if (const auto last = lastHandedOut(texts->ledgerKey); last && *last >= next)
        next = *last + 1;
    for (int probe = 0;
         probe < kMaxProbes && fits(next) && isStored(scope, texts->probeSql, valueOf(next), request.whereValues);
         ++probe)
        ++next;
    transaction.commit();
    if (!fits(next))
        return std::nullopt;
    handOut(texts->ledgerKey, next, drawn);
    drawn.keyValue = valueOf(next);
    return drawn.keyValue.toString();
}

void ReleaseDrawnKey(const TDrawnKey& drawn)
{
    QMutexLocker lock(&ledgerMutex);
    const auto it = ledger.find(drawn.ledgerKey);
    if (it != ledger.end() && *it == drawn.value)
        *it = drawn.value - 1;
}

bool IsDrawnKeyTaken(SqlTransaction& transaction, const TDrawnKey& drawn)
{
    if (!holdsStoredKeys(drawn.scope))
        return false;
    transaction.lockName(drawn.lockName);
    return isStored(drawn.scope, storedProbeSql(drawn.scope, drawn.where), drawn.keyValue, drawn.whereValues);
}

void ForgetDrawnKeys(const QString& connectionName)
{
    QMutexLocker lock(&ledgerMutex);
    // Every ledger key starts with its kind letter and the connection's name.
    for (auto it = ledger.begin(); it != ledger.end();)
        it = it.key().section(u'|', 1, 1) == connectionName ? ledger.erase(it) : std::next(it);
}
