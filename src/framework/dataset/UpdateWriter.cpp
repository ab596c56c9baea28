#include "framework/dataset/UpdateWriter.h"

#include "foundation/DecimalVariant.h"
#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"
#include "foundation/ValueCheck.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/ColumnWidth.h"
#include "foundation/NamedParameters.h"
#include "foundation/NativeStatement.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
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

QString captionOf(const FieldDef& def, const SpokenName& spokenName)
{
    if (!def.caption.isEmpty())
        return def.caption;
    return spokenName ? spokenName(def.name) : def.name;
}

void refuseOverlongTexts(const QString& statement, const std::vector<FieldDef>& fields, const std::set<int>& written,
                         RowHandle row, const SpokenName& spokenName)
{
    for (int i : written) {
        const FieldDef& def = fields[static_cast<size_t>(i)];
        if (def.kind != FieldKind::Text)
            continue;
        const CellView cell = RowStore::cell(row, i);
        if (cell.null)
            continue;
        const int width = WrittenTextWidth(statement, def);
        const QString text = QString::fromUtf8(cell.data, cell.size);
        if (width > 0 && GbkByteCount(text) > width)
            throw EValueRefused(ValueFaultText(ValueFault::TooLong, captionOf(def, spokenName), width));
    }
}

// The digits a number may have in the column a field is written to: the schema catalogue's, else
// what the result declared.
ValueColumn numberColumn(const QString& statement, const FieldDef& def)
{
    const QString table = statementTable(statement);
    const std::optional<ValueColumn> known =
        table.isEmpty() ? std::nullopt : CatalogueColumn(table, assignedColumn(statement, def.name));
    if (known && known->width == 0)
        return *known;
    return {def.precision, def.kind == FieldKind::Float ? -1 : def.scale, 0};
}

// The value a written cell is bound as, after the value check: a number exact within its column
// and bound as its decimal text, a real date, a valid text. A refusal names the field's caption.
QVariant checkedBindValue(const QString& statement, const FieldDef& def, const CellView& cell, const SpokenName& spokenName)
{
    QVariant value = DecodeCell(def, cell);
    if (cell.null || def.kind == FieldKind::Blob || def.kind == FieldKind::Boolean)
        return BindableValue(def, value);
    const QString caption = captionOf(def, spokenName);
    QString refusal;
    if (def.kind == FieldKind::Money || def.kind == FieldKind::Float || def.kind == FieldKind::Integer) {
        // An entered cell holds a number's own digits or the text as typed, read whole: "1e2" too
        // is no typed number.
        const bool whole = ReadTypedNumber(QString::fromUtf8(cell.data, cell.size)).has_value();
        const std::optional<Decimal> number = whole ? DecimalOfVariant(value) : std::nullopt;
        const ValueColumn column = numberColumn(statement, def);
        if (!number) {
            refusal = ValueFaultText(ValueFault::NotANumber, caption);
        } else if (def.kind == FieldKind::Integer && value.typeId() == QMetaType::LongLong) {
            // A whole number is exact on both engines; only its column's digits limit it.
            if (column.precision > 0)
                refusal = CheckNumber(*number, {column.precision, 0, 0}, caption).refusal;
        } else {
            const NumberReading reading = CheckNumber(*number, column, caption);
            refusal = reading.refusal;
            value = DecimalVariant(reading.value);
        }
    } else if (def.kind == FieldKind::Date) {
        if (value.typeId() != QMetaType::QDateTime)
            refusal = ValueFaultText(ValueFault::NotADate, caption);
    } else {
        refusal = TextRefusal(value.toString(), 0, caption);
    }
    if (!refusal.isEmpty())
        throw EValueRefused(refusal);
    return BindableValue(def, value);
}

// The places of the top-level "SET" and "WHERE" of a modify statement, outside quotes and brackets;
// -1 when absent.
struct ModifyShape {
    qsizetype set = -1;
    qsizetype where = -1;
    std::vector<qsizetype> commas;  // the top-level commas between them
};

