// The generic fetch through Qt SQL, used for every engine without a native reader.
#include "framework/dataset/QtSqlFetcher.h"

#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"
#include "foundation/StoredValueText.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
FieldDef defFromQtField(const QSqlField& field)
{
    FieldDef def;
    def.name = field.name().toUpper();
    switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        def.kind = FieldKind::Integer;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        // A positive precision is taken as the count of decimals: 2 gives Money with scale 2,
        // while 0 or less gives Float with scale 0.
        def.kind = field.precision() > 0 ? FieldKind::Money : FieldKind::Float;
        def.scale = field.precision() > 0 ? field.precision() : 0;
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        def.kind = FieldKind::Date;
        break;
    case QMetaType::Bool:
        def.kind = FieldKind::Boolean;
        break;
    case QMetaType::QByteArray:
        def.kind = FieldKind::Blob;
        break;
    // Any other type is read as text, with width 0 when the driver reports no positive length.
    default:
        def.kind = FieldKind::Text;
        def.width = field.length() > 0 ? field.length() : 0;
        break;
    }
    return def;
}
}  // namespace

// Turns one value into the bytes the row store keeps. Null is tested first, so it stays distinct
// from an empty text or blob, which is added with zero length.
void AppendVariantCell(RowWriter& row, const QVariant& value)
{
    if (value.isNull()) {
        row.addNull();
        return;
    }
    QByteArray bytes;
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        bytes = value.toByteArray();
        break;
    case QMetaType::Bool:
        // The same "1" and "0" that the libpq reader stores, so booleans decode alike from either
        // fetch.
        bytes = value.toBool() ? "1" : "0";
        break;
    default:
        bytes = StoredValueText(value);
        break;
    }
    row.addBytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void FetchWithQtSql(const QSqlDatabase& db, const QString& sql, const QVariantList& values, FetchTarget target)
{
    CheckBoundTexts(values, sql);
    QSqlQuery query(db);
    // Rows are read once from first to last, so the driver need not keep earlier ones for going
    // back; this must be set before the query runs.
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    if (ok) {
        // Values are bound by position, so their order must match the placeholders in the
        // statement.
        for (const QVariant& value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok)
        throw EDatabaseError(query.lastError(), sql);

    const QSqlRecord record = query.record();
    const int columns = record.count();
    // The fields are filled before any row is read, so an empty result still describes its
    // columns.
    target.fields.clear();
    for (int i = 0; i < columns; ++i)
        target.fields.push_back(defFromQtField(record.field(i)));

    // One writer serves all rows and is cleared before each, otherwise a row would begin with the
    // cells of the last.
    RowWriter row;
    while (query.next()) {
        row.clear();
        for (int i = 0; i < columns; ++i)
            AppendVariantCell(row, query.value(i));
        target.rows.push_back(target.store.store(row));
    }
    // next() returns false both at the end and on a failure; without this test a broken read would
    // pass for a shorter result.
    if (query.lastError().isValid())
        throw EDatabaseError(query.lastError(), sql);
}
