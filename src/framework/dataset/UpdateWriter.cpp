#include "framework/dataset/UpdateWriter.h"

#include "foundation/Errors.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/ColumnWidth.h"
#include "framework/dataset/NamedParameters.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <set>

namespace {
int fieldIndex(const std::vector<FieldDef>& fields, const QString& name)
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool sameCell(const CellView& a, const CellView& b)
{
    if (a.null || b.null)
        return a.null == b.null;
    return a.size == b.size && std::equal(a.data, a.data + a.size, b.data);
}

QString statementTable(const QString& sql)
{
    static const QRegularExpression head(R"re(^\s*(?:INSERT\s+INTO|UPDATE)\s+"?([\w.]+)"?)re",
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = head.match(sql);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

// The column a parameter is assigned to ("COL = :FIELD"); the field's own name when none is.
QString assignedColumn(const QString& sql, const QString& field)
{
    const QRegularExpression assignment(QString(R"(([A-Za-z_]\w*)\s*=\s*:%1\b)").arg(QRegularExpression::escape(field)),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = assignment.match(sql);
    return m.hasMatch() ? m.captured(1).toUpper() : field;
}

void refuseOverlongTexts(const QString& statement, const std::vector<FieldDef>& fields, const std::set<int>& written,
                         RowHandle row)
{
    const QString table = statementTable(statement);
    for (int i : written) {
        const FieldDef& def = fields[static_cast<size_t>(i)];
        if (def.kind != FieldKind::Text)
            continue;
        const CellView cell = RowStore::cell(row, i);
        if (cell.null)
            continue;
        const QString column = assignedColumn(statement, def.name);
        int width = table.isEmpty() ? 0 : LookUpColumnWidth(table, column);
        if (width <= 0)
            width = def.width;
        const QString text = QString::fromUtf8(cell.data, cell.size);
        const int bytes = GbkByteCount(text);
        if (width > 0 && bytes > width)
            throw EDatabaseError(kValueTooLargeCode,
                                 QString("value too long for %1.%2: %3 bytes, width %4").arg(table, column).arg(bytes).arg(width),
                                 statement);
    }
}

// "... WHERE c" becomes "... WHERE (c) AND extra1 AND extra2"; the extras' placeholders follow c's.
QString withExtraConditions(const QString& sql, const QStringList& extras)
{
    if (extras.isEmpty())
        return sql;
    static const QRegularExpression where(R"(\bWHERE\b)", QRegularExpression::CaseInsensitiveOption);
    qsizetype at = -1;
    for (auto it = where.globalMatch(sql); it.hasNext();)
        at = it.next().capturedStart();
    if (at < 0)
        return sql;
    const QString condition = sql.mid(at + 5).trimmed();
    return sql.left(at) + "WHERE (" + condition + ") AND " + extras.join(" AND ");
}
}  // namespace

void WriteRowChange(const QSqlDatabase& db, const TUpdateSql& statements, const std::vector<FieldDef>& fields,
                    const RowChange& change)
{
    const QString& text = change.kind == UpdateKind::Insert   ? statements.insertSql
                          : change.kind == UpdateKind::Modify ? statements.modifySql
                                                              : statements.deleteSql;
    if (text.trimmed().isEmpty())
        throw EDatabaseError("tenemo:no-statement", "no statement is set for this change", text);

    const PositionalStatement positional = ToPositional(text);
    const RowHandle newRow = change.current ? change.current : change.original;
    QVariantList values;
    std::set<int> written;
    for (const QString& name : positional.names) {
        int i = name.startsWith("OLD_") ? fieldIndex(fields, name.mid(4)) : -1;
        if (i >= 0) {
            const FieldDef& def = fields[static_cast<size_t>(i)];
            values.append(change.original ? StoredBindValue(def, RowStore::cell(change.original, i))
                                          : BindableValue(def, {}));
            continue;
        }
        i = fieldIndex(fields, name);
        if (i < 0)
            throw EDatabaseError("tenemo:parameter", QString("unknown parameter :%1").arg(name), text);
        const FieldDef& def = fields[static_cast<size_t>(i)];
        values.append(BindableValue(def, DecodeCell(def, RowStore::cell(newRow, i))));
        if (change.kind != UpdateKind::Delete)
            written.insert(i);
    }
    if (change.kind != UpdateKind::Delete)
        refuseOverlongTexts(text, fields, written, newRow);

    QStringList extras;
    if (change.kind == UpdateKind::Modify) {
        for (int i : written) {
            const CellView before = RowStore::cell(change.original, i);
            if (sameCell(before, RowStore::cell(change.current, i)))
                continue;
            const QString column = assignedColumn(text, fields[static_cast<size_t>(i)].name);
            if (before.null) {
                extras.append(column + " IS NULL");
            } else {
                extras.append(column + " = ?");
                values.append(StoredBindValue(fields[static_cast<size_t>(i)], before));
            }
        }
    }
    const QString sql = withExtraConditions(positional.sql, extras);

    QSqlQuery query(db);
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok)
        throw EDatabaseError(query.lastError(), sql);
    if (change.kind != UpdateKind::Insert && query.numRowsAffected() == 0)
        throw EDatabaseError(kRowChangedCode, "the record was changed or deleted by another user", sql);
}
