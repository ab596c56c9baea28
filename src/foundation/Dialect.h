#pragma once
// The one place that knows SQLite and PostgreSQL apart: SQL fragments for what the two write
// differently, the session set-up of a new connection, transactions, and the creation statements
// of the schema catalogue's tables.

#include "foundation/schema/SchemaTypes.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

enum class SqlEngine { SQLite, PostgreSQL };

// From the Qt driver name, "QSQLITE" or "QPSQL"; any other throws EDatabaseError.
SqlEngine EngineOfDriver(const QString& driverName);
SqlEngine EngineOf(const QSqlDatabase& db);
SqlEngine EngineOf(const QString& connectionName);

// Options a connection takes before it opens. PostgreSQL: standard conforming strings from the
// start, since Qt chooses how it escapes bound texts when the connection opens, and times in ISO
// style, which the dataset reads and the latest-value aggregate orders by.
void SetConnectionOptions(QSqlDatabase& db);

// Session set-up every new connection runs once it is open. SQLite: foreign keys on, the pinyin
// collation, the exact sum aggregate, a busy timeout; PostgreSQL: standard conforming strings and
// ISO times.
// Throws EDatabaseError.
void PrepareConnection(QSqlDatabase& db);

// Name of the collation that orders Chinese text by pinyin on both engines.
inline constexpr const char* kPinyinCollation = "PINYIN";

class SqlDialect {
public:
    explicit SqlDialect(SqlEngine engine) : m_engine(engine) {}
    explicit SqlDialect(const QSqlDatabase& db) : m_engine(EngineOf(db)) {}
    static SqlDialect of(const QString& connectionName) { return SqlDialect(EngineOf(connectionName)); }

    SqlEngine engine() const { return m_engine; }

    // Local date and time to the second; the date alone.
    QString currentDateTime() const;
    QString currentDate() const;
    // The date part of a date-time expression, comparable with another dateOnly() and ordered.
    QString dateOnly(const QString& expr) const;
    // Integers.
    QString yearOf(const QString& expr) const;
    QString monthOf(const QString& expr) const;
    QString dayOf(const QString& expr) const;
    // `start` counts from 1.
    QString substring(const QString& expr, const QString& start, const QString& length) const;
    QString ifNull(const QString& expr, const QString& replacement) const;
    // SUM(expr) of values with at most `scale` decimals, exact on both engines; NULL over no
    // values, as SUM. Sums of money and quantities go through it: SQLite's own SUM adds binary
    // numbers.
    // With `filter`, only the rows that meet it are added (FILTER (WHERE ...), which skips the
    // others without a call).
    QString exactSum(const QString& expr, int scale, const QString& filter = {}) const;
    // The same of values with any decimals, the exact sum rounded half away from zero to `scale`.
    QString roundedSum(const QString& expr, int scale, const QString& filter = {}) const;
    // The `value` of the row that "ORDER BY order DESC NULLS LAST, tie DESC" puts first, among the
    // rows that meet `filter`; NULL over no rows. An aggregate: no sort of the rows. `order` is a
    // date or time, `value` a number.
    QString latestValue(const QString& value, const QString& order, const QString& tie,
                        const QString& filter = {}) const;
    // `expr` equals the bound value, NULL matching NULL: a group's NULL key finds its own rows.
    QString nullSafeEquals(const QString& expr, const QString& placeholder = "?") const;
    // `expr LIKE pattern` without regard to letter case.
    QString likeInsensitive(const QString& expr, const QString& pattern) const;
    // True when the text holds ASCII digits only (an empty text included).
    QString digitsOnly(const QString& expr) const;
    // NULL when any part is NULL, as the texts' + did.
    QString concat(const QStringList& parts) const;
    QString limitRows(const QString& select, int rows) const;
    // A select that holds the rows it reads against other writers until the transaction ends:
    // FOR UPDATE on PostgreSQL; on SQLite the transaction's write lock already does.
    QString lockingRead(const QString& select) const;
    QString blobType() const;
    // For ORDER BY and comparisons: Chinese text in pinyin order.
    QString pinyinOrder(const QString& expr) const;

    // Creation statements of catalogue tables.
    QString columnType(const schema::ColumnSpec& spec) const;
    QString createTable(const schema::TableDef& table) const;
    QString createIndex(const schema::TableDef& table, const schema::IndexDef& index) const;
    // An insert of one seed row, its values to be bound in column order.
    QString insertSeedRow(const schema::TableDef& table) const;
    // Statements a new database needs before its tables (the pinyin collation on PostgreSQL).
    QStringList databasePrelude() const;

private:
    QString columnDefault(const schema::ColumnDefault& value) const;

    SqlEngine m_engine;
};

// A transaction on a connection that rolls back unless committed. On SQLite it takes the write
// lock at once, so that two workstations drawing the same counter wait for each other. Opened
// while another is open on the same connection it becomes a savepoint inside it, so that a
// routine with its own transaction can run inside a caller's.
class SqlTransaction {
public:
    explicit SqlTransaction(const QString& connectionName);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    void commit();
    void rollback();
    bool isNested() const { return m_depth > 1; }

    // Holds a named lock against other workstations until the transaction ends: an advisory
    // transaction lock on PostgreSQL; on SQLite the transaction's write lock already is one.
    void lockName(const QString& name);

    // True while a transaction object is open on the connection.
    static bool isActive(const QString& connectionName);

private:
    void close(const char* outerStatement, const QStringList& innerStatements);

    QString m_connectionName;
    int m_depth = 0;
    bool m_open = false;
};
