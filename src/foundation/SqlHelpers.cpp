/*
 * Runs SQL on a named Qt connection and turns the result into a single value, a row or a table.
 * The helpers for a database name, an AdoConnection and a TClientDataSet meet in runOn, which
 * checks the parameters, converts them and passes them to RunStatement. For the first two, openOn
 * puts the query on its first row; the data set instead copies the whole result into memory.
 * ExecSqlText and ClientExecSqlText turn an EDatabaseError into false, while the other helpers let
 * it reach the caller. The Fmt variants fill in their pattern and call the plain helper without
 * parameters.
 */
#include "foundation/SqlHelpers.h"

#include "foundation/DecimalVariant.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Money.h"
#include "foundation/NativeResults.h"
#include "foundation/NativeStatement.h"
#include "foundation/ValueCheck.h"

#include <QSqlDatabase>
#include <QRegularExpression>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>

void CheckBoundText(const QVariant& value, const QString& sql)
{
    // Only values whose type is exactly QString or double are examined; other types pass through.
    // The text is read in place through constData, without a copy.
    if (value.typeId() == QMetaType::QString) {
        const QString& text = *static_cast<const QString*>(value.constData());
        // An empty refusal means the text is accepted.
        if (const QString refusal = TextRefusal(text, 0, {}); !refusal.isEmpty())
            throw EDatabaseError(kNulCharacterCode, refusal, sql);
    } else if (value.typeId() == QMetaType::Double && !std::isfinite(value.toDouble())) {
        throw EValueRefused(ValueFaultText(ValueFault::NotANumber, {}));
    }
}

void CheckBoundTexts(const SqlParams& params, const QString& sql)
{
    for (const QVariant& value : params)
        CheckBoundText(value, sql);
}

// Text can carry a decimal such as 0.1, which a double only approximates.
QVariant BoundForm(const QVariant& value)
{
    if (HoldsDecimal(value))
        return QString::fromStdString(value.value<Decimal>().toString());
    return value;
}

namespace {

// Runs the text on the connection's engine; throws the engine's error. Without parameters the text
// is executed as it stands, so no placeholder parsing happens.
QSqlQuery runOn(const QString& databaseName, const QString& sql, const SqlParams& params)
{
    // The checks come before the statement runs, so one refused value means that nothing reaches
    // the engine.
    CheckBoundTexts(params, sql);
    SqlParams bound;
    bound.reserve(params.size());
    for (const QVariant& value : params)
        bound.append(BoundForm(value));
    // The argument false keeps database() from opening a closed connection on its own.
    return RunStatement(QSqlDatabase::database(databaseName, false), sql, bound);
}

std::unique_ptr<QSqlQuery> openOn(const QString& databaseName, const QString& sql, const SqlParams& params)
{
    auto query = std::make_unique<QSqlQuery>(runOn(databaseName, sql, params));
    // A fresh QSqlQuery stands before its first row, where value() has nothing to give. The
    // outcome is not tested here; hasCurrentRow tells it later. Callers that loop must handle the
    // current row before calling next(), or they lose the first one.
    query->first();
    return query;
}

// An active query with an empty result has no valid position, so both tests are needed to tell
// that value() may be read.
bool hasCurrentRow(const QSqlQuery& query) { return query.isActive() && query.isValid(); }

QVariant rowValues(const QSqlQuery& query)
{
    // One column gives the bare value, not a list of one; two or more give a list in column order.
    const int columns = ResultColumnCount(query);
    if (columns == 1)
        return query.value(0);
    QVariantList values;
    values.reserve(columns);
    for (int i = 0; i < columns; ++i)
        values.append(query.value(i));
    return values;
}

// All rows: a single value for one row of one field, else a list of rows; unassigned when empty.
QVariant allRows(const std::vector<QVariantList>& rows)
{
    if (rows.empty())
        return {};
    // The shape depends on the result: one row of one field gives the value itself, one row of
    // three fields a list holding one list of three, and three rows of one field a list of three
    // one-element lists.
    if (rows.size() == 1 && rows.front().size() == 1)
        return rows.front().front();
    QVariantList table;
    table.reserve(static_cast<qsizetype>(rows.size()));
    // The QVariant wrapper keeps the row together. append also accepts a whole list and would then
    // add the row's fields to the table one by one.
    for (const QVariantList& row : rows)
        table.append(QVariant(row));
    return table;
}

std::vector<QVariantList> readAll(QSqlQuery& query)
{
    std::vector<QVariantList> rows;
    if (!query.isActive() || !query.first())
        return rows;
    const int fields = ResultColumnCount(query);
    // first() already stands on a row, so the body runs before next() is asked.
    do {
        QVariantList row;
        row.reserve(fields);
        for (int i = 0; i < fields; ++i)
            row.append(query.value(i));
        rows.push_back(std::move(row));
    } while (query.next());
    return rows;
}

}  // namespace

QVariant NullVariant() { return QVariant::fromValue(nullptr); }
bool IsUnassigned(const QVariant& v) { return !v.isValid(); }
// isNull() is true for an invalid variant as well; the isValid() test is what separates null from
// unassigned.
bool IsNullResult(const QVariant& v) { return v.isValid() && v.isNull(); }

