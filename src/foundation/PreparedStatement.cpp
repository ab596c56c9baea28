/*
 * Keeps one statement prepared and runs it repeatedly with new values, through SQLite's or libpq's
 * own interface where the connection gives a native handle and through RunStatement otherwise.
 * Values are first stored in slots, one per placeholder, and reach the database only when the
 * statement runs. A slot keeps its value from run to run, and on SQLite only changed slots are
 * bound again. Both ways of running go through runNative and leave the number of affected rows in
 * m_rowsAffected.
 */
#include "foundation/PreparedStatement.h"

#include "foundation/Decimal.h"
#include "foundation/Errors.h"
#include "foundation/NamedParameters.h"
#include "foundation/NativeHandles.h"
#include "foundation/NativeResults.h"
#include "foundation/NativeStatement.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SqliteStatementCache.h"
#include "foundation/ValueCheck.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace {
// Shared by all connections and threads, so that no two statements of this process get the same
// name.
std::atomic<int> postgresStatementCount{0};
}  // namespace

PreparedStatement::PreparedStatement(const QSqlDatabase& db, const QString& sql) : m_db(db), m_sql(sql)
{
    if (NativeSqliteHandle(db)) {
        m_sqlite = std::make_unique<SqliteStatementLease>(db, sql);
        m_slots.resize(static_cast<std::size_t>(sqlite3_bind_parameter_count(m_sqlite->statement())));
    } else if (PGconn* connection = NativePostgresHandle(db)) {
        m_postgresName = "tenemo_batch_" + QByteArray::number(++postgresStatementCount);
        // No parameter types are given, so the server infers them from the statement.
        const PostgresResult result(
            PQprepare(connection, m_postgresName.constData(), ToNumberedPlaceholders(sql).toUtf8().constData(), 0, nullptr));
        if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
            m_postgresName.clear();
            ThrowPostgresError(connection, result.get(), sql);
        }
        // The server's own description tells how many values the statement takes, and so how many
        // slots there are.
        const PostgresResult description(PQdescribePrepared(connection, m_postgresName.constData()));
        m_slots.resize(static_cast<std::size_t>(description ? PQnparams(description.get()) : 0));
    } else {
        m_slots.resize(static_cast<std::size_t>(ToPositional(sql).names.size()));
    }
}

PreparedStatement::~PreparedStatement()
{
    // Only a statement prepared on PostgreSQL has a name to release.
    if (m_postgresName.isEmpty())
        return;
    // In a transaction that failed the server refuses this until it ends; the name is not reused.
    if (PGconn* connection = NativePostgresHandle(m_db))
        PostgresResult(PQexec(connection, ("DEALLOCATE " + m_postgresName).constData()));
}

void PreparedStatement::throwNoSlot(int index) const
{
    // Slots count from 0 and the message from 1: index 2 is reported as value 3.
    throw EDatabaseError("", QString("the statement has no value %1").arg(index + 1), m_sql);
}

void PreparedStatement::bindValue(int index, const QVariant& value)
{
    Slot& slot = slotAt(index);
    CheckBoundText(value, m_sql);
    slot.kind = Kind::Value;
    slot.value = value;
    slot.number.reset();
    slot.changed = true;
}

void PreparedStatement::bindText(int index, QByteArrayView utf8)
{
    Slot& slot = slotAt(index);
    // The number must be forgotten whenever something else is bound. If 5 were bound as a decimal,
    // then the text "7", then 5 again, a number left behind would make bindDecimal skip the slot
    // and the statement would run with 7.
    slot.number.reset();
    // The same bytes as the last run were checked then.
    if (slot.kind == Kind::Text && slot.bytes == utf8)
        return;
    // Checked before anything is stored: PostgreSQL takes a text value as ending at its first zero
    // byte.
    if (std::memchr(utf8.data(), 0, static_cast<std::size_t>(utf8.size())))
        throw EDatabaseError(kNulCharacterCode, ValueFaultText(ValueFault::NulInText, {}), m_sql);
    storeText(slot, utf8);
}

void PreparedStatement::storeText(Slot& slot, QByteArrayView utf8)
{
    // A text or null slot holds no variant, so a large old value is not kept alive, and slotValues
    // can hand out the empty variant for a null.
    if (slot.kind == Kind::Value)
        slot.value.clear();
    slot.kind = Kind::Text;
    // Reuses the slot's buffer from row to row.
    slot.bytes.resize(utf8.size());
    // An empty view may have a null data pointer, which memcpy must not be given.
    if (utf8.size() > 0)
        std::memcpy(slot.bytes.data(), utf8.data(), static_cast<std::size_t>(utf8.size()));
    slot.changed = true;
}

void PreparedStatement::bindNull(int index)
{
    Slot& slot = slotAt(index);
    slot.number.reset();
    if (slot.kind == Kind::Null)
        return;
    slot.kind = Kind::Null;
    slot.value.clear();
    slot.changed = true;
}

