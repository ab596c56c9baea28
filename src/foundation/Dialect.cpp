/*
 * Covers the differences between SQLite and PostgreSQL: connection setup, SQL fragments, creation
 * statements and nested transactions. The Qt driver name decides the engine, and the SqlDialect
 * methods only build text for it, running nothing themselves. SetConnectionOptions has to come
 * before the connection opens, because Qt reads the options then; PrepareConnection comes after,
 * because it runs statements and, on SQLite, registers the collation and aggregates that the
 * fragments name. Transactions share a depth count per connection name, which decides between a
 * real BEGIN and a savepoint.
 */
#include "foundation/Dialect.h"

#include "foundation/Errors.h"
#include "foundation/NativeStatement.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqliteDecimalSum.h"
#include "foundation/SqliteLatestValue.h"

#include <QCollator>
#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringView>
#include <sqlite3.h>

namespace {

// How long an SQLite statement waits for another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMs = 10000;

void execOrThrow(const QSqlDatabase& db, const QString& sql)
{
    RunFixedStatement(db, sql);
}

// SQLite calls this with two UTF-16 texts in native byte order; lengths are in bytes.
int comparePinyin(void*, int leftBytes, const void* left, int rightBytes, const void* right)
{
    // One collator per thread: building one for each comparison would be slow, and a shared one
    // would be used by several threads at once.
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Chinese, QLocale::China));
        // Digits compare one by one, so "10" sorts before "9".
        c.setNumericMode(false);
        return c;
    }();
    const QStringView a(static_cast<const char16_t*>(left), leftBytes / 2);
    const QStringView b(static_cast<const char16_t*>(right), rightBytes / 2);
    const int order = collator.compare(a, b);
    if (order != 0)
        return order;
    // Texts the collator finds equal still differ when their characters do, so that the order
    // is total and agrees with equality.
    return a.compare(b);
}

// The driver keeps ownership of the handle, so callers must not close it. The variant holds the
// pointer itself, hence the extra dereference; the type name is checked first because the cast
// checks nothing.
sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw EDatabaseError("", "the SQLite driver gave no native handle");
    return *static_cast<sqlite3* const*>(handle.constData());
}