ModifyShape modifyShape(const QString& sql)
{
    ModifyShape shape;
    int depth = 0;
    const qsizetype n = sql.size();
    auto wordAt = [&](qsizetype i, QLatin1StringView word) {
        const qsizetype len = word.size();
        if (i + len > n || QStringView(sql).mid(i, len).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const bool startOk = i == 0 || !(sql[i - 1].isLetterOrNumber() || sql[i - 1] == u'_');
        const bool endOk = i + len == n || !(sql[i + len].isLetterOrNumber() || sql[i + len] == u'_');
        return startOk && endOk;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = sql.indexOf(c, i + 1);
            i = end < 0 ? n : end;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (depth == 0 && shape.set < 0 && wordAt(i, QLatin1StringView("SET"))) {
            shape.set = i;
            i += 2;
        } else if (depth == 0 && shape.set >= 0 && wordAt(i, QLatin1StringView("WHERE"))) {
            shape.where = i;
            break;
        } else if (depth == 0 && shape.set >= 0 && c == u',') {
            shape.commas.push_back(i);
        }
    }
    return shape;
}

// A modify sets only the fields this edit changed, so that another user's change to any other column
// stands. An assignment "COL = :FIELD" of an unchanged field is dropped; other assignments (constants,
// expressions) stay. With nothing left to set, the key column is set to itself, so that the write still
// finds, and counts, the row.
QString changedAssignmentsOnly(const QString& sql, const std::vector<FieldDef>& fields, const RowChange& change)
{
    const ModifyShape shape = modifyShape(sql);
    if (shape.set < 0)
        return sql;
    const qsizetype end = shape.where < 0 ? sql.size() : shape.where;
    std::vector<std::pair<qsizetype, qsizetype>> parts;
    qsizetype from = shape.set + 3;
    for (qsizetype comma : shape.commas) {
        parts.emplace_back(from, comma);
        from = comma + 1;
    }
    parts.emplace_back(from, end);

    static const QRegularExpression fieldAssignment(R"(^\s*([A-Za-z_]\w*)\s*=\s*:([A-Za-z_]\w*)\s*$)");
    QStringList kept;
    QString firstColumn;
    for (const auto& [start, stop] : parts) {
        const QString assignment = sql.mid(start, stop - start).trimmed();
        const QRegularExpressionMatch m = fieldAssignment.match(assignment);
        const int i = m.hasMatch() && !m.captured(2).startsWith("OLD_", Qt::CaseInsensitive)
                          ? fieldIndex(fields, m.captured(2).toUpper())
                          : -1;
        if (i < 0) {
            kept.append(assignment);
            continue;
        }
        if (firstColumn.isEmpty())
            firstColumn = m.captured(1);
        if (!sameCell(RowStore::cell(change.original, i), RowStore::cell(change.current, i)))
            kept.append(assignment);
    }
    if (kept.isEmpty())
        kept.append(firstColumn + " = " + firstColumn);
    return sql.left(shape.set) + "SET " + kept.join(", ") + (shape.where < 0 ? QString() : " " + sql.mid(shape.where));
}

// Who edited last and when: every edit writes them, so another user's edit of another field
// always changed them; holding them would refuse every second edit of a record.
bool isEditStamp(const QString& field) { return field == "EDIT_NAME" || field == "EDIT_DATE"; }

// The condition that a changed column still holds what was read: null-safe, and money compared at its
// scale, since an engine that keeps binary numbers may hold more digits than the text it gave.
QString stillAsReadCondition(const QString& column, const FieldDef& def, const CellView& before, QVariantList& values)
{
    if (before.null)
        return column + " IS NULL";
    values.append(StoredBindValue(def, before));
    if (def.kind == FieldKind::Money)
        return QString("ROUND(%1, %2) = ROUND(?, %2)").arg(column).arg(def.scale);
    return column + " = ?";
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

int WrittenTextWidth(const QString& statement, const FieldDef& def)
{
    const QString table = statementTable(statement);
    const int width = table.isEmpty() ? 0 : LookUpColumnWidth(table, assignedColumn(statement, def.name));
    return width > 0 ? width : def.width;
}

std::set<int> RecomputedFields(const std::vector<ComputedColumn>& computed,
                               const std::function<int(const QString&)>& indexOf, const std::function<bool(int)>& changed)
{
    std::vector<std::vector<int>> groups;
    for (const ComputedColumn& column : computed) {
        std::vector<int> group{indexOf(column.field)};
        for (const QString& input : column.inputs)
            group.push_back(indexOf(input));
        groups.push_back(std::move(group));
    }
    // A usage moves the loss, the total and the amount, even where their values came out the same.
    std::vector<bool> recomputed(groups.size(), false);
    std::set<int> moved;
    for (bool more = true; more;) {
        more = false;
        for (size_t g = 0; g < groups.size(); ++g) {
            if (recomputed[g] || std::none_of(groups[g].begin(), groups[g].end(), [&](int i) {
                    return i >= 0 && (changed(i) || moved.count(i) > 0);
                }))
                continue;
            recomputed[g] = more = true;
            if (groups[g].front() >= 0)
                moved.insert(groups[g].front());
        }
    }
    std::set<int> held;
    for (size_t g = 0; g < groups.size(); ++g)
        if (recomputed[g])
            for (int i : groups[g])
                if (i >= 0)
                    held.insert(i);
    return held;
}

void WriteRowChange(const QSqlDatabase& db, const TUpdateSql& statements, const std::vector<FieldDef>& fields,
                    const RowChange& change, const SpokenName& spokenName)
{
    const QString& text = change.kind == UpdateKind::Insert   ? statements.insertSql
                          : change.kind == UpdateKind::Modify ? statements.modifySql
                                                              : statements.deleteSql;
    if (text.trimmed().isEmpty())
        throw EDatabaseError("tenemo:no-statement", "no statement is set for this change", text);

    const PositionalStatement positional =
        ToPositional(change.kind == UpdateKind::Modify ? changedAssignmentsOnly(text, fields, change) : text);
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
        const CellView cell = RowStore::cell(newRow, i);
        const bool entered = change.kind == UpdateKind::Insert
                             || (change.kind == UpdateKind::Modify && !sameCell(RowStore::cell(change.original, i), cell));
        values.append(entered ? checkedBindValue(text, def, cell, spokenName) : BindableValue(def, DecodeCell(def, cell)));
        if (change.kind != UpdateKind::Delete)
            written.insert(i);
    }
    if (change.kind != UpdateKind::Delete)
        refuseOverlongTexts(text, fields, written, newRow, spokenName);

    QStringList extras;
    if (change.kind == UpdateKind::Modify) {
        std::set<int> held;
        const auto hold = [&](int i) {
            if (i < 0 || !held.insert(i).second)
                return;
            const FieldDef& def = fields[static_cast<size_t>(i)];
            extras.append(stillAsReadCondition(assignedColumn(text, def.name), def, RowStore::cell(change.original, i),
                                               values));
        };
        const auto changedHere = [&](int i) {
            return i >= 0 && written.count(i) > 0 &&
                   !sameCell(RowStore::cell(change.original, i), RowStore::cell(change.current, i));
        };
        for (int i : written)
            if (changedHere(i) && !isEditStamp(fields[static_cast<size_t>(i)].name))
                hold(i);
        for (int i : RecomputedFields(statements.computed, [&](const QString& name) { return fieldIndex(fields, name); },
                                      changedHere))
            hold(i);
    }
    const QString sql = withExtraConditions(positional.sql, extras);
    CheckBoundTexts(values, sql);

    QSqlQuery query;
    try {
        query = RunStatement(db, sql, values);
    } catch (const EDatabaseError& e) {
        // An empty required column is said as the required field it is.
        const QString column = NotNullColumn(e.nativeCode(), e.engineText());
        if (column.isEmpty())
            throw;
        for (int i : written)
            if (assignedColumn(text, fields[static_cast<size_t>(i)].name) == column)
                throw EValueRefused(RequiredFieldText(captionOf(fields[static_cast<size_t>(i)], spokenName)));
        throw EValueRefused(RequiredFieldText(column));
    }
    if (change.kind != UpdateKind::Insert && query.numRowsAffected() == 0)
        throw EDatabaseError(kRowChangedCode, "the record was changed or deleted by another user", sql);
}
