// Reads a result straight from libpq into the row store, on the connection Qt SQL opened (so inside
// its transaction too): one copy of each value's text and no QVariant on the way. Field kinds come
// from the column types as the Qt driver would give them.
#include "framework/dataset/PostgresFetcher.h"

#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"
#include "framework/dataset/NamedParameters.h"

#include <QDateTime>
#include <QSqlDriver>
#include <libpq-fe.h>
#include <memory>
#include <string>
#include <vector>

namespace {
// Type identities of the built-in types (fixed by the server's catalogue).
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700,
              kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTime = 1083, kTimestamp = 1114,
              kTimestampTz = 1184, kTimeTz = 1266, kNumeric = 1700;
constexpr int kVarHeader = 4;  // typmods of sized types count the value header

struct ResultCloser {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultCloser>;

// How a column's text becomes a cell.
enum class CellForm { AsSent, Boolean, Bytes, WithoutOffset };

FieldDef defOfColumn(const PGresult* result, int column)
{
    FieldDef def;
    def.name = QString::fromUtf8(PQfname(result, column)).toUpper();
    const int modifier = PQfmod(result, column);
    switch (PQftype(result, column)) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
        def.kind = FieldKind::Integer;
        break;
    case kNumeric: {
        const int scale = modifier >= kVarHeader ? (modifier - kVarHeader) & 0xffff : 0;
        def.kind = scale > 0 ? FieldKind::Money : FieldKind::Float;
        def.scale = scale;
        def.precision = modifier >= kVarHeader ? ((modifier - kVarHeader) >> 16) & 0xffff : 0;
        break;
    }
    case kFloat4:
    case kFloat8:
        def.kind = FieldKind::Float;
        break;
    case kDate:
    case kTime:
    case kTimeTz:
    case kTimestamp:
    case kTimestampTz:
        def.kind = FieldKind::Date;
        break;
    case kBool:
        def.kind = FieldKind::Boolean;
        break;
    case kBytea:
        def.kind = FieldKind::Blob;
        break;
    case kVarchar:
    case kBpchar:
        def.width = modifier >= kVarHeader ? modifier - kVarHeader : 0;
        break;
    default:
        break;
    }
    return def;
}

CellForm formOfColumn(const PGresult* result, int column)
{
    switch (PQftype(result, column)) {
    case kBool:
        return CellForm::Boolean;
    case kBytea:
        return CellForm::Bytes;
    case kTimestampTz:
    case kTimeTz:
        return CellForm::WithoutOffset;
    default:
        return CellForm::AsSent;
    }
}

// "2007-05-04 10:20:30+08" or "10:20:30.5-03:30" without the offset: the session's local time, as
// the Qt driver gave it.
int lengthWithoutOffset(const char* text, int length)
{
    int i = 0;
    while (i < length && text[i] != ' ' && text[i] != ':')
        ++i;  // past the date, whose '-' are not a sign
    for (; i < length; ++i)
        if (text[i] == '+' || text[i] == '-')
            return i;
    return length;
}

void addCell(RowWriter& row, CellForm form, const char* text, int length)
{
    switch (form) {
    case CellForm::AsSent:
        row.addBytes(text, static_cast<std::size_t>(length));
        return;
    case CellForm::Boolean:
        row.addBytes(text[0] == 't' ? "1" : "0", 1);
        return;
    case CellForm::WithoutOffset:
        row.addBytes(text, static_cast<std::size_t>(lengthWithoutOffset(text, length)));
        return;
    case CellForm::Bytes: {
        std::size_t size = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
        if (!bytes)
            throw std::bad_alloc();
        row.addBytes(reinterpret_cast<const char*>(bytes), size);
        PQfreemem(bytes);
        return;
    }
    }
}

// Values go as text of no stated type, so the server reads them by their place as it reads a
// literal; blobs go as binary bytea.
struct Parameters {
    std::vector<QByteArray> texts;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;

    explicit Parameters(const QVariantList& list)
    {
        const auto n = static_cast<std::size_t>(list.size());
        texts.resize(n);
        values.resize(n);
        lengths.resize(n);
        formats.resize(n);
        types.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const QVariant& value = list[static_cast<qsizetype>(i)];
            if (value.isNull())
                continue;
            if (value.typeId() == QMetaType::QByteArray) {
                texts[i] = value.toByteArray();
                formats[i] = 1;
                types[i] = kBytea;
            } else {
                texts[i] = textOf(value);
            }
            values[i] = texts[i].constData();
            lengths[i] = static_cast<int>(texts[i].size());
        }
    }

    static QByteArray textOf(const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? "true" : "false";
        case QMetaType::Double:
        case QMetaType::Float:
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
};

[[noreturn]] void throwResult(PGconn* connection, const PGresult* result, const QString& sql)
{
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // No result or no state: the connection itself failed.
    const QString code = state ? QString::fromLatin1(state) : QStringLiteral("08006");
    const char* message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    throw EDatabaseError(code, QString::fromUtf8(message).trimmed(), sql);
}
}  // namespace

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

void FetchWithLibpq(PGconn* connection, const QString& sql, const QVariantList& values, FetchTarget target)
{
    CheckBoundTexts(values, sql);
    const QByteArray text = ToNumberedPlaceholders(sql).toUtf8();
    const Parameters parameters(values);
    const Result result(PQexecParams(connection, text.constData(), static_cast<int>(values.size()),
                                     parameters.types.data(), parameters.values.data(), parameters.lengths.data(),
                                     parameters.formats.data(), 0));
    if (!result || PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        throwResult(connection, result.get(), sql);

    const PGresult* r = result.get();
    const int columns = PQnfields(r);
    const int rows = PQntuples(r);
    target.fields.clear();
    std::vector<CellForm> forms;
    for (int i = 0; i < columns; ++i) {
        target.fields.push_back(defOfColumn(r, i));
        forms.push_back(formOfColumn(r, i));
    }
    target.rows.reserve(target.rows.size() + static_cast<std::size_t>(rows));
    RowWriter row;
    for (int tuple = 0; tuple < rows; ++tuple) {
        row.clear();
        for (int i = 0; i < columns; ++i) {
            if (PQgetisnull(r, tuple, i))
                row.addNull();
            else
                addCell(row, forms[static_cast<std::size_t>(i)], PQgetvalue(r, tuple, i), PQgetlength(r, tuple, i));
        }
        target.rows.push_back(target.store.store(row));
    }
}