void prepareSqlite(QSqlDatabase& db)
{
    // SQLite keeps this setting per connection and ignores a change inside a transaction, so it
    // has to be made before any transaction begins.
    execOrThrow(db, "PRAGMA foreign_keys = ON");
    execOrThrow(db, QString("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMs));
    sqlite3* handle = sqliteHandle(db);
    // SQLITE_UTF16_ALIGNED promises texts at even addresses, which the casts to char16_t in
    // comparePinyin rely on.
    int rc = sqlite3_create_collation_v2(handle, kPinyinCollation, SQLITE_UTF16_ALIGNED, nullptr, comparePinyin,
                                         nullptr);
    // Each registration runs only when the ones before it succeeded, so rc keeps the first
    // failure.
    if (rc == SQLITE_OK)
        rc = RegisterDecimalSum(handle);
    if (rc == SQLITE_OK)
        rc = RegisterLatestValue(handle);
    if (rc != SQLITE_OK)
        throw EDatabaseError(QString::number(rc), QString::fromUtf8(sqlite3_errmsg(handle)));
}

// Doubles each quote, so it's becomes 'it''s'. Backslashes need no care as long as PostgreSQL has
// standard_conforming_strings on.
QString quotedText(const QString& text) { return "'" + QString(text).replace("'", "''") + "'"; }

}  // namespace

SqlEngine EngineOfDriver(const QString& driverName)
{
    if (driverName == "QSQLITE")
        return SqlEngine::SQLite;
    if (driverName == "QPSQL")
        return SqlEngine::PostgreSQL;
    // An unknown driver throws instead of falling back to one engine, whose SQL the other might
    // misread.
    throw EDatabaseError("", "unsupported database driver " + driverName);
}

SqlEngine EngineOf(const QSqlDatabase& db) { return EngineOfDriver(db.driverName()); }

// The false keeps Qt from opening a closed connection just to learn its driver.
SqlEngine EngineOf(const QString& connectionName) { return EngineOf(QSqlDatabase::database(connectionName, false)); }

void SetConnectionOptions(QSqlDatabase& db)
{
    if (EngineOf(db) == SqlEngine::PostgreSQL)
        db.setConnectOptions("options='-c standard_conforming_strings=on -c DateStyle=ISO'");
}

void PrepareConnection(QSqlDatabase& db)
{
    if (EngineOf(db) == SqlEngine::SQLite) {
        prepareSqlite(db);
    } else {
        // The same settings as in SetConnectionOptions, so a connection opened without those
        // options gets them too. quotedText depends on the first and latestValue on the second.
        execOrThrow(db, "SET standard_conforming_strings = on");
        execOrThrow(db, "SET DateStyle = ISO");
    }
}

// --- fragments --------------------------------------------------------------------------------

QString SqlDialect::currentDateTime() const
{
    // SQLite's 'now' is UTC, so without 'localtime' the stored time would be off by the zone. Both
    // forms give whole seconds and carry no zone.
    return m_engine == SqlEngine::SQLite ? "strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime')" : "LOCALTIMESTAMP(0)";
}

QString SqlDialect::currentDate() const
{
    return m_engine == SqlEngine::SQLite ? "date('now', 'localtime')" : "CURRENT_DATE";
}

QString SqlDialect::dateOnly(const QString& expr) const
{
    // SQLite keeps date-times as ISO text; its first ten characters are the date, whatever
    // follows (a 'T' or a blank, seconds, fractions).
    return m_engine == SqlEngine::SQLite ? QString("substr(%1, 1, 10)").arg(expr)
                                         : QString("CAST(%1 AS DATE)").arg(expr);
}

QString SqlDialect::yearOf(const QString& expr) const
{
    // Relies on the fixed positions of ISO text: the year in characters 1 to 4, the month in 6 and
    // 7, the day in 9 and 10. The cast drops the leading zero, so a month "03" compares equal to
    // 3, as on PostgreSQL.
    return m_engine == SqlEngine::SQLite ? QString("CAST(substr(%1, 1, 4) AS INTEGER)").arg(expr)
                                         : QString("CAST(EXTRACT(YEAR FROM CAST(%1 AS TIMESTAMP)) AS INTEGER)").arg(expr);
}

QString SqlDialect::monthOf(const QString& expr) const
{
    return m_engine == SqlEngine::SQLite ? QString("CAST(substr(%1, 6, 2) AS INTEGER)").arg(expr)
                                         : QString("CAST(EXTRACT(MONTH FROM CAST(%1 AS TIMESTAMP)) AS INTEGER)").arg(expr);
}

QString SqlDialect::dayOf(const QString& expr) const
{
    return m_engine == SqlEngine::SQLite ? QString("CAST(substr(%1, 9, 2) AS INTEGER)").arg(expr)
                                         : QString("CAST(EXTRACT(DAY FROM CAST(%1 AS TIMESTAMP)) AS INTEGER)").arg(expr);
}

QString SqlDialect::substring(const QString& expr, const QString& start, const QString& length) const
{
    // Positions count from 1 on both engines. The cast lets PostgreSQL take numbers and dates as
    // well, which its SUBSTRING would refuse.
    return m_engine == SqlEngine::SQLite ? QString("substr(%1, %2, %3)").arg(expr, start, length)
                                         : QString("SUBSTRING(CAST(%1 AS TEXT) FROM %2 FOR %3)").arg(expr, start, length);
}

QString SqlDialect::ifNull(const QString& expr, const QString& replacement) const
{
    return QString("COALESCE(%1, %2)").arg(expr, replacement);
}

namespace {
// The clause belongs directly after the closing bracket of an aggregate. An empty filter gives no
// clause, since an empty WHERE would be a syntax error.
QString filtered(const QString& filter) { return filter.isEmpty() ? QString() : " FILTER (WHERE " + filter + ")"; }
}  // namespace

// The scale is used on SQLite only, where roundedSum does the work. The PostgreSQL text has no
// ROUND, so the expression must already have that scale.
QString SqlDialect::exactSum(const QString& expr, int scale, const QString& filter) const
{
    // PostgreSQL's sum of numbers of that scale is exact as it stands.
    return m_engine == SqlEngine::SQLite ? roundedSum(expr, scale, filter)
                                         : QString("SUM(%1)%2").arg(expr, filtered(filter));
}

QString SqlDialect::roundedSum(const QString& expr, int scale, const QString& filter) const
{
    return m_engine == SqlEngine::SQLite
               ? QString("%1(%2, %3)%4").arg(kDecimalSumFunction, expr).arg(scale).arg(filtered(filter))
               : QString("ROUND(SUM(%1)%2, %3)").arg(expr, filtered(filter)).arg(scale);
}

QString SqlDialect::latestValue(const QString& value, const QString& order, const QString& tie,
                                const QString& filter) const
{
    // SQLite's aggregate picks the row in one pass. On PostgreSQL the largest of "order, tie,
    // value" as texts: a plain MAX, which groups in parallel where an ordered aggregate cannot.
    // Every connection shows times in ISO style, whose text sorts as the time does; no time ('')
    // sorts below every one.
    if (m_engine == SqlEngine::SQLite)
        return QString("%1(%2, %3, %4)%5").arg(kLatestValueFunction, value, order, tie, filtered(filter));
    // Arrays compare element by element: order decides first, then tie, then value, and [3] takes
    // the value back out. When no row passes the filter, the result is NULL.
    return QString("CAST((MAX(ARRAY[COALESCE(CAST(%2 AS TEXT), ''), CAST(%3 AS TEXT), CAST(%1 AS TEXT)])%4)[3] AS NUMERIC)")
        .arg(value, order, tie, filtered(filter));
}

QString SqlDialect::nullSafeEquals(const QString& expr, const QString& placeholder) const
{
    // A plain "=" yields NULL when either side is NULL, so a bound NULL would match no row; these
    // forms treat two NULLs as equal.
    return m_engine == SqlEngine::SQLite ? QString("%1 IS %2").arg(expr, placeholder)
                                         : QString("%1 IS NOT DISTINCT FROM %2").arg(expr, placeholder);
}

QString SqlDialect::likeInsensitive(const QString& expr, const QString& pattern) const
{
    // SQLite's LIKE already ignores the case of Latin letters.
    return m_engine == SqlEngine::SQLite ? QString("%1 LIKE %2").arg(expr, pattern)
                                         : QString("CAST(%1 AS TEXT) ILIKE %2").arg(expr, pattern);
}

QString SqlDialect::digitsOnly(const QString& expr) const
{
    // An empty text passes on both engines, as it has no character outside 0 to 9. A caller that
    // needs a number must exclude it separately.
    return m_engine == SqlEngine::SQLite ? QString("%1 NOT GLOB '*[^0-9]*'").arg(expr)
                                         : QString("CAST(%1 AS TEXT) ~ '^[0-9]*$'").arg(expr);
}

QString SqlDialect::concat(const QStringList& parts) const
{
    // PostgreSQL has no || for two numbers, hence the casts. A NULL part makes the whole result
    // NULL on both engines; wrap such parts in ifNull. The brackets keep the result one operand
    // inside a larger expression.
    QStringList operands;
    for (const QString& part : parts)
        operands << (m_engine == SqlEngine::SQLite ? part : QString("CAST(%1 AS TEXT)").arg(part));
    return "(" + operands.join(" || ") + ")";
}

QString SqlDialect::limitRows(const QString& select, int rows) const
{
    // The clause goes at the very end, so the select must already have its ORDER BY and no LIMIT
    // of its own.
    return QString("%1 LIMIT %2").arg(select).arg(rows);
}

QString SqlDialect::lockingRead(const QString& select) const
{
    // PostgreSQL holds the row locks until the transaction ends, so the read belongs inside one.
    // SQLite has no such clause, but a SqlTransaction there already holds the write lock from
    // BEGIN IMMEDIATE.
    return m_engine == SqlEngine::PostgreSQL ? select + " FOR UPDATE" : select;
}

QString SqlDialect::blobType() const { return m_engine == SqlEngine::SQLite ? "BLOB" : "BYTEA"; }

QString SqlDialect::pinyinOrder(const QString& expr) const
{
    // The same collation name works on both engines: SQLite calls comparePinyin for it, PostgreSQL
    // uses the ICU collation that databasePrelude creates.
    return QString("%1 COLLATE %2").arg(expr, kPinyinCollation);
}

// --- creation statements ----------------------------------------------------------------------

QString SqlDialect::columnType(const schema::ColumnSpec& spec) const
{
    using schema::ColumnType;
    // SQLite derives only an affinity from these type names and enforces neither width nor scale.
    // On PostgreSQL a width of 12 with a scale of 2 leaves ten digits before the point.
    switch (spec.type) {
    case ColumnType::Text:
        return QString("VARCHAR(%1)").arg(spec.width);
    case ColumnType::Integer:
        return "INTEGER";
    case ColumnType::Numeric:
        return QString("NUMERIC(%1,%2)").arg(spec.width).arg(spec.scale);
    case ColumnType::DateTime:
        // ISO text on SQLite, which has no date type; text affinity keeps it as written.
        return m_engine == SqlEngine::SQLite ? "TEXT" : "TIMESTAMP(0)";
    case ColumnType::Blob:
        return blobType();
    }
    return {};
}

QString SqlDialect::columnDefault(const schema::ColumnDefault& value) const
{
    switch (value.kind) {
    case schema::ColumnDefault::None:
        return {};
    case schema::ColumnDefault::Text:
        return " DEFAULT " + quotedText(value.text);
    case schema::ColumnDefault::Today:
        // SQLite accepts a function call as a default only in brackets. The leading blank lets
        // createTable append the clause directly to the column.
        return m_engine == SqlEngine::SQLite ? " DEFAULT (" + currentDate() + ")" : " DEFAULT " + currentDate();
    }
    return {};
}

QString SqlDialect::createTable(const schema::TableDef& table) const
{
    QStringList lines;
    // NOT NULL and the default bring their own leading blank, so a column without them ends right
    // after its type. Constraints follow all columns, as SQL requires.
    for (const schema::ColumnDef& c : table.columns)
        lines << QString("%1 %2%3%4").arg(c.name, columnType(c.spec), c.notNull ? " NOT NULL" : "",
                                          columnDefault(c.defaultValue));
    if (!table.primaryKey.columns.isEmpty())
        lines << QString("CONSTRAINT %1 PRIMARY KEY (%2)")
                     .arg(table.primaryKey.name, table.primaryKey.columns.join(", "));
    for (const schema::ForeignKeyDef& fk : table.foreignKeys)
        lines << QString("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%4)")
                     .arg(fk.name, fk.columns.join(", "), fk.referencedTable, fk.referencedColumns.join(", "));
    return QString("CREATE TABLE %1 (\n  %2\n)").arg(table.name, lines.join(",\n  "));
}

QString SqlDialect::createIndex(const schema::TableDef& table, const schema::IndexDef& index) const
{
    // With a where text the index is partial, and a unique one then forbids duplicates only among
    // the rows that meet the condition.
    return QString("CREATE %1INDEX %2 ON %3 (%4)%5")
        .arg(index.unique ? "UNIQUE " : "", index.name, table.name, index.columns.join(", "),
             index.where.isEmpty() ? QString() : " WHERE " + index.where);
}

QString SqlDialect::insertSeedRow(const schema::TableDef& table) const
{
    QStringList marks;
    // One mark per seed column, so values must be bound in the order of seeds.columns.
    for (qsizetype i = 0; i < table.seeds.columns.size(); ++i)
        marks << "?";
    return QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table.name, table.seeds.columns.join(", "), marks.join(", "));
}

