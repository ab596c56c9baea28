// Reads a result straight from libpq into the row store, on the connection Qt SQL opened (so inside
// its transaction too): one copy of each value's text and no QVariant on the way. Field kinds come
// from the column types as the Qt driver would give them.
#include "framework/dataset/PostgresFetcher.h"

#include "foundation/Errors.h"
#include "foundation/NativeHandles.h"
#include "foundation/SqlHelpers.h"
#include "foundation/NamedParameters.h"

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

}  // namespace

namespace {

// Rows a batch brings: enough that the round trips do not count, few enough that the batch in
// libpq's hands is small beside the rows the dataset keeps.
constexpr int kBatchRows = 2000;
constexpr const char* kCursor = "tenemo_fetch";

// Only a plain read can stand behind a cursor; anything else is read in one call.
bool readsThroughCursor(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    return text.startsWith(u"SELECT", Qt::CaseInsensitive) || text.startsWith(u"WITH", Qt::CaseInsensitive);
}

PostgresResult runPlain(PGconn* connection, const char* statement)
{
    return PostgresResult(PQexec(connection, statement));
}

// Copies the result's rows into the target; the first result also gives the fields.
void storeRows(const PGresult* r, FetchTarget& target, std::vector<CellForm>& forms, RowWriter& row)
{
    const int columns = PQnfields(r);
    if (forms.empty() && columns > 0) {
        target.fields.clear();
        for (int i = 0; i < columns; ++i) {
            target.fields.push_back(defOfColumn(r, i));
            forms.push_back(formOfColumn(r, i));
        }
    }
    const int rows = PQntuples(r);
    target.rows.reserve(target.rows.size() + static_cast<std::size_t>(rows));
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

}  // namespace

void FetchWithLibpq(PGconn* connection, const QString& sql, const QVariantList& values, FetchTarget target)
{
    CheckBoundTexts(values, sql);
    const PostgresParameters parameters(values, NullValues::NullVariantOnly);
    auto execute = [&](const QByteArray& text) {
        return PostgresResult(PQexecParams(connection, text.constData(), static_cast<int>(values.size()),
                                           parameters.types.data(), parameters.values.data(),
                                           parameters.lengths.data(), parameters.formats.data(), 0));
    };
    std::vector<CellForm> forms;
    RowWriter row;
    target.fields.clear();

    // A large result read in one call is held whole by libpq while the rows are copied; a cursor
    // brings it in batches, so the peak stays near what the dataset keeps. A cursor lives in a
    // transaction: the caller's, or one of its own that only reads.
    const PGTransactionStatusType status = PQtransactionStatus(connection);
    if (!readsThroughCursor(sql) || (status != PQTRANS_IDLE && status != PQTRANS_INTRANS)) {
        const PostgresResult result = execute(ToNumberedPlaceholders(sql).toUtf8());
        if (!result || PQresultStatus(result.get()) != PGRES_TUPLES_OK)
            ThrowPostgresError(connection, result.get(), sql);
        storeRows(result.get(), target, forms, row);
        return;
    }
    const bool ownTransaction = status == PQTRANS_IDLE;
    auto fail = [&](const PGresult* result) {
        // The error is read before the roll-back replaces it.
        try {
            ThrowPostgresError(connection, result, sql);
        } catch (...) {
            if (ownTransaction)
                runPlain(connection, "ROLLBACK");
            throw;
        }
    };
    if (ownTransaction) {
        const PostgresResult begun = runPlain(connection, "BEGIN");
        if (!begun || PQresultStatus(begun.get()) != PGRES_COMMAND_OK)
            ThrowPostgresError(connection, begun.get(), sql);
    }
    {
        const PostgresResult declared =
            execute(QString("DECLARE %1 NO SCROLL CURSOR FOR %2").arg(kCursor, ToNumberedPlaceholders(sql)).toUtf8());
        if (!declared || PQresultStatus(declared.get()) != PGRES_COMMAND_OK)
            fail(declared.get());
    }
    const QByteArray fetch = QString("FETCH %1 FROM %2").arg(kBatchRows).arg(kCursor).toUtf8();
    for (;;) {
        const PostgresResult batch = runPlain(connection, fetch.constData());
        if (!batch || PQresultStatus(batch.get()) != PGRES_TUPLES_OK)
            fail(batch.get());
        try {
            storeRows(batch.get(), target, forms, row);
        } catch (...) {
            if (ownTransaction)
                runPlain(connection, "ROLLBACK");
            else
                runPlain(connection, QString("CLOSE %1").arg(kCursor).toUtf8().constData());
            throw;
        }
        if (PQntuples(batch.get()) < kBatchRows)
            break;
    }
    // The end of its own transaction closes the cursor; in the caller's it is closed by name.
    const PostgresResult closed = runPlain(connection, ownTransaction ? "COMMIT"
                                                                      : QString("CLOSE %1").arg(kCursor).toUtf8().constData());
    if (!closed || PQresultStatus(closed.get()) != PGRES_COMMAND_OK)
        fail(closed.get());
}