// --- on a database name --------------------------------------------------------------------------

std::unique_ptr<QSqlQuery> OpenSelectQuery(const QString& databaseName, const QString& sql, const SqlParams& params)
{
    return openOn(databaseName, sql, params);
}

std::unique_ptr<QSqlQuery> OpenSelectQueryForWindow(const QString& databaseName, const QString& sql, QWidget* window,
                                                    const SqlParams& params)
{
    try {
        return openOn(databaseName, sql, params);
    } catch (const EDatabaseError&) {
        // The focus moves before the error travels on, and the bare throw passes on the same
        // exception object.
        ForceFocus(window);
        throw;
    }
}

bool ExecSqlText(const QString& databaseName, const QString& sql, const SqlParams& params)
{
    try {
        runOn(databaseName, sql, params);
        return true;
    } catch (const EDatabaseError&) {
        // A text refused by CheckBoundText ends here too, because it throws the same type as a
        // failed statement.
        return false;
    }
}

QSqlQuery ExecBound(const QString& databaseName, const QString& sql, const SqlParams& params)
{
    return runOn(databaseName, sql, params);
}

QVariant SelectFirstValue(const QString& databaseName, const QString& sql, const SqlParams& params)
{
    auto query = OpenSelectQuery(databaseName, sql, params);
    // No row and an empty field both give an empty string; SelectRowExists can tell them apart.
    return hasCurrentRow(*query) ? QVariant(query->value(0).toString()) : QVariant(QString());
}

bool SelectRowExists(const QString& databaseName, const QString& sql, const SqlParams& params)
{
    return hasCurrentRow(*OpenSelectQuery(databaseName, sql, params));
}

QVariant SelectFirstNumber(const QString& databaseName, const QString& sql, const SqlParams& params)
{
    auto query = OpenSelectQuery(databaseName, sql, params);
    // No row counts as 0. Otherwise the field is turned into text first, since MoneyTextToFloat
    // works from that.
    if (!hasCurrentRow(*query))
        return QVariant(0);
    return QVariant(MoneyTextToFloat(query->value(0).toString()));
}

QVariant SelectFirstRow(const QString& databaseName, const QString& sql, const SqlParams& params)
{
    auto query = OpenSelectQuery(databaseName, sql, params);
    return hasCurrentRow(*query) ? rowValues(*query) : NullVariant();
}

QString FormatSqlPattern(const QString& pattern, const QVariantList& args)
{
    // The placeholders numbered lowest take the arguments in order (QString::arg's rule), all in
    // one pass, so that a "%2" inside an argument stays as it is.
    static const QRegularExpression placeholder("%([0-9]{1,2})");
    // Collects each placeholder number once. For "%3, %1, %3" the sorted list is 1, 3, so %1 takes
    // the first argument and both %3 take the second. "%0" is left out and stays as text.
    QList<int> numbers;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(pattern))
        if (const int n = m.captured(1).toInt(); n > 0 && !numbers.contains(n))
            numbers.append(n);
    std::sort(numbers.begin(), numbers.end());
    QString text;
    qsizetype done = 0;
    // At most two digits belong to a placeholder, so "%123" is %12 followed by a 3. A LIKE mask
    // such as '%5' in the pattern is matched as a placeholder as well.
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(pattern)) {
        const qsizetype index = numbers.indexOf(m.captured(1).toInt());
        text += pattern.mid(done, m.capturedStart() - done);
        // A placeholder with no argument left is copied unchanged.
        text += index >= 0 && index < args.size() ? args.at(index).toString() : m.captured();
        done = m.capturedEnd();
    }
    // Adds what follows the last placeholder, or the whole pattern when it has none.
    return text + pattern.mid(done);
}

bool ExecSqlFmt(const QString& databaseName, const QString& pattern, const QVariantList& args)
{
    return ExecSqlText(databaseName, FormatSqlPattern(pattern, args));
}

QVariant SelectFirstValueFmt(const QString& databaseName, const QString& pattern, const QVariantList& args)
{
    return SelectFirstValue(databaseName, FormatSqlPattern(pattern, args));
}

QVariant SelectFirstRowFmt(const QString& databaseName, const QString& pattern, const QVariantList& args)
{
    return SelectFirstRow(databaseName, FormatSqlPattern(pattern, args));
}

// --- on an ADO connection ------------------------------------------------------------------------

std::unique_ptr<QSqlQuery> AdoOpenSelectQuery(const AdoConnection& connection, const QString& sql,
                                              const SqlParams& params)
{
    return openOn(connection.databaseName, sql, params);
}

bool AdoExecSqlText(const AdoConnection& connection, const QString& sql, const SqlParams& params)
{
    // Failure leaves as an exception, unlike in ExecSqlText, so the result is true whenever the
    // call returns.
    runOn(connection.databaseName, sql, params);
    return true;
}

QVariant AdoSelectFirstValue(const AdoConnection& connection, const QString& sql, const SqlParams& params)
{
    return SelectFirstValue(connection.databaseName, sql, params);
}