QStringList SqlDialect::databasePrelude() const
{
    if (m_engine == SqlEngine::SQLite)
        return {};  // the collation lives on each connection
    // PostgreSQL stores the collation in the database, so this must run before any statement that
    // sorts with pinyinOrder. IF NOT EXISTS makes it repeatable.
    return {QString("CREATE COLLATION IF NOT EXISTS %1 (provider = icu, locale = 'zh')").arg(kPinyinCollation)};
}

// --- transactions -----------------------------------------------------------------------------

namespace {

// Open transaction objects per connection; a connection belongs to one thread, the map to all.
QMutex transactionDepthMutex;
QHash<QString, int> transactionDepths;

int changeDepth(const QString& connectionName, int change)
{
    QMutexLocker lock(&transactionDepthMutex);
    int& depth = transactionDepths[connectionName];
    depth += change;
    // Copied before the removal below, which would leave the reference dangling. Removing entries
    // at zero keeps only connections with an open transaction in the map.
    const int result = depth;
    if (depth <= 0)
        transactionDepths.remove(connectionName);
    return result;
}

// The depth keeps nested names distinct. Numbers start at 2, because depth 1 is the real
// transaction.
QString savepointName(int depth)
{
    return QString("tenemo_savepoint_%1").arg(depth);
}

}  // namespace

