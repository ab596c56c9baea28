/*
 * Copies a whole result out of a PGresult or a stepped SQLite statement into rows in memory and
 * hands them out through a QSqlQuery. Each engine's path first describes the columns in a
 * QSqlRecord, then converts cell by cell, PostgreSQL by the column's type and SQLite by the class
 * of the stored value. queryOf() wraps record and rows in a ReadResult, which only moves a
 * position over them. Since the values are copies, the engine's result can be cleared or its
 * statement reset once the query is returned.
 */
#include "foundation/NativeResults.h"

#include "foundation/DecimalVariant.h"
#include "foundation/Errors.h"
#include "foundation/NativeHandles.h"

#include <QDateTime>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <libpq-fe.h>
#include <cstring>
#include <sqlite3.h>
#include <vector>

namespace {

// A result read whole, behind QSqlQuery's interface.
class ReadResult final : public QSqlResult {
public:
    ReadResult(const QSqlDriver* driver, const QString& sql, QSqlRecord record, std::vector<QVariantList> rows,
               int rowsAffected, int size)
        : QSqlResult(driver), m_record(std::move(record)), m_rows(std::move(rows)), m_rowsAffected(rowsAffected),
          m_size(size)
    {
        setQuery(sql);
        // A statement without result columns, such as a plain UPDATE, is no select; size() then
        // answers -1 and QSqlQuery refuses to step through it.
        setSelect(!m_record.isEmpty());
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

protected:
    QVariant data(int field) override
    {
        const QVariantList& row = m_rows[static_cast<std::size_t>(at())];
        return field >= 0 && field < row.size() ? row[field] : QVariant();
    }
    bool isNull(int field) override { return data(field).isNull(); }
    // The text ran already; running another needs a query of its own.
    bool reset(const QString&) override { return false; }
    bool fetch(int index) override
    {
        // A refused index leaves the position as it was. On an empty result fetchLast() asks for
        // -1 and ends here too.
        if (index < 0 || index >= static_cast<int>(m_rows.size()))
            return false;
        setAt(index);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(static_cast<int>(m_rows.size()) - 1); }
    // m_size is the row count for PostgreSQL and -1, Qt's mark for an unknown size, for SQLite.
    int size() override { return isSelect() ? m_size : -1; }
    int numRowsAffected() override { return m_rowsAffected; }
    QSqlRecord record() const override { return m_record; }

public:
    int columnCount() const { return m_record.count(); }

private:
    QSqlRecord m_record;
    std::vector<QVariantList> m_rows;
    int m_rowsAffected;
    int m_size;
};

QSqlQuery queryOf(const QSqlDatabase& db, const QString& sql, QSqlRecord record, std::vector<QVariantList> rows,
                  int rowsAffected, int size)
{
    // The QSqlQuery takes ownership of the new result and deletes it with its last copy.
    return QSqlQuery(new ReadResult(db.driver(), sql, std::move(record), std::move(rows), rowsAffected, size));
}

// Type identities of the built-in types (fixed by the server's catalogue).
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700,
              kFloat8 = 701, kDate = 1082, kTime = 1083, kTimestamp = 1114, kTimestampTz = 1184, kTimeTz = 1266,
              kNumeric = 1700;

// The value type the Qt driver gives a column of the type.
QMetaType postgresType(Oid type)
{
    switch (type) {
    case kBool:
        return QMetaType::fromType<bool>();
    case kInt8:
        return QMetaType::fromType<qlonglong>();
    case kInt2:
    case kInt4:
    case kOid:
        return QMetaType::fromType<int>();
    // A numeric column is declared double here, though postgresValue() gives its exact values
    // through DecimalVariant; a NULL in it carries the declared type.
    case kNumeric:
    case kFloat4:
    case kFloat8:
        return QMetaType::fromType<double>();
    case kDate:
        return QMetaType::fromType<QDate>();
    case kTime:
    case kTimeTz:
        return QMetaType::fromType<QTime>();
    case kTimestamp:
    case kTimestampTz:
        return QMetaType::fromType<QDateTime>();
    case kBytea:
        return QMetaType::fromType<QByteArray>();
    default:
        return QMetaType::fromType<QString>();
    }
}

// "2007-05-04 10:20:30+08" without its offset: the session's local time, as the Qt driver gave it.
QString withoutOffset(const QString& text)
{
    // Starts at the first colon, because the date's own hyphens would pass for a sign. In
    // "2007-05-04 10:20:30+08" the colon is at 13 and the plus at 19, so the first 19 characters
    // stay. Text without a colon comes back whole.
    const qsizetype time = text.indexOf(u':');
    if (time < 0)
        return text;
    for (qsizetype i = time; i < text.size(); ++i)
        if (text[i] == u'+' || text[i] == u'-')
            return text.left(i);
    return text;
}

QVariant postgresValue(Oid type, const char* text, int length)
{
    switch (type) {
    case kBool:
        return text[0] == 't';
    case kInt8:
        // fromRawData() wraps libpq's bytes without a copy, which is enough because the number is
        // read before the statement ends.
        return QByteArray::fromRawData(text, length).toLongLong();
    case kInt2:
    case kInt4:
    case kOid:
        return QByteArray::fromRawData(text, length).toInt();
    case kNumeric: {
        // Exact: a double would round a sum of money past 15 digits (and "NaN" stays a double).
        if (const std::optional<Decimal> exact = Decimal::fromText(std::string_view(text, static_cast<std::size_t>(length))))
            return DecimalVariant(*exact);
        return QByteArray::fromRawData(text, length).toDouble();
    }
    case kFloat4:
    case kFloat8:
        return QByteArray::fromRawData(text, length).toDouble();
    case kDate:
        return QDate::fromString(QString::fromLatin1(text, length), Qt::ISODate);
    case kTime:
    case kTimeTz:
        return QTime::fromString(withoutOffset(QString::fromLatin1(text, length)), Qt::ISODate);
    case kTimestamp:
    case kTimestampTz:
        return QDateTime::fromString(withoutOffset(QString::fromLatin1(text, length)), Qt::ISODate);
    case kBytea: {
        std::size_t size = 0;
        // Turns the server's text form back into bytes: "\x4142" becomes the two bytes 41 and 42
        // hex. The buffer is allocated by libpq, so it is copied into the QByteArray first and
        // then freed with PQfreemem(); null means there was no memory for it.
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
        if (!bytes)
            throw std::bad_alloc();
        QByteArray value(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
        PQfreemem(bytes);
        return value;
    }
    default:
        return QString::fromUtf8(text, length);
    }
}

// Case-blind search of an upper-case ASCII word; read for every column of every result, so no copy.
bool declares(const char* declared, const char* word)
{
    const std::size_t length = std::strlen(word);
    // Tries the word at each position: "INT" is found in "bigint" at 3. qstrnicmp() stops at the
    // terminator, so the last positions read nothing beyond the text.
    for (const char* at = declared; *at; ++at)
        if (qstrnicmp(at, word, length) == 0)
            return true;
    return false;
}

QMetaType sqliteDeclaredType(const char* declared)
{
    if (!declared)
        return QMetaType::fromType<QString>();
    // The order decides when several words fit: "FLOATING POINT" holds INT and counts as an
    // integer, as in SQLite's own affinity rules.
    if (declares(declared, "INT"))
        return QMetaType::fromType<qlonglong>();
    if (declares(declared, "REAL") || declares(declared, "FLOA") || declares(declared, "DOUB") ||
        declares(declared, "NUMERIC") || declares(declared, "DECIMAL"))
        return QMetaType::fromType<double>();
    if (declares(declared, "BLOB"))
        return QMetaType::fromType<QByteArray>();
    return QMetaType::fromType<QString>();
}

QVariant sqliteValue(sqlite3_stmt* statement, int column)
{
    // SQLite types each value, not the column, so the stored class decides here: a text kept in an
    // INTEGER column comes back as text, whatever type SqliteColumns() gave the field.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return static_cast<qlonglong>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    }
}

}  // namespace

QSqlQuery PostgresResultQuery(const QSqlDatabase& db, const PGresult* r, const QString& sql)
{
    const int columns = PQnfields(r);
    const int rows = PQntuples(r);
    QSqlRecord record;
    std::vector<Oid> types;
    for (int i = 0; i < columns; ++i) {
        types.push_back(PQftype(r, i));
        record.append(QSqlField(QString::fromUtf8(PQfname(r, i)), postgresType(types.back())));
    }
    std::vector<QVariantList> values;
    values.reserve(static_cast<std::size_t>(rows));
    for (int tuple = 0; tuple < rows; ++tuple) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) {
            const Oid type = types[static_cast<std::size_t>(i)];
            // A NULL keeps its column's type, so the variant is null yet typed.
            row.append(PQgetisnull(r, tuple, i) ? QVariant(postgresType(type))
                                                : postgresValue(type, PQgetvalue(r, tuple, i), PQgetlength(r, tuple, i)));
        }
        values.push_back(std::move(row));
    }
    // PQcmdTuples() gives text: "3" after three updated rows, and an empty one after a CREATE
    // TABLE, which toInt() reads as 0.
    const int affected = QByteArray(PQcmdTuples(const_cast<PGresult*>(r))).toInt();
    return queryOf(db, sql, std::move(record), std::move(values), affected, rows);
}

