#pragma once
// One-call SQL helpers on the program's database connection, and their twins on an "ADO"
// connection and on a client data set (used by the rights look-ups). Values from outside a
// statement's text are passed in `params` and bound in order to the placeholders of the text; with
// no parameters the text runs as it stands (a colon in it is never taken for a parameter).

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

class QWidget;

using SqlParams = QVariantList;

inline constexpr const char* kMainDatabaseName = "TenemoSQLDataBase";

// Results of the value helpers: "unassigned" is an invalid QVariant, "null" a null QVariant of type
// std::nullptr_t; rows are QVariantList values (of QVariantList rows for two dimensions).
QVariant NullVariant();
bool IsUnassigned(const QVariant& v);
bool IsNullResult(const QVariant& v);

// Throws EDatabaseError (kNulCharacterCode) when a text among the values holds a NUL character or a
// lone surrogate, which the engines would cut, refuse with a raw error, or store changed, each in
// its own way; and EValueRefused for a double that is no finite number.
void CheckBoundTexts(const SqlParams& params, const QString& sql);
void CheckBoundText(const QVariant& value, const QString& sql);
// The form a value is bound in: an exact decimal (foundation/DecimalVariant.h) as its decimal text,
// every other value as it is.
QVariant BoundForm(const QVariant& value);

// --- on a database (connection) name -----------------------------------------------------------
std::unique_ptr<QSqlQuery> OpenSelectQuery(const QString& databaseName, const QString& sql,
                                           const SqlParams& params = {});
std::unique_ptr<QSqlQuery> OpenSelectQueryForWindow(const QString& databaseName, const QString& sql,
                                                    QWidget* window, const SqlParams& params = {});
bool ExecSqlText(const QString& databaseName, const QString& sql, const SqlParams& params = {});
// The same statement, throwing EDatabaseError on failure so that the caller's transaction rolls back
// and the global handler reports it; the executed query, for a select's rows.
QSqlQuery ExecBound(const QString& databaseName, const QString& sql, const SqlParams& params = {});
QVariant SelectFirstValue(const QString& databaseName, const QString& sql, const SqlParams& params = {});
// Whether the select gives at least one row.
bool SelectRowExists(const QString& databaseName, const QString& sql, const SqlParams& params = {});
QVariant SelectFirstNumber(const QString& databaseName, const QString& sql, const SqlParams& params = {});
QVariant SelectFirstRow(const QString& databaseName, const QString& sql, const SqlParams& params = {});

// Pattern variants: "%1", "%2", ... in the pattern are replaced by the texts of `args`, the lowest
// number by the first argument, in one pass (a placeholder inside an argument is kept as text).
// They are for program-made values only; outside values go in as bound parameters.
QString FormatSqlPattern(const QString& pattern, const QVariantList& args);
bool ExecSqlFmt(const QString& databaseName, const QString& pattern, const QVariantList& args);
QVariant SelectFirstValueFmt(const QString& databaseName, const QString& pattern, const QVariantList& args);
QVariant SelectFirstRowFmt(const QString& databaseName, const QString& pattern, const QVariantList& args);

// --- on an ADO connection --------------------------------------------------------------------
struct AdoConnection {
    QString databaseName;
};

std::unique_ptr<QSqlQuery> AdoOpenSelectQuery(const AdoConnection& connection, const QString& sql,
                                              const SqlParams& params = {});
bool AdoExecSqlText(const AdoConnection& connection, const QString& sql, const SqlParams& params = {});
QVariant AdoSelectFirstValue(const AdoConnection& connection, const QString& sql, const SqlParams& params = {});
QVariant AdoSelectFirstText(const AdoConnection& connection, const QString& sql, const SqlParams& params = {});
QVariant AdoSelectRows(const AdoConnection& connection, const QString& sql, const SqlParams& params = {});
bool AdoExecSqlFmt(const AdoConnection& connection, const QString& pattern, const QVariantList& args);
QVariant AdoSelectFirstValueFmt(const AdoConnection& connection, const QString& pattern, const QVariantList& args);
QVariant AdoSelectRowsFmt(const AdoConnection& connection, const QString& pattern, const QVariantList& args);

// --- on a client data set --------------------------------------------------------------------
// An in-memory result the caller owns: the helpers close, set its command text and open or
// execute it, but never release it.
class TClientDataSet {
public:
    explicit TClientDataSet(QString databaseName = kMainDatabaseName) : m_databaseName(std::move(databaseName)) {}

    void close();
    void open(const SqlParams& params = {});
    void execute(const SqlParams& params = {});

    QString commandText;
    bool active() const { return m_active; }
    bool isEmpty() const { return m_rows.empty(); }
    int recordCount() const { return static_cast<int>(m_rows.size()); }
    int fieldCount() const { return m_fieldNames.size(); }
    const QStringList& fieldNames() const { return m_fieldNames; }
    const QVariantList& row(int index) const { return m_rows.at(static_cast<size_t>(index)); }

private:
    QString m_databaseName;
    QStringList m_fieldNames;
    std::vector<QVariantList> m_rows;
    bool m_active = false;
};

TClientDataSet& ClientOpenSelect(TClientDataSet& dataSet, const QString& sql, const SqlParams& params = {});
bool ClientExecSqlText(TClientDataSet& dataSet, const QString& sql, const SqlParams& params = {});
QVariant ClientSelectFirstValue(TClientDataSet& dataSet, const QString& sql, const SqlParams& params = {});
QVariant ClientSelectFirstText(TClientDataSet& dataSet, const QString& sql, const SqlParams& params = {});
QVariant ClientSelectRows(TClientDataSet& dataSet, const QString& sql, const SqlParams& params = {});
bool ClientExecSqlFmt(TClientDataSet& dataSet, const QString& pattern, const QVariantList& args);
QVariant ClientSelectFirstValueFmt(TClientDataSet& dataSet, const QString& pattern, const QVariantList& args);
QVariant ClientSelectRowsFmt(TClientDataSet& dataSet, const QString& pattern, const QVariantList& args);