SqlTransaction::SqlTransaction(const QString& connectionName) : m_connectionName(connectionName)
{
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // Counted before the statement runs, because the new depth decides which statement it is: 1
    // begins a transaction, 2 and above set a savepoint in it.
    m_depth = changeDepth(m_connectionName, +1);
    try {
        if (m_depth > 1)
            execOrThrow(db, "SAVEPOINT " + savepointName(m_depth));
        else
            execOrThrow(db, EngineOf(db) == SqlEngine::SQLite ? "BEGIN IMMEDIATE" : "BEGIN");
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the count has to be taken
        // back here.
        changeDepth(m_connectionName, -1);
        throw;
    }
    m_open = true;
}

// Rolls back whatever was neither committed nor rolled back, such as when an exception leaves the
// scope. Nothing may escape, since a throw during unwinding would end the program.
SqlTransaction::~SqlTransaction()
{
    if (!m_open)
        return;
    try {
        rollback();
    } catch (...) {
        // A failed rollback leaves nothing to do here; the engine drops the transaction with the
        // connection.
    }
}

bool SqlTransaction::isActive(const QString& connectionName)
{
    QMutexLocker lock(&transactionDepthMutex);
    return transactionDepths.value(connectionName) > 0;
}

void SqlTransaction::close(const char* outerStatement, const QStringList& innerStatements)
{
    // Makes a second call harmless, so the destructor does nothing after a commit.
    if (!m_open)
        return;
    m_open = false;
    changeDepth(m_connectionName, -1);
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // The depth is the one noted at construction, so nested objects must close in reverse order of
    // opening: an outer COMMIT would end the inner savepoints too.
    if (m_depth == 1) {
        execOrThrow(db, outerStatement);
        return;
    }
    for (const QString& statement : innerStatements)
        execOrThrow(db, statement);
}