QSqlRecord SqliteColumns(sqlite3_stmt* statement)
{
    QSqlRecord record;
    const int columns = sqlite3_column_count(statement);
    for (int i = 0; i < columns; ++i)
        record.append(QSqlField(QString::fromUtf8(sqlite3_column_name(statement, i)),
                                sqliteDeclaredType(sqlite3_column_decltype(statement, i))));
    return record;
}

QSqlQuery SqliteResultQuery(const QSqlDatabase& db, sqlite3_stmt* statement, const QString& sql)
{
    return SqliteResultQuery(db, statement, sql, SqliteColumns(statement));
}

QSqlQuery SqliteResultQuery(const QSqlDatabase& db, sqlite3_stmt* statement, const QString& sql, QSqlRecord record)
{
    sqlite3* handle = sqlite3_db_handle(statement);
    // The record must describe this very statement, since its count sets how many columns are read
    // from each row.
    const int columns = record.count();
    std::vector<QVariantList> rows;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columns);
        // Copied now, because the next step ends the life of the pointers SQLite gave for this
        // row.
        for (int i = 0; i < columns; ++i)
            row.append(sqliteValue(statement, i));
        rows.push_back(std::move(row));
    }
    // Rows read before a failed step are dropped with the exception, so a caller gets the whole
    // result or none.
    if (rc != SQLITE_DONE)
        ThrowSqliteError(handle, sql);
    // sqlite3_changes() keeps the count of the last change, so after a read it would tell of some
    // earlier statement; only a result without columns asks it.
    return queryOf(db, sql, std::move(record), std::move(rows), columns == 0 ? sqlite3_changes(handle) : -1, -1);
}


int ResultColumnCount(const QSqlQuery& query)
{
    // QSqlQuery::record() fills a copy of the record with the current row's values.
    if (const auto* read = dynamic_cast<const ReadResult*>(query.result()))
        return read->columnCount();
    return query.record().count();
}