void PreparedStatement::bindDecimal(int index, const Decimal& value)
{
    Slot& slot = slotAt(index);
    // The same number as on the last run: its text is already in the slot, so nothing is formatted
    // or bound.
    if (slot.kind == Kind::Text && slot.number && slot.number->isIdenticalTo(value))
        return;
    // Batches bind numbers on every row: the text is made on the stack, and has no NUL.
    char buffer[64];
    const std::size_t length = value.writeText(buffer, sizeof buffer);
    // A length above the buffer's size means the text did not fit, so it is made on the heap
    // instead.
    if (length <= sizeof buffer) {
        const QByteArrayView text(buffer, static_cast<qsizetype>(length));
        if (slot.kind != Kind::Text || slot.bytes != text)
            storeText(slot, text);
    } else {
        const std::string text = value.toString();
        storeText(slot, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    }
    // Set last, when the slot's bytes already hold this number's text; the shortcut above relies
    // on the two belonging together.
    slot.number = value;
}

QSqlQuery PreparedStatement::run(const QVariantList& values)
{
    // A list shorter than the slots leaves the remaining ones with the values they had.
    for (int i = 0; i < values.size(); ++i)
        bindValue(i, values[i]);
    return exec();
}

void PreparedStatement::bindSqliteSlots()
{
    sqlite3_stmt* statement = m_sqlite->statement();
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        // SQLite keeps its bindings across a reset, so an unchanged slot still has its value
        // there.
        if (!slot.changed)
            continue;
        // SQLite numbers its parameters from 1, so slot 0 goes to place 1.
        const int place = static_cast<int>(i) + 1;
        switch (slot.kind) {
        case Kind::Value:
            BindSqliteValue(statement, place, slot.value, slot.bytes, NullValues::AsQtSql);
            break;
        case Kind::Text:
            // SQLITE_STATIC means SQLite does not copy the text but reads it from the slot, so the
            // bytes must stay in place while bound. Whoever changes them has to set the changed
            // flag, as storeText does, so that the new address and length are bound before the
            // next run.
            sqlite3_bind_text(statement, place, slot.bytes.constData(), static_cast<int>(slot.bytes.size()), SQLITE_STATIC);
            break;
        case Kind::Null:
            sqlite3_bind_null(statement, place);
            break;
        }
        slot.changed = false;
    }
}

// Gives the value as libpq wants it, where a null pointer stands for SQL NULL. The pointer leads
// into the slot's own buffer and holds only until the slot is bound or converted again.
const char* PreparedStatement::postgresValue(Slot& slot, int& length, int& format)
{
    format = 0;
    length = 0;
    switch (slot.kind) {
    case Kind::Null:
        return nullptr;
    case Kind::Text:
        break;
    case Kind::Value:
        if (IsBoundNull(slot.value))
            return nullptr;
        if (slot.value.typeId() == QMetaType::QByteArray) {
            slot.bytes = slot.value.toByteArray();
            // Binary format with an explicit length lets a byte array contain zero bytes and needs
            // no escaping.
            format = 1;
        } else {
            slot.bytes = PostgresParameters::textOf(slot.value);
        }
        break;
    }
    length = static_cast<int>(slot.bytes.size());
    return slot.bytes.constData();
}

// Used where no native interface serves: texts become strings again, and a null slot contributes
// its cleared variant.
QVariantList PreparedStatement::slotValues() const
{
    QVariantList values;
    for (const Slot& slot : m_slots) {
        if (slot.kind == Kind::Text)
            values << QString::fromUtf8(slot.bytes);
        else
            values << slot.value;
    }
    return values;
}

// Returns false, having run nothing, when the statement has no native form, so the caller must run
// it another way. A null `result` means that the caller wants no rows.
bool PreparedStatement::runNative(std::optional<QSqlQuery>* result)
{
    if (m_sqlite) {
        sqlite3_stmt* statement = m_sqlite->statement();
        // SQLite refuses to bind to a statement that has been stepped and not reset, so the reset
        // comes before the binding.
        sqlite3_reset(statement);
        bindSqliteSlots();
        if (!result || sqlite3_column_count(statement) == 0) {
            // A failed step is reset by the next run or the lease.
            if (sqlite3_step(statement) != SQLITE_DONE)
                ThrowSqliteError(sqlite3_db_handle(statement), m_sql);
            sqlite3_reset(statement);
            m_rowsAffected = sqlite3_changes(sqlite3_db_handle(statement));
            return true;
        }
        *result = SqliteResultQuery(m_db, statement, m_sql, m_sqlite->columns());
        // An open read would keep its lock on the database, so the statement is reset as soon as
        // its rows have been taken.
        sqlite3_reset(statement);
        m_rowsAffected = (*result)->numRowsAffected();
        return true;
    }
    if (m_postgresName.isEmpty())
        return false;
    PGconn* connection = NativePostgresHandle(m_db);
    const std::size_t n = m_slots.size();
    // These arrays only point into the slots, which therefore must not change until the call below
    // returns.
    std::vector<const char*> values(n);
    std::vector<int> lengths(n), formats(n);
    for (std::size_t i = 0; i < n; ++i)
        values[i] = postgresValue(m_slots[i], lengths[i], formats[i]);
    const PostgresResult answer(PQexecPrepared(connection, m_postgresName.constData(), static_cast<int>(n), values.data(),
                                               lengths.data(), formats.data(), 0));
    const ExecStatusType status = answer ? PQresultStatus(answer.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        ThrowPostgresError(connection, answer.get(), m_sql);
    if (result) {
        *result = PostgresResultQuery(m_db, answer.get(), m_sql);
        m_rowsAffected = (*result)->numRowsAffected();
    } else {
        // PQcmdTuples gives the count as text, empty for a command that touches no rows, which
        // atoi turns into 0.
        m_rowsAffected = std::atoi(PQcmdTuples(answer.get()));
    }
    return true;
}

QSqlQuery PreparedStatement::exec()
{
    std::optional<QSqlQuery> rows;
    if (runNative(&rows))
        return rows ? std::move(*rows) : QSqlQuery();
    QSqlQuery read = RunStatement(m_db, m_sql, slotValues());
    m_rowsAffected = read.numRowsAffected();
    return read;
}

int PreparedStatement::execWrite()
{
    // With no place for a result, the native run builds no query object, which spares batches of
    // writes that work on every row.
    if (!runNative(nullptr)) {
        const QSqlQuery rows = RunStatement(m_db, m_sql, slotValues());
        m_rowsAffected = rows.numRowsAffected();
    }
    return m_rowsAffected;
}