QVariant AdoSelectFirstText(const AdoConnection& connection, const QString& sql, const SqlParams& params)
{
    auto query = AdoOpenSelectQuery(connection, sql, params);
    // No row gives the integer 0 here, where AdoSelectFirstValue gives an empty string.
    return hasCurrentRow(*query) ? QVariant(query->value(0).toString()) : QVariant(0);
}

QVariant AdoSelectRows(const AdoConnection& connection, const QString& sql, const SqlParams& params)
{
    auto query = AdoOpenSelectQuery(connection, sql, params);
    return allRows(readAll(*query));
}

bool AdoExecSqlFmt(const AdoConnection& connection, const QString& pattern, const QVariantList& args)
{
    return AdoExecSqlText(connection, FormatSqlPattern(pattern, args));
}

QVariant AdoSelectFirstValueFmt(const AdoConnection& connection, const QString& pattern, const QVariantList& args)
{
    return AdoSelectFirstValue(connection, FormatSqlPattern(pattern, args));
}

QVariant AdoSelectRowsFmt(const AdoConnection& connection, const QString& pattern, const QVariantList& args)
{
    return AdoSelectRows(connection, FormatSqlPattern(pattern, args));
}

// --- on a client data set ------------------------------------------------------------------------

void TClientDataSet::close()
{
    // commandText is left alone, so the data set can be opened again with the same statement.
    m_rows.clear();
    m_fieldNames.clear();
    m_active = false;
}

void TClientDataSet::open(const SqlParams& params)
{
    // Closing first means that a statement that throws leaves an empty, inactive data set and not
    // the rows of the previous one.
    close();
    QSqlQuery query = runOn(m_databaseName, commandText, params);
    const QSqlRecord record = query.record();
    // Names are kept in upper case, so a search in fieldNames() must use upper case too.
    for (int i = 0; i < record.count(); ++i)
        m_fieldNames.append(record.fieldName(i).toUpper());
    // All rows are copied, so the data set no longer needs the query once this returns. m_active
    // is set last and stays false if anything before it throws.
    m_rows = readAll(query);
    m_active = true;
}

void TClientDataSet::execute(const SqlParams& params)
{
    // The data set stays closed afterwards, and rows the statement may return are dropped.
    close();
    runOn(m_databaseName, commandText, params);
}

TClientDataSet& ClientOpenSelect(TClientDataSet& dataSet, const QString& sql, const SqlParams& params)
{
    dataSet.close();
    dataSet.commandText = sql;
    dataSet.open(params);
    return dataSet;
}

bool ClientExecSqlText(TClientDataSet& dataSet, const QString& sql, const SqlParams& params)
{
    try {
        dataSet.close();
        dataSet.commandText = sql;
        dataSet.execute(params);
        return true;
    } catch (const EDatabaseError&) {
        // After a failure the data set is closed and commandText still holds the failed statement.
        return false;
    }
}

QVariant ClientSelectFirstValue(TClientDataSet& dataSet, const QString& sql, const SqlParams& params)
{
    ClientOpenSelect(dataSet, sql, params);
    QVariant result = dataSet.isEmpty() ? QString() : dataSet.row(0).value(0).toString();
    // The value was copied out beforehand, because close() clears the rows that row(0) refers to.
    dataSet.close();
    return result;
}

QVariant ClientSelectFirstText(TClientDataSet& dataSet, const QString& sql, const SqlParams& params)
{
    ClientOpenSelect(dataSet, sql, params);
    // The integer 0 marks an empty result, while a row always gives a string, even for a field
    // holding 0.
    QVariant result = dataSet.isEmpty() ? QVariant(0) : QVariant(dataSet.row(0).value(0).toString());
    dataSet.close();
    return result;
}

QVariant ClientSelectRows(TClientDataSet& dataSet, const QString& sql, const SqlParams& params)
{
    ClientOpenSelect(dataSet, sql, params);
    // The rows are copied before close() empties the data set; allRows then shapes them as it does
    // for AdoSelectRows.
    std::vector<QVariantList> rows;
    rows.reserve(static_cast<size_t>(dataSet.recordCount()));
    for (int i = 0; i < dataSet.recordCount(); ++i)
        rows.push_back(dataSet.row(i));
    dataSet.close();
    return allRows(rows);
}

bool ClientExecSqlFmt(TClientDataSet& dataSet, const QString& pattern, const QVariantList& args)
{
    return ClientExecSqlText(dataSet, FormatSqlPattern(pattern, args));
}

QVariant ClientSelectFirstValueFmt(TClientDataSet& dataSet, const QString& pattern, const QVariantList& args)
{
    return ClientSelectFirstValue(dataSet, FormatSqlPattern(pattern, args));
}

QVariant ClientSelectRowsFmt(TClientDataSet& dataSet, const QString& pattern, const QVariantList& args)
{
    // With the pattern "SELECT a FROM t WHERE b = %1" and the argument 7, the statement run ends
    // in "b = 7".
    return ClientSelectRows(dataSet, FormatSqlPattern(pattern, args));
}
