#pragma once
// One statement prepared once and run once for each row of a batch, on the connection's engine
// handle: a named statement on PostgreSQL (each run one round trip, dropped at the end), the
// connection's kept statement on SQLite, where a value bound as it was on the last run is not
// bound again. Other drivers run it through Qt SQL each time.

#include "foundation/Decimal.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

class SqliteStatementLease;

class PreparedStatement {
public:
    // Throws EDatabaseError when the text does not prepare.
    PreparedStatement(const QSqlDatabase& db, const QString& sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // The value of the "?" at `index` (from 0) for the next run. A text with a NUL character or a
    // lone surrogate throws EDatabaseError (kNulCharacterCode), as every bound statement does.
    void bindValue(int index, const QVariant& value);
    // A text given as its UTF-8 bytes, bound without passing through QString; a NUL byte throws as
    // above. An empty view is an empty text, not NULL.
    void bindText(int index, QByteArrayView utf8);
    void bindNull(int index);
    // A number as its plain decimal text; the text is not made again for the number bound last.
    void bindDecimal(int index, const Decimal& value);

    // Runs with the bound values, which stay bound, and gives the rows (before the first);
    // throws EDatabaseError.
    QSqlQuery exec();
    // Runs a statement that gives no rows (a batch's write) and gives the rows it changed.
    int execWrite();
    // Binds `values` from the first "?" on and runs.
    QSqlQuery run(const QVariantList& values);
    int numRowsAffected() const { return m_rowsAffected; }
    const QString& sql() const { return m_sql; }

private:
    enum class Kind { Value, Text, Null };
    struct Slot {
        Kind kind = Kind::Value;
        QVariant value;
        QByteArray bytes;     // the text, or the bound form of the value
        bool changed = true;  // not bound on the engine's statement as it stands
        std::optional<Decimal> number;  // the number `bytes` was written from
    };
    // Batches bind every value of every row: the check is inline, the throw is not.
    Slot& slotAt(int index)
    {
        if (index < 0 || index >= static_cast<int>(m_slots.size())) [[unlikely]]
            throwNoSlot(index);
        return m_slots[static_cast<std::size_t>(index)];
    }
    [[noreturn]] void throwNoSlot(int index) const;
    void storeText(Slot& slot, QByteArrayView utf8);
    void bindSqliteSlots();
    const char* postgresValue(Slot& slot, int& length, int& format);
    QVariantList slotValues() const;
    // Runs on the native handle, reading the rows into `result` unless it is null; gives false for
    // other drivers.
    bool runNative(std::optional<QSqlQuery>* result);

    QSqlDatabase m_db;
    QString m_sql;
    std::vector<Slot> m_slots;
    int m_rowsAffected = -1;
    std::unique_ptr<SqliteStatementLease> m_sqlite;
    QByteArray m_postgresName;
};
