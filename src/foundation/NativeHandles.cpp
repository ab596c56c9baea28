/*
 * Takes the engine's raw pointer out of a Qt SQL connection and turns QVariant values and engine
 * errors into the forms SQLite and libpq use. The handle functions answer null for another engine
 * or a closed connection, so a caller can try one after the other. Both binders follow the NULL
 * rule given by NullValues and lend the engine pointers into byte arrays that have to outlive the
 * call. The two throwing functions read the engine's latest error, so they belong straight after
 * the failed call.
 */
#include "foundation/NativeHandles.h"

#include "foundation/Errors.h"
#include "foundation/StoredValueText.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlDriver>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace {
constexpr Oid kBytea = 17;
}  // namespace

sqlite3* NativeSqliteHandle(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The type name is compared before the cast, since data() is an untyped pointer to the stored
    // pointer and nothing else would notice another driver's handle.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}

PGconn* NativePostgresHandle(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The driver registers the pointer under the struct's own name; older ones under the typedef.
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(handle.data());
}

bool IsBoundNull(const QVariant& value)
{
    // In Qt 6 this tells only whether the variant itself is null; a variant holding QString()
    // passes, so the switch asks the value inside.
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString*>(value.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(value.constData())->isNull();
    case QMetaType::QDateTime:
        return static_cast<const QDateTime*>(value.constData())->isNull();
    case QMetaType::QDate:
        return static_cast<const QDate*>(value.constData())->isNull();
    case QMetaType::QTime:
        return static_cast<const QTime*>(value.constData())->isNull();
    default:
        return false;
    }
}

void BindSqliteValue(sqlite3_stmt* statement, int index, const QVariant& value, QByteArray& bytes, NullValues nulls)
{
    if (nulls == NullValues::AsQtSql ? IsBoundNull(value) : value.isNull()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(statement, index, value.toDouble());
        return;
    case QMetaType::QByteArray:
        bytes = value.toByteArray();
        // constData() is not null even for an empty array, so an empty blob stays a zero-length
        // blob instead of becoming NULL.
        sqlite3_bind_blob(statement, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        return;
    default:
        bytes = StoredValueText(value);
        break;
    }
    sqlite3_bind_text(statement, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_STATIC);
}

void BindSqliteValues(sqlite3_stmt* statement, const QVariantList& values, std::vector<QByteArray>& bytes,
                      NullValues nulls)
{
    // One slot per value: a shared array would be overwritten by the next value while SQLite still
    // points into it. Places count from 1, so values[0] goes to place 1.
    bytes.resize(static_cast<std::size_t>(values.size()));
    for (int i = 0; i < values.size(); ++i)
        BindSqliteValue(statement, i + 1, values[i], bytes[static_cast<std::size_t>(i)], nulls);
}

void ThrowSqliteError(sqlite3* handle, const QString& sql)
{
    // The extended code tells causes apart: a broken UNIQUE gives 2067 where the plain code is 19.
    throw EDatabaseError(QString::number(sqlite3_extended_errcode(handle)), QString::fromUtf8(sqlite3_errmsg(handle)),
                         sql);
}

PostgresParameters::PostgresParameters(const QVariantList& list, NullValues nulls)
{
    const auto n = static_cast<std::size_t>(list.size());
    // The zeroed entries already mean something to libpq: a null pointer in values is NULL, format
    // 0 is text and type 0 lets the server infer the type. That is why a null value can just be
    // skipped below.
    texts.resize(n);
    values.resize(n);
    lengths.resize(n);
    formats.resize(n);
    types.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const QVariant& value = list[static_cast<qsizetype>(i)];
        if (nulls == NullValues::AsQtSql ? IsBoundNull(value) : value.isNull())
            continue;
        if (value.typeId() == QMetaType::QByteArray) {
            texts[i] = value.toByteArray();
            formats[i] = 1;
            types[i] = kBytea;
        } else {
            texts[i] = textOf(value);
        }
        // Points into texts, which got its final size above and must stay unchanged while the
        // parameters are in use.
        values[i] = texts[i].constData();
        lengths[i] = static_cast<int>(texts[i].size());
    }
}

QByteArray PostgresParameters::textOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? "true" : "false";
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest digits that read back as the same double: 0.1 goes as "0.1".
        return QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDateTime:
        return value.toDateTime().toString("yyyy-MM-dd hh:mm:ss.zzz").toUtf8();
    case QMetaType::QDate:
        return value.toDate().toString("yyyy-MM-dd").toUtf8();
    case QMetaType::QTime:
        return value.toTime().toString("hh:mm:ss.zzz").toUtf8();
    default:
        return value.toString().toUtf8();
    }
}

void PostgresResultCloser::operator()(PGresult* result) const { PQclear(result); }

void ThrowPostgresError(PGconn* connection, const PGresult* result, const QString& sql)
{
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // No result or no state: the connection itself failed.
    const QString code = state ? QString::fromLatin1(state) : QStringLiteral("08006");
    // libpq ends its messages with a line break, which trimmed() takes off.
    const char* message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    throw EDatabaseError(code, QString::fromUtf8(message).trimmed(), sql);
}