void SqlTransaction::lockName(const QString& name)
{
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (EngineOf(db) != SqlEngine::PostgreSQL)
        return;
    // Waits until no other transaction holds the same key. There is no unlock call, because the
    // engine frees the lock with the transaction. SQLite needs none of this, as BEGIN IMMEDIATE
    // admits one writer at a time.
    RunStatement(db, "SELECT pg_advisory_xact_lock(?)", {NamedLockKey(name)});
}

// An inner commit only merges its changes into the enclosing transaction; they last only once the
// outermost one commits.
void SqlTransaction::commit()
{
    // The outer transaction names no savepoint; most commits are outer ones.
    close("COMMIT", m_depth > 1 ? QStringList{"RELEASE SAVEPOINT " + savepointName(m_depth)} : QStringList{});
}

// An inner rollback undoes just the work since its own savepoint: at depth 3, the changes made at
// depths 1 and 2 before it stay pending.
void SqlTransaction::rollback()
{
    // Rolling back to a savepoint keeps it; release it so the outer transaction goes on clean.
    const QString name = m_depth > 1 ? savepointName(m_depth) : QString();
    close("ROLLBACK", m_depth > 1 ? QStringList{"ROLLBACK TO SAVEPOINT " + name, "RELEASE SAVEPOINT " + name}
                                  : QStringList{});
}
